// The sound effects of a match-three level: one operation per event, each naming its clip, and a guard that plays a
// burst of the same clip once.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Ox/audio/Audio2.h"

namespace GameMt {

/// Lets each id through at most once in `Interval`.
class FrequencyLimit {
public:
    /// Seconds of game time.
    static constexpr double Interval = 0.1;

    /// False, recording nothing, when `id` passed less than `Interval` ago; else records now and yields true.
    bool check(const std::string& id);

    /// The game time at which each id last passed.
    std::map<std::string, double> data;
};

class Sound {
public:
    static Sound& ins();

    /// Guarded, each id on its own.
    void play(const std::string& id);
    void play(const std::vector<std::string>& ids);

    void win();
    void lose();
    void swap();
    void swapDenied();
    /// The pitch climbs with each plain match of a move: `idx` is how many went before it.
    void matchThree(int idx);
    void combine();
    /// The praise of a long chain, from 1 to 3; any other level is silent.
    void evaluate(int level);
    void bomb();
    void bomb2();
    void bombRect_bombRect();
    void bombRect_bombV();
    void bombRect_bombH();
    /// A flyer lifts off. Guarded: the cells around it are struck in the same moment.
    void gun();
    /// The caller stops it when the flyer lands; none while sound is off.
    Ox::Audio2::SourceRef gunFly();
    void gunHit();
    void rainbow();
    void rainbowHit();
    void rainbowAndRainbow1();
    void rainbowAndRainbowExplosion();
    void rainbowReplace();
    void hammerMove();
    void hammerHit();
    void propAttackH();
    void propAttackV();
    void attackPath();
    /// The board reshuffles, by the prop or because no move was left.
    void shuffle();
    /// The undo prop takes the last move back.
    void undo();
    /// Pieces came out of portals in a fall loop: once for the loop, softly.
    void portal();
    /// The belts moved on: guarded, so that all belts of one shift are heard once, softly.
    void conveyor();
    void carriedAppear();
    void carriedLanding();
    void settleStepTransition();
    void settleStepConvert() {}
    /// The caller stops it; none while sound is off.
    Ox::Audio2::SourceRef coinFly();
    void coinFlyHit();
    void completeGoal();
    void star(int val);
    void btnClick();

    /// Follows the player's sound switch.
    Ox::Audio2::Sound sound;
    FrequencyLimit limit;

private:
    Sound();
    Ox::Audio2::SourceRef once(const std::string& id);
};

} // namespace GameMt
