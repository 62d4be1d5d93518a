// A piece or an obstacle on the board, and the components that say what it may do.
#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "GameMt/view/EntityPresentation.h"

namespace GameMt {

struct Cell;
struct Entity;

/// Stored as a 32-bit integer; the entity table names it.
enum class SkillType {
    None,
    Block,
    Base,
    BombH,
    BombV,
    BombCross,
    BombArea,
    BombFull,
    Flyer,
    Rainbow,
    LockLower_SwapMatchFall,
    LockLower_SwapFall,
    LockLower_SwapMatch,
    Fallen,
    MultiCell_01,
    Coalition_01,
    SputterHurtBySpecifiedColor,
    SputterHurtBySpecifiedColor_transmit,
    HitCollect,
};

inline constexpr std::array<std::string_view, 19> SkillTypeNames{"None",
                                                                 "Block",
                                                                 "Base",
                                                                 "BombH",
                                                                 "BombV",
                                                                 "BombCross",
                                                                 "BombArea",
                                                                 "BombFull",
                                                                 "Flyer",
                                                                 "Rainbow",
                                                                 "LockLower_SwapMatchFall",
                                                                 "LockLower_SwapFall",
                                                                 "LockLower_SwapMatch",
                                                                 "Fallen",
                                                                 "MultiCell_01",
                                                                 "Coalition_01",
                                                                 "SputterHurtBySpecifiedColor",
                                                                 "SputterHurtBySpecifiedColor_transmit",
                                                                 "HitCollect"};

struct ComFall {
    bool enabled = true;
    /// Above 0 the piece cannot fall.
    int lockCount = 0;
    /// Whether it may slide diagonally.
    bool enabledBevel = true;
    /// Set once a fall step has moved or spawned the piece; nothing clears it.
    bool fellStep = false;
};

struct ComSwap {
    enum class Type { Forbidden, Match, CombineAndMatch, Any };
    static constexpr std::array<std::string_view, 4> TypeNames{"Forbidden", "Match", "CombineAndMatch", "Any"};

    Type type = Type::Match;
    int lockCount = 0;
};

struct MatchData {
    bool enabled = true;
    int lockCount = 0;
    /// The first match id of the kind.
    std::optional<std::string> idMain;
    std::set<std::string> ids;
};

struct ComSkill {
    SkillType type = SkillType::None;
    /// The piece that a flyer carries.
    Entity* carried = nullptr;
    /// The partner of a special swap.
    Entity* swapEntity = nullptr;
};

struct Life {
    bool canBeHurt = true;
    bool canBeHurtBySputter = false;
    bool canBlockHurt = true;
    int hp = 1;
    int hpMax = 1;

    bool isDead() const { return hp <= 0; }
    bool isAlive() const { return hp > 0; }
};

/// A 2 x 2 group: the leader is member 0, and its four pieces follow.
struct ComCoalition {
    std::vector<Entity*> members;
};

/// The level owns every entity (`Map::entities`); cells, layers and the pool only point at them, so a piece that has
/// died or gone back to the pool can still be read until the level ends.
struct Entity {
    /// The entity table's row id, after the aliases.
    std::string kindId;
    /// For a layer entity, the cell of its list.
    Cell* cell = nullptr;
    /// Only for `MultiCell_01`: the three further cells of its block.
    std::optional<std::vector<Cell*>> cellsExpanded;

    ComFall fall;
    ComSwap swap;
    MatchData match;
    ComSkill skill;
    Life life;
    /// Shared by the leader and its members.
    std::shared_ptr<ComCoalition> coalition;
    /// Values that rules keep on a piece; a pooled entity keeps them when it is reused.
    std::map<std::string, std::any> data;
    EntityPresentation presentation;
};

} // namespace GameMt
