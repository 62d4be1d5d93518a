// Small shows that draw the eye: a promoted employee, a piece of furniture being previewed, a shaken button.
#pragma once

#include "Engine/Engine.h"

namespace GameSim {

using namespace Engine;

struct Article;
struct Role;

namespace RoleGradePresentation {
void exe(Role& role);
/// The view follows the role for a moment, between black borders.
void canFollow(Role& role);
} // namespace RoleGradePresentation

/// Both accept none.
namespace PreviewAnim {
void play(const Ref<Article>& article);
void end(const Ref<Article>& article);
} // namespace PreviewAnim

namespace AnimHelper {
void shake(const NodeRef& trans, float delay);
}

} // namespace GameSim
