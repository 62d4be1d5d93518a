// Litter that falls on the dining-hall floor over time: collected by a tap or by a cleaner for a few coins each, and
// kept in a small file of its own from one visit to the next.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Engine.h"

namespace GameSim {

using namespace Engine;

class UiTipRubbish;

/// One piece on the floor. Owned by its view: destroying `root` ends it.
struct Rubbish : Component {
    /// Made unplaced and unlisted.
    static Ref<Rubbish> create();

    /// Under the first floor layer.
    NodeRef root;
    /// The tap button over the piece, in the bubble layer; none once a cleaner has started sweeping.
    Ref<UiTipRubbish> tip;
};

namespace RubbishMgr {
/// The pieces on the floor, oldest first.
inline std::vector<Ref<Rubbish>> data;
} // namespace RubbishMgr

namespace RubbishSys {
/// The tables may set both.
inline int max = 30;
/// Seconds between two pieces, from the first up to but not including the second.
inline std::pair<int, int> interval{5, 15};
/// Seconds left until the next piece.
inline int counter = 0;

/// Restores the saved pieces and then ticks once a second until the scene's tweens are killed.
void start();
void update();
bool allowGen();
void genOne();
/// A free cell of the hall, away from the pieces there are, if five tries find one.
Vec2 genPos();
bool isOverlap(Vec2 pos);
} // namespace RubbishSys

namespace RubbishHandler {
/// Takes the piece off the floor, counts it and pays for it. A piece no longer listed is still paid for.
void exe(const Ref<Rubbish>& rubbish);
/// Between 1 and 9 coins.
void getMoney(const Rubbish& rubbish);
} // namespace RubbishHandler

namespace RubbishClick {
/// A tap at `pos` in the world root's space collects the newest piece within reach; false when none is.
bool exe(Vec2 pos);
} // namespace RubbishClick

namespace RubbishRecovery {
/// Under the data folder.
const std::string& path();
void save();
/// A missing or unreadable file leaves the floor clean; an entry that is no position is logged and skipped.
void load();
} // namespace RubbishRecovery

} // namespace GameSim
