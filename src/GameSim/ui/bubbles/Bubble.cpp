#include "GameSim/ui/bubbles/Bubble.h"

#include "GameSim/management/articles/Article.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/roles/Role.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {

void Bubble::show() const {
    constexpr float FadeSeconds = 0.2f;
    Ox::UiBehaviorShow{.Root = root}.Show();
    Ox::UiBehaviorFade{.Root = root}.fadeIn(FadeSeconds);
}

// The bubble layer and the world's layers move together, so a position in one holds in the other.
void Bubble::placeOver(const Ref<Article>& article, Vec2 offset) const {
    root->setPosition(article->position() + offset);
}

void Bubble::follow(Role& role) const {
    UiFollowCtrl::data[root] = &role;
    UiFollowCtrl::update();
}

void Bubble::dismiss() const {
    UiFollowCtrl::data.erase(root);
    root->destroy();
}

NodeRef Bubble::instantiate(const std::string& name) {
    return Templates::instantiate("Game2/Ui/Tip/" + name, UiMain::ins->bubble);
}

Vec2 Bubble::originOf(const Role& role) {
    return UiMain::ins->bubble->toLocal(role.presentation.root->worldPosition());
}

void ButtonBubble::init() { btn = root->firstBelow<Button>(); }

void UiFollowCtrl::update() {
    constexpr Vec2 OverPerson{0, 140}, OverCat{0, 70};
    for (auto entry = data.begin(); entry != data.end();) {
        const auto& [bubble, role] = *entry;
        if (!bubble || !role || !role->presentation.root) {
            Log::info("跟随出错：{}", bubble ? "角色表现已销毁。" : "");
            entry = data.erase(entry);
            continue;
        }
        bubble->setPosition(Bubble::originOf(*role) + (role->data.ai.type == AiType::Cat ? OverCat : OverPerson));
        ++entry;
    }
}

void UiFollowCtrl::clear() { data.clear(); }

} // namespace GameSim
