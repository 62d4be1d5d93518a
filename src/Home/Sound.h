// The world map's sound effects, played on the shared effects player so that the sound switch holds for them.
#pragma once

#include "Ox/audio/Audio2.h"

namespace Home {

class Sound {
public:
    static Sound& ins();
    void clickLevelNode();
    void clickTransfer();
    /// The last level of a section is won and the way on to the next one opens.
    void sectionUnlock();
    /// As the shared award popup shows.
    void getAward();
    /// The wheel's spin, which the shared wheel also plays; none while sound is off.
    Ox::Audio2::SourceRef lotteryRotate();
};

} // namespace Home
