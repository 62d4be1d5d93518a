// The first-run tutorial: a hand over the board shows each scripted drag or tap, the board accepts only that one, and
// last the hand points at a goal's complete button. The detail panel's buttons wait until the script is over.
#pragma once

#include "Engine/Engine.h"

namespace GameMerge::Guide {

inline constexpr const char* TemplatePath = "GameMerge/Ui/Guide";

/// The current step; -1 before the first.
inline int idx = -1;
/// The dragging hand and the tapping hand, under the UI root.
inline Engine::NodeRef finger, finger2;

/// Starts the script, for a board laid out for the first time.
void init();
/// On to the next step; the last ends the tutorial. Nothing without one.
void next();
/// Whether a drop from `coord1` onto `coord2` is the step's.
bool checkMove(Engine::Vec2i coord1, Engine::Vec2i coord2);
/// Whether a second tap on `coord` is the step's.
bool checkClick(Engine::Vec2i coord);
/// Waits for a goal's complete button to come up, then keeps the tapping hand on it.
void completeGoal(Engine::Vec2 point);
void setUiEnabled(bool enabled);

} // namespace GameMerge::Guide
