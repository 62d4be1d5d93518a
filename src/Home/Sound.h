// The world map's sound effects, played on the shared effects player so that the sound switch holds for them.
#pragma once

#include "Ox/audio/Audio2.h"

namespace Home {

class Sound {
public:
    static Sound& ins();
    void clickLevelNode();
    /// A level not reached yet, or a portal that leads nowhere yet, is tapped.
    void clickLocked();
    void clickTransfer();
    /// A level is asked to start with no energy to play it.
    void noStamina();
    /// The camera, dragged, has ridden another level's spacing along the road; softer than a tap.
    void scrollTick();
    /// The last level of a section is won and the way on to the next one opens.
    void sectionUnlock();
    /// As the shared award popup shows.
    void getAward();
    /// The wheel's spin, which the shared wheel also plays; none while sound is off.
    Ox::Audio2::SourceRef lotteryRotate();
};

} // namespace Home
