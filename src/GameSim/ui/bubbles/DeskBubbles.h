// The bubbles over the front desks: the idle income waiting at the welcome desk, and the day's sign-in at the till.
#pragma once

#include "Engine/tween/Tween.h"
#include "GameSim/ui/bubbles/ArticleTips.h"

namespace GameSim {

namespace AutoIncomeSys {

constexpr float RefreshSeconds = 3;
constexpr float RowSeconds = 0.5f;

/// The bubble while the scene runs; none before the desk is set up and after `clear`.
inline Ref<UiTipAutoIncome> ui;
inline Tween tween;

/// Counts the desk's income and keeps its bubble up to date.
void start(const Article& article);
/// Once a scene: the bubble over the desk, hidden until there is income.
void createTipUi(const Article& article);
void updateTipUi();
/// For the scene's release.
void clear();

} // namespace AutoIncomeSys

namespace SignSys {

/// The bubble's node name in the bubble layer.
constexpr const char* BubbleName = "UiSign";

inline Ref<UiTipSign> ui;

/// The bubble over the till while a day of the first week is still to claim today; none otherwise.
void checkBubble();

} // namespace SignSys

} // namespace GameSim
