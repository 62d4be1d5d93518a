// Pieces that circle each other: two specials swapped together whirl about their centre until the rules fire them,
// and a swapped piece may cross its neighbour on a curve that swells and shrinks.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/tween/Tween.h"

namespace GameMt {

namespace AxisWhirl {

struct Param {
    /// The two pieces lie in one row.
    bool isHorizonal = true;
    Engine::Vec3 center{0};
    /// Half the distance between the two ends of an arc.
    float offset = 40;
    /// The bulge of an arc.
    float offset2 = 40;
    /// Units a second along an arc.
    float speed = 300;
    /// How much larger the piece on the near arc grows, and the far one shrinks.
    float scaleOffset = 0.3f;
};

/// Loops until the pieces' tweens are killed.
void exe(const Engine::NodeRef& trans1, const Engine::NodeRef& trans2, const Param& param);
/// The upper arc from the left end to the right, and the lower one back.
void pathH(Engine::Vec3 center, float offset, float offset2, std::vector<Engine::Vec3>& path1,
           std::vector<Engine::Vec3>& path2);
/// The right-hand arc from the bottom up, and the left-hand one back.
void pathV(Engine::Vec3 center, float offset, float offset2, std::vector<Engine::Vec3>& path1,
           std::vector<Engine::Vec3>& path2);
void presentation(const Engine::NodeRef& trans1, const Engine::NodeRef& trans2, const std::vector<Engine::Vec3>& path1,
                  const std::vector<Engine::Vec3>& path2, float speed, float scaleOffset);

} // namespace AxisWhirl

namespace AxisWhirl2 {

/// The curve from `pos1` to `pos2` bent by `offset` at its middle, without its start.
std::vector<Engine::Vec3> path(Engine::Vec3 pos1, Engine::Vec3 pos2, Engine::Vec3 offset);
/// Follows `path` while swelling to `scale` and back; a piece that swells is drawn in front.
Engine::Sequence presentation(const Engine::NodeRef& trans, const std::vector<Engine::Vec3>& path, float duration,
                              float scale);
/// The same with a second leg.
Engine::Sequence presentation(const Engine::NodeRef& trans, const std::vector<Engine::Vec3>& path, float duration,
                              float scale, const std::vector<Engine::Vec3>& path2, float duration2, float scale2);

} // namespace AxisWhirl2

} // namespace GameMt
