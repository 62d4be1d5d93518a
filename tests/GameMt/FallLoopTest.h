// A board whose fall loop runs to its end on the stepped clock, for the falling, refill, portal and belt rules.
#pragma once

#include <vector>

#include "GameMt/MtTest.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/fall/Fall.h"
#include "GameMt/rules/feed/ConveyorSys.h"

class FallLoopTest : public MtTest {
protected:
    FallLoopTest() {
        GameMt::Fall::ins().onComplete = [this](bool fell) { results.push_back(fell); };
    }

    /// Runs one fall loop to its end; what it called back lands in `results`.
    void settle() {
        const size_t before = results.size();
        GameMt::Fall::ins().exe();
        for (int frame = 0; frame < maxFrames && results.size() == before; ++frame) runFrames(1);
    }

    /// An empty board with no portals or belts.
    static void reset() {
        GameMt::Map::ins().clear();
        GameMt::Map::ins().init();
        GameMt::PortalMgr::ins().data.clear();
        GameMt::ConveyorMgr::ins().data.clear();
    }

    /// Far more than the steps an 11-row board can take.
    static constexpr int maxFrames = 600;
    std::vector<bool> results;
};
