#include "GameMt/view/level/LevelSounds.h"

#include "GameMt/view/FlyerViews.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/RainbowViews.h"
#include "GameMt/view/SettleViews.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/StepTransitionViews.h"
#include "GameMt/view/SwapSpecialViews.h"

namespace GameMt {

void LevelSounds::bind() {
    HitViews::ins().matchSound = [](int index) { Sound::ins().matchThree(index); };
    SettleViews::ins().sound = [](const std::vector<std::string>& clips) { Sound::ins().play(clips); };
    FlyerViews::ins().gunHit = [] { Sound::ins().gunHit(); };
    StepTransitionViews::ins().landSound = [] { Sound::ins().settleStepTransition(); };
    SwapSpecialViews::ins().sound = [](SwapSpecialSound sound) {
        switch (sound) {
        case SwapSpecialSound::BombAreaBombArea: return Sound::ins().bombRect_bombRect();
        case SwapSpecialSound::BombAreaBombH: return Sound::ins().bombRect_bombH();
        case SwapSpecialSound::BombAreaBombV: return Sound::ins().bombRect_bombV();
        }
    };
    RainbowViews::ins().sound = [](RainbowSound sound) {
        switch (sound) {
        case RainbowSound::Rainbow: return Sound::ins().rainbow();
        case RainbowSound::Replace: return Sound::ins().rainbowReplace();
        case RainbowSound::RainbowRainbow: return Sound::ins().rainbowAndRainbow1();
        }
    };
}

void LevelSounds::unbind() {
    HitViews::ins().matchSound = {};
    SettleViews::ins().sound = {};
    FlyerViews::ins().gunHit = {};
    StepTransitionViews::ins().landSound = {};
    SwapSpecialViews::ins().sound = {};
    RainbowViews::ins().sound = {};
}

} // namespace GameMt
