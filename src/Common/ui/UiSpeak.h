// A speech bubble over a role, which pops in and fades in when shown.
#pragma once

#include <string>

#include "Engine/ui/Text.h"
#include "Ox/ui/UiPopup.h"

namespace Common {

class UiSpeak : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Common/Speak/Speak2";

    /// Hidden and without a parent: the caller parents it over a role.
    static Engine::Ref<UiSpeak> create(std::string str);
    void show();

    Engine::NodeRef root;
    Engine::Ref<Engine::Text> text;
    Ox::UiBehaviorShow behaviorShow;
    Ox::UiBehaviorFade behaviorFade;

    void onAttach() override;
};

} // namespace Common
