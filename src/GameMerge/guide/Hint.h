// The merge hint: three seconds after the player's last touch, the first pair of equal mergeable items pulses until
// the next touch.
#pragma once

#include "Engine/tween/Tween.h"
#include "GameMerge/board/Entity.h"

namespace GameMerge::Hint {

inline constexpr float IdleSeconds = 3;

/// The pulsing pair, or none.
inline EntityPtr e1, e2;
/// The pending wait.
inline Engine::Tween tween;

/// Waits anew.
void start();
/// Ends the wait and the pulse.
void stop();
/// The pair goes back to its resting look.
void recover();
void playAnim(const EntityPtr& e);
/// The first pair in board order with equal ids whose first can merge, at most one of them webbed.
bool find(EntityPtr& first, EntityPtr& second);

} // namespace GameMerge::Hint
