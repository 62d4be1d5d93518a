// The kinds of special swap that two pieces make, judged from their skills.
#pragma once

#include <map>

#include "GameMt/rules/board/Entity.h"

namespace GameMt {

/// Stored as a 32-bit integer. "Gun" is the skill `Flyer`.
enum class SwapType {
    None,
    Rainbow_Base,
    Rainbow_Raibow,
    Rainbow_BombH,
    Rainbow_BombV,
    Rainbow_BombArea,
    Rainbow_Gun,
    Gun_Gun,
    Gun_BombArea,
    Gun_BombH,
    Gun_BombV,
    BombArea_BombArea,
    BombArea_BombH,
    BombArea_BombV,
    BombH_BombV,
    BombH_BombH,
    BombV_BombV,
    BombV_Base,
    BombH_Base,
    BombArea_Base,
    Gun_Base,
};

class SwapTypeJudge {
public:
    static SwapTypeJudge& ins();

    /// `None` for a pair that makes no special swap.
    SwapType exe(SkillType t1, SkillType t2) const;
    /// In both orders.
    void add(SkillType t1, SkillType t2, SwapType t);
    /// In the given order only.
    void add2(SkillType t1, SkillType t2, SwapType t);

    std::map<SkillType, std::map<SkillType, SwapType>> data;

private:
    SwapTypeJudge();
};

} // namespace GameMt
