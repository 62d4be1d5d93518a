// What the player sees of blasts: the beams of line bombs, the area blast, the blast of two area bombs, and the
// floor light of every cell that a blast wave reaches. The rules call these as they handle each blast cell and never
// wait for them.
#pragma once

namespace GameMt {

struct Cell;
enum class SkillType;

namespace BombPresentation {

/// A line beam crosses the board at this pace, in units a second, for as far as the longest board reaches.
inline constexpr float beamLength = 2000;
inline constexpr float beamSeconds = beamLength / 700;

/// The blast of a bomb of this skill at its own cell; other skills show nothing.
void exe(SkillType skillType, Cell& cell);
void bombV(Cell& cell, float len, float duration);
void bombH(Cell& cell, float len, float duration);
/// Two area bombs swapped together.
void bombBomb(Cell& cell);
/// Later waves stay lit longer. A cell without a tile shows nothing.
void floorLight(Cell& cell, int layerIdx);

} // namespace BombPresentation

} // namespace GameMt
