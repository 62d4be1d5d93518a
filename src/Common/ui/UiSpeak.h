// A speech bubble that grows with its words. The tip of its tail is its origin.
#pragma once

#include "Engine/Engine.h"
#include "Ox/ui/UiPopup.h"

namespace Common {
using namespace Engine;

class UiSpeak : public Component {
public:
    /// Hidden and without a parent.
    static Ref<UiSpeak> create(std::string words);
    void show() const;

    NodeRef root;
    Ref<Text> text;
    Ox::UiBehaviorShow behaviorShow;
    Ox::UiBehaviorFade behaviorFade;

    void onAttach() override;
};

} // namespace Common
