/*
 * Shows face bubbles over roles and recycles them. `exe` takes an idle bubble or creates one, ties
 * it to the role through `UiFollowCtrl`, and closes it after the given time; the close callback
 * returns it to the idle list.
 */
#include "GameSim/world/roles/RoleFace.h"

#include <array>
#include <string>
#include <vector>

#include "GameSim/ui/UiFace.h"
#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/ui/UiMain.h"

namespace GameSim::RoleFace {

namespace {

/// By `FaceType`: the names of the face pictures.
constexpr std::array FaceNames = {"Smile", "Angry", "CannotHelpBut", "Consider"};

std::vector<Ref<UiFace>>& idle() {
    static std::vector<Ref<UiFace>> bubbles;
    return bubbles;
}

Ref<UiFace> takeBubble() {
    // Bubbles that no longer exist are dropped on the way to a usable one.
    while (!idle().empty()) {
        Ref<UiFace> bubble = idle().back();
        idle().pop_back();
        if (bubble) return bubble;
    }
    Ref<UiFace> bubble = UiFace::create();
    bubble->root->name = "UiFace";
    bubble->root->setParent(UiMain::ins().bubble, Keep::Local);
    return bubble;
}

} // namespace

void exe(Role& role, FaceType faceType, float duration) {
    const Ref<UiFace> bubble = takeBubble();
    const NodeRef root = bubble->root;
    // Clears what is left from the bubble's last use. It must come before the closing timer below,
    // which hangs on the same node.
    killTweens(root);
    root->setActive(true);
    bubble->show();
    bubble->setIcon(FaceNames[static_cast<size_t>(faceType)]);
    UiFollowCtrl::data()[root] = &role;
    // Places the bubble over the role at once.
    UiFollowCtrl::update();
    bubble->behaviorClose.OnCompleteClose = [bubble] {
        if (!bubble) return;
        UiFollowCtrl::data().erase(bubble->root);
        bubble->root->setActive(false);
        idle().push_back(bubble);
    };
    after(root, duration, [bubble] {
        if (bubble) bubble->behaviorClose.Close();
    });
}

void clear() { idle().clear(); }

} // namespace GameSim::RoleFace
