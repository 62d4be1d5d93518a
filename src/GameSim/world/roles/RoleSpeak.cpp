/*
 * Shows speech bubbles and recycles them. A bubble in use is held by the role's
 * `presentation.speak`, and a spare one by the idle list: `exe` takes one from there or creates
 * it, and `hide` gives it back. For a timed speech, a sequence on the bubble's root calls `hide`
 * at the end.
 */
#include "GameSim/world/roles/RoleSpeak.h"

#include <vector>

#include "Common/ui/UiSpeak.h"
#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/ui/story/StoryMode.h"

namespace GameSim::RoleSpeak {

namespace {

constexpr float ShrinkScale = 0.6f;
constexpr float ShrinkSeconds = 0.08f;

std::vector<Ref<Common::UiSpeak>>& idle() {
    static std::vector<Ref<Common::UiSpeak>> bubbles;
    return bubbles;
}

Ref<Common::UiSpeak> takeBubble() {
    while (!idle().empty()) {
        Ref<Common::UiSpeak> bubble = idle().back();
        idle().pop_back();
        if (bubble) return bubble;
    }
    Ref<Common::UiSpeak> bubble = Common::UiSpeak::create("");
    bubble->root->name = "UiSpeak";
    return bubble;
}

} // namespace

void exe(Role& role, const std::string& str, float duration) {
    if (str.empty()) {
        Log::warning("RoleSpeak 显示空字符串");
        return;
    }
    Ref<Common::UiSpeak>& bubble = role.presentation.speak;
    if (!bubble) bubble = takeBubble();
    const NodeRef root = bubble->root;
    root->setParent(NarrateUiCtrl::speechLayer(), Keep::Local);
    // The hiding of an earlier speech goes, and the pop-in of this one stays.
    killTweens(root);
    root->setActive(true);
    bubble->show();
    UiFollowCtrl::data()[root] = &role;
    // Placed now and not at the next frame's update, so a reused bubble does not first appear over
    // its last speaker.
    UiFollowCtrl::update();
    bubble->text->setText(str);
    if (duration < 0) return;
    const Ref<Role> speaker = &role;
    // Bound to the root, so a new speech cancels this hiding. A duration of 2 hides the bubble
    // after 2.08 seconds.
    sequence(root).wait(duration).then(scaleTo(root, ShrinkScale, ShrinkSeconds)).call([speaker] {
        if (speaker) hide(*speaker);
    });
}

void hide(Role& role) {
    const Ref<Common::UiSpeak> bubble = role.presentation.speak;
    // A second call finds no bubble, so none enters the idle list twice.
    if (!bubble) return;
    const NodeRef root = bubble->root;
    root->setActive(false);
    killTweens(bubble);
    killTweens(root);
    UiFollowCtrl::data().erase(root);
    role.presentation.speak = nullptr;
    idle().push_back(bubble);
}

void clear() { idle().clear(); }

} // namespace GameSim::RoleSpeak
