// Litter: it turns up on the hall's floor, pays a few coins when it is cleared, and outlasts a restart.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Engine.h"

namespace GameSim {

using namespace Engine;

/// One piece, owned by its node.
struct Rubbish : Component {
    /// A piece of a random look, listed as lying at `pos`.
    static Ref<Rubbish> create(Vec2 pos);
    Vec2 position() const { return Vec2(root->position()); }
    /// From now on neither a tap nor a cleaner can take it.
    void takeOffFloor();

    NodeRef root;
    /// The button over it.
    NodeRef tip;
};

namespace RubbishMgr {
/// The pieces on the floor, oldest first.
inline std::vector<Ref<Rubbish>> data;
} // namespace RubbishMgr

namespace RubbishSys {
inline int max = 30;
/// The seconds between two pieces are drawn from the first up to but not including the second.
inline std::pair<int, int> interval{5, 15};

void start();
void genOne();
} // namespace RubbishSys

namespace RubbishHandler {
/// Clears a piece away, counts it and pays for it.
void exe(Rubbish& rubbish);
} // namespace RubbishHandler

namespace RubbishClick {
/// Collects the newest piece near a point of the world; returns whether there was one.
bool exe(Vec2 pos);
} // namespace RubbishClick

namespace RubbishRecovery {
void save();
void load();
} // namespace RubbishRecovery

} // namespace GameSim
