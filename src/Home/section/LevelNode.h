// The level nodes of the section shown: each level's spot on the map, passed with its stars, current, or locked.
#pragma once

#include <string>
#include <vector>

#include "Engine/scene/Node.h"

namespace Home {

struct LevelNodePresentaion {
    Engine::NodeRef root;
    /// "State/Current", "State/Before" (the passed look) and "State/After" (the locked look).
    Engine::NodeRef current, before, after;
    /// The children of "State/Before/Star", in order.
    std::vector<Engine::NodeRef> stars;
    /// "Id" shows the level's id, "Id2" its plain number.
    Engine::NodeRef id, id2;
};

struct LevelNode {
    int idx = 0;
    std::string id;
    LevelNodePresentaion presentaion;
};

struct LevelNodeMgr {
    static LevelNodeMgr& ins();
    /// In child order of the section's "LevelNode".
    std::vector<LevelNode> data;
    /// The node of level `idx`, or none.
    LevelNode* find(int idx);
    /// The node whose root is `root`, or none.
    LevelNode* findByRoot(const Engine::NodeRef& root);
};

namespace LevelNodeFactory {
void presentaion(LevelNode& levelNode, const Engine::NodeRef& node);
}

namespace LevelNodeInit {
/// One node for each child of the section's "LevelNode", numbered from `idx1`.
void exe(const Engine::NodeRef& root, int idx1);
} // namespace LevelNodeInit

/// Each node's look by the player's progress: passed below it, current at it, locked above it.
namespace LevelNodeUpdate {
void update();
void showPassed(const LevelNode& node);
/// The stars of the level's pass result; without one the template's stars stay.
void showStar(const LevelNode& node);
void showCurrent(const LevelNode& node);
void showAfter(const LevelNode& node);
} // namespace LevelNodeUpdate

} // namespace Home
