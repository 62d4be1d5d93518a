// The frame loop and the facts of the device.
#pragma once

#include <string>

#include "Engine/core/Ref.h"
#include "Engine/core/Signal.h"

namespace Engine::App {

/// One frame, without drawing: scene swap, components, tweens, layout, sound, destruction, stored settings.
void step(double seconds);
/// Destroys every node while the game's state still stands, and saves the stored settings.
void shutdown();

/// True on going into the background, false on coming back.
Signal<bool>& onPause();
void setPaused(bool paused);
void quit();
bool quitRequested();

void setFrameRate(int framesPerSecond);
int frameRate();

/// Made up at first use and kept with the stored settings.
std::string deviceId();
/// Two letters, such as "zh" or "en".
std::string systemLanguage();
/// Opens a page in the browser, through the opener that the window installs; without one it is only logged.
void openUrl(const std::string& url);
void setUrlOpener(std::function<void(const std::string&)> opener);

} // namespace Engine::App

namespace Engine::Workers {

/// Runs `job` on a new thread. It must not touch nodes, handles or tweens; an exception in it is logged.
void run(Action job);
void waitForAll();
/// Makes every frame begin by waiting for the workers, so that a scripted game repeats exactly.
void setLockstep(bool lockstep);

} // namespace Engine::Workers
