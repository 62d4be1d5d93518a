// Stamina for a rewarded video: the offer behind a click on any stamina counter.
#pragma once

namespace Common::MuscleAd {

/// A stamina point for each video watched to the end, above the maximum too.
inline constexpr int Reward = 1;
/// Seconds the thanks stay up, and how far above the bottom of the screen.
inline constexpr float TipSeconds = 1;
inline constexpr float TipDockBottom = 300;

/// Makes a click on a stamina counter open the offer.
void install();
/// The box with the offer; its OK starts the video.
void exe();

} // namespace Common::MuscleAd
