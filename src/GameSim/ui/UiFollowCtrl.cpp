#include "GameSim/ui/UiFollowCtrl.h"

#include <vector>

namespace GameSim::UiFollowCtrl {

namespace {
/// Above the feet: over the head of a person, and of a cat.
constexpr float PersonHeight = 140;
constexpr float CatHeight = 70;
} // namespace

tsl::ordered_map<NodeRef, Ref<Role>>& data() {
    static tsl::ordered_map<NodeRef, Ref<Role>> following;
    return following;
}

void update() {
    std::vector<NodeRef> gone;
    for (const auto& [bubble, role] : data()) {
        if (!bubble || !role) {
            Log::warning("跟随出错：");
            gone.push_back(bubble);
            continue;
        }
        const NodeRef root = role->presentation.root;
        if (!root || root->isDestroyed()) {
            Log::warning("跟随出错：角色表现已销毁。");
            gone.push_back(bubble);
            continue;
        }
        const float height = role->data.ai.type == AiType::Cat ? CatHeight : PersonHeight;
        Vec3 above = bubble->parent()->toLocal(root->worldPosition());
        above.y += height;
        above.z = 0;
        bubble->setPosition(above);
    }
    for (const NodeRef& bubble : gone) data().erase(bubble);
}

void clear() { data().clear(); }

} // namespace GameSim::UiFollowCtrl
