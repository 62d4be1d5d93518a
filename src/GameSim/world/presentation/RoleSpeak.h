// The bubbles over a role's head: speech and faces.
#pragma once

#include <string>
#include <string_view>

#include "GameSim/world/roles/Role.h"

namespace GameSim {

enum class FaceType { Smile, Angry, CannotHelpBut, Consider };

namespace RoleFace {
void exe(Role& role, FaceType faceType, float duration);
/// Forgets the idle bubbles.
void clear();
} // namespace RoleFace

namespace RoleSpeak {
constexpr float UntilHidden = -1;

/// Replaces what the role is saying.
void exe(Role& role, const std::string& str, float duration);
/// Says the text of a string-table key.
void say(Role& role, std::string_view key, float duration);
/// Says one of the keys `stem` + "001" up to `stem` + `count`, at random.
void sayOneOf(Role& role, std::string_view stem, int count, float duration);
void hide(Role& role);
/// Forgets the idle bubbles.
void clear();
} // namespace RoleSpeak

} // namespace GameSim
