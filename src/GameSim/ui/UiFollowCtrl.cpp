#include "GameSim/ui/UiFollowCtrl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/ui/UiSpeak.h"
#include "Engine/scene/Scenes.h"

namespace GameSim::UiFollowCtrl {

namespace {
/// Above the feet: over the head of a person, and of a cat.
constexpr float PersonHeight = 140;
constexpr float CatHeight = 70;
/// Canvas units kept between a speech balloon and the edge of the screen.
constexpr float ScreenMargin = 8;
/// How near the balloon's corner its tail may go.
constexpr float TailInset = 30;

/// A line said by someone near the edge of the screen slides its balloon along the edge, so that it can be read,
/// and keeps the tail on the speaker. Someone off the screen keeps theirs where it was made to stand.
void keepReadable(const Common::UiSpeak& speak) {
    const NodeRef canvas = Engine::Scenes::tryFind("Canvas");
    if (!canvas) return;
    const NodeRef balloon = speak.root->children().front();
    const NodeRef tail = balloon->tryFind("Tail");
    const float halfScreen = canvas->size().x / 2;
    const float halfBalloon = balloon->size().x / 2;
    const float head = speak.root->worldPosition().x;
    float slide = 0;
    if (std::abs(head) < halfScreen && halfBalloon + ScreenMargin < halfScreen)
        slide =
            std::clamp(head, -halfScreen + halfBalloon + ScreenMargin, halfScreen - halfBalloon - ScreenMargin) - head;
    slide = std::clamp(slide, -(halfBalloon - TailInset), halfBalloon - TailInset);
    balloon->setX(slide);
    if (tail) tail->setX(-slide);
}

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
        if (const Ref<Common::UiSpeak> speak = bubble->tryGet<Common::UiSpeak>()) keepReadable(*speak);
    }
    for (const NodeRef& bubble : gone) data().erase(bubble);
}

void clear() { data().clear(); }

} // namespace GameSim::UiFollowCtrl
