// A short-lived speech bubble with one line, for the level's small remarks; the caller decides where it stands.
#pragma once

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "Ox/ui/UiPopup.h"

namespace GameMt {

/// The bubble's view, owned by its node.
class UiSpeak : public Engine::Component {
public:
    void init(const Engine::NodeRef& node);
    void show();

    Engine::NodeRef root;
    Engine::Ref<Engine::Text> text;
    Ox::UiPopup popup;
};

namespace Speak {

inline constexpr const char* Template = "General/Speak";

/// Shows `str` for `duration` seconds, then closes and destroys the bubble. The caller sets its parent and local
/// position at once. None while the content has no bubble.
Engine::Ref<UiSpeak> show(const std::string& str, float duration);
/// Once placed, a bubble near the screen's side moves sideways just enough to be read whole.
void keepOnScreen(UiSpeak& bubble);

} // namespace Speak

} // namespace GameMt
