// The bubble that shows how a role feels: pleased, cross, helpless or thinking.
#pragma once

#include <string>

#include "Engine/scene/Component.h"
#include "Ox/ui/UiPopup.h"

namespace Engine {
class Image;
}

namespace GameSim {

class UiFace : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Game2/Ui/Tip/Face";

    /// Active, and without a parent.
    static Engine::Ref<UiFace> create();
    /// One of the restaurant's face pictures, by name.
    void setIcon(const std::string& iconName);
    void show();

    void onAttach() override;

    Engine::NodeRef root;
    Engine::Ref<Engine::Image> icon;
    Ox::UiBehaviorShow behaviorShow;
    Ox::UiBehaviorFade behaviorFade;
    Ox::UiBehaviorClose behaviorClose;
};

} // namespace GameSim
