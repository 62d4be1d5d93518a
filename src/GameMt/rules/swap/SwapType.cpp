/*
 * Maps a pair of skills to its swap type through a two-level table. The constructor fills it when
 * ins() is first called, and add() stores each pair both ways round, so exe() finds it in either
 * order.
 */
#include "GameMt/rules/swap/SwapType.h"

namespace GameMt {

SwapTypeJudge& SwapTypeJudge::ins() {
    static SwapTypeJudge judge;
    return judge;
}

SwapTypeJudge::SwapTypeJudge() {
    using enum SkillType;
    add(Rainbow, Base, SwapType::Rainbow_Base);
    add(Rainbow, Rainbow, SwapType::Rainbow_Raibow);
    add(Rainbow, BombH, SwapType::Rainbow_BombH);
    add(Rainbow, BombV, SwapType::Rainbow_BombV);
    add(Rainbow, BombArea, SwapType::Rainbow_BombArea);
    add(Rainbow, Flyer, SwapType::Rainbow_Gun);
    add(Flyer, Flyer, SwapType::Gun_Gun);
    add(Flyer, BombArea, SwapType::Gun_BombArea);
    add(Flyer, BombH, SwapType::Gun_BombH);
    add(Flyer, BombV, SwapType::Gun_BombV);
    add(BombArea, BombArea, SwapType::BombArea_BombArea);
    add(BombArea, BombH, SwapType::BombArea_BombH);
    add(BombArea, BombV, SwapType::BombArea_BombV);
    add(BombH, BombV, SwapType::BombH_BombV);
    add(BombH, BombH, SwapType::BombH_BombH);
    add(BombV, BombV, SwapType::BombV_BombV);
    add(BombV, Base, SwapType::BombV_Base);
    add(BombH, Base, SwapType::BombH_Base);
    add(BombArea, Base, SwapType::BombArea_Base);
    add(Flyer, Base, SwapType::Gun_Base);
}

// Uses find() so that asking for an unknown pair adds no entry. Base with Base finds a row, made
// by the mirrored entries, but no column, and gives `None`.
SwapType SwapTypeJudge::exe(SkillType t1, SkillType t2) const {
    const auto first = data.find(t1);
    if (first == data.end()) return SwapType::None;
    const auto second = first->second.find(t2);
    return second == first->second.end() ? SwapType::None : second->second;
}

// For two equal skills both calls write the same entry, and a later add() for a pair replaces the
// earlier type.
void SwapTypeJudge::add(SkillType t1, SkillType t2, SwapType t) {
    add2(t1, t2, t);
    add2(t2, t1, t);
}

void SwapTypeJudge::add2(SkillType t1, SkillType t2, SwapType t) { data[t1][t2] = t; }

} // namespace GameMt
