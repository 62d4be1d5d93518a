// Counts the number in a text up or down. It is no tween, and a new rolling on a text replaces the running one.
#pragma once

#include "Engine/ui/Text.h"

namespace Ox::NumberRolling {

/// From the number shown, or from 0 when the text is none.
void Start(const Engine::Ref<Engine::Text>& text, int endValue, float seconds);
void Start(const Engine::Ref<Engine::Text>& text, int startValue, int endValue, float seconds);

} // namespace Ox::NumberRolling
