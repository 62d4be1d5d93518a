// Small shows that draw the eye: a piece of furniture being previewed, and a shaken button.
#pragma once

#include "Engine/Engine.h"

namespace GameSim {

using namespace Engine;

struct Article;

/// Both accept none.
namespace PreviewAnim {
/// Makes the article blink until `end`.
void play(const Ref<Article>& article);
void end(const Ref<Article>& article);
} // namespace PreviewAnim

namespace AnimHelper {
/// Rocks `trans` about z to and fro, a little less each turn, after `delay` seconds.
void shake(const NodeRef& trans, float delay);
} // namespace AnimHelper

} // namespace GameSim
