// The world map's reward popup: a reward named by its id, shown with its picture and granted only when the player
// confirms it.
#pragma once

#include <string>

#include "Engine/scene/Component.h"

namespace Home {

/// Owned by its node, which the confirmation destroys; nothing else closes it.
class UiGetAward : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Common/Ui/GetAward";

    /// Bound and visible as made, with no parent: the caller parents it and shows a reward.
    static Engine::Ref<UiGetAward> create();
    /// A new popup under the scene's "Canvas".
    static Engine::Ref<UiGetAward> createAndShow();
    /// A new popup in the popup layer of whichever scene is up, showing `count` of `id`.
    static Engine::Ref<UiGetAward> showInScene(std::string id, int count);

    /// The picture of `id` alone and its line with `count`, to the reward sound. The line is the string
    /// "GetAward_" + `id`, which every reward shown must have: without it, throws and shows nothing.
    void show(std::string id, int count);
    /// Grants the reward, shows the new coins and goes.
    void onClick();

    Engine::NodeRef root;
    std::string id;
    int count = 0;
};

} // namespace Home
