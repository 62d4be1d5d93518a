// How a hint looks: the pieces of the match pulse, the piece to drag nudges toward its partner, and an outline runs
// round the cells of the match.
#pragma once

#include <optional>

#include "Engine/tween/Tween.h"
#include "GameMt/rules/hint/HintCalc.h"

namespace GameMt {

namespace HintShow {

inline constexpr float PulseScale = 0.7f;
inline constexpr float PulseSeconds = 0.5f;
/// The share of the way to its partner that the dragged piece nudges.
inline constexpr float NudgeShare = 0.3f;
inline constexpr float NudgeSeconds = 0.3f;
inline constexpr float FadeBackSeconds = 0.2f;

/// The hint on screen, or none.
inline std::optional<HintCalcRetItem> item;

void show(const HintCalcRetItem& hint);
/// Puts the hinted pieces back at once and removes the outline.
void stop();
/// Eases the pieces back and fades the outline out; `item` stays until the next show or stop.
void stopGradually();
void showEntities(const HintCalcRetItem& hint);
void showSwap(const HintCalcRetItem& hint);

} // namespace HintShow

namespace HintShowBorder {

inline constexpr float FadeSeconds = 0.5f;

/// One outline piece on a side of a cell.
struct Segment {
    Cell* cell = nullptr;
    /// 0 top, 1 right, 2 bottom, 3 left.
    int cellDir = 0;
    /// The direction of travel round the outline, clockwise: 0 up, 1 right, 2 down, 3 left.
    int dir = 0;
};

/// Every open side of the region, each once, so that a shape one cell thin is outlined on both of its long sides.
std::vector<Segment> segments(const std::vector<Cell*>& cells);
void show(const HintCalcRetItem& hint);
void hide();
void hideGradually();
/// The fade of the piece's group alpha, in or out.
Engine::Tween fade(const Engine::NodeRef& piece, bool show);

} // namespace HintShowBorder

/// The outline pieces are children of the board's hint node; the inactive ones wait there to be used again.
namespace HintBorderCache {

inline constexpr const char* Template = "General/HintBorder1";

/// Active, under the hint node; none while the content has no outline piece.
Engine::NodeRef get();
void put(const Engine::NodeRef& piece);

} // namespace HintBorderCache

} // namespace GameMt
