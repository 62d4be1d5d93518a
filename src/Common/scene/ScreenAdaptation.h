// Fits the scene's canvas to the screen by its shape: the height on screens wider than 9:16, else the width.
#pragma once

namespace Common::ScreenAdaptation {

/// The width over the height of a 9:16 screen, the widest whose width still fills the canvas.
inline constexpr float WidestMatchedByWidth = 9.0f / 16.0f;

/// Takes the canvas of the scene object "Canvas"; true when it changed the canvas's setting.
bool exe();
void startRealtime();

} // namespace Common::ScreenAdaptation
