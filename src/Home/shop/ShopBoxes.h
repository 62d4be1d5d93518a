// The boxes that the coin shops answer a purchase with.
#pragma once

#include <string>

#include "Engine/scene/Node.h"

namespace Home::ShopBoxes {

/// Too few coins: the refusal, whose only way out is its OK.
void moneyNotEnough(const Engine::NodeRef& parent);
/// A purchase made: `text` in a box in the scene's popup layer.
void done(std::string text);

} // namespace Home::ShopBoxes
