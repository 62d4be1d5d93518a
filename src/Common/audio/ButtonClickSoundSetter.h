// Gives every button of a panel the click sound, once however often it is asked.
#pragma once

#include "Engine/scene/Node.h"

namespace Common::ButtonClickSoundSetter {

/// Every button at and below `node`, inactive ones too. The click sounds after the listeners that the button had
/// before and before those added later.
void add(const Engine::NodeRef& node);
void remove(const Engine::NodeRef& node);

} // namespace Common::ButtonClickSoundSetter
