// The in-level tutorial: at given numbers of moves used, a step darkens the board but for some cells, shows a hand,
// a text or a pointer at a prop, and may allow one move alone until the next step begins.
#pragma once

#include <map>
#include <set>
#include <span>

#include "GameMt/view/GuideData.h"
#include "GameMt/view/guide/GuideParts.h"

namespace GameMt {

class Guide {
public:
    static constexpr const char* Template = "Game/General/Guide";
    static constexpr float FadeInSeconds = 0.5f;

    static Guide& ins();
    /// The level's hooks for the end of every move flow.
    static void bind();
    static void release();

    /// At every level start, once the HUD is bound.
    void init();
    /// At the end of every move flow: begins the step of the moves used so far, once a level.
    void stepBegin();
    /// The player acted: the step's marks go, while its restriction stays until the next step begins.
    void act();
    /// Whether a tap (one cell) or a swap (the dragged cell, then its partner) is allowed now.
    bool touch(std::span<const Coord> coords) const;
    /// At the level release.
    void clear();

    /// The steps of the level by the moves used, or none when it has no tutorial.
    const std::map<int, GuideData::Item>* data = nullptr;
    /// The step shown last, whose restriction holds.
    const GuideData::Item* item = nullptr;
    /// The moves used when `item` began.
    int itemStep = 0;
    /// The counts of moves whose step has been handled in this level.
    std::set<int> steps;
    Engine::NodeRef root;
    GuideCellCover cellCover;
    GuideCellAnim cellAnim;
    GuideDescription description;
    GuideProp prop;
    GuideClickClear clickClear;
};

} // namespace GameMt
