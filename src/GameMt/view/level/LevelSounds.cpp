/*
 * Fills four sound hooks in three shared view tables with calls to the sound service, and empties
 * the same four at the release.
 */
#include "GameMt/view/level/LevelSounds.h"

#include "GameMt/view/HitViews.h"
#include "GameMt/view/SettleViews.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/StepTransitionViews.h"

namespace GameMt {

void LevelSounds::bind() {
    HitViews::ins().matchSound = [](int index) { Sound::ins().matchThree(index); };
    SettleViews::ins().sound = [](const std::vector<std::string>& clips) { Sound::ins().play(clips); };
    SettleViews::ins().portalPass = [] { Sound::ins().portal(); };
    StepTransitionViews::ins().landSound = [] { Sound::ins().settleStepTransition(); };
}

// The tables outlive the level, so a hook left set would still sound after the release.
void LevelSounds::unbind() {
    HitViews::ins().matchSound = {};
    SettleViews::ins().sound = {};
    SettleViews::ins().portalPass = {};
    StepTransitionViews::ins().landSound = {};
}

} // namespace GameMt
