// Reactions of the whole board: canned shakes under big blasts, the hammer's jolt, and collected pieces flying off.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/tween/Tween.h"

namespace GameMt {

struct Entity;

namespace Shake {
/// Local positions with the seconds to reach each.
using Steps = std::vector<std::pair<Engine::Vec3, float>>;
/// One move per step, in order, in one sequence targeted at the node.
Engine::Sequence exe1(const Engine::NodeRef& node, const Steps& steps);
} // namespace Shake

namespace BoardShake {
/// The patterns by name; each ends where the shaken nodes rest.
const std::map<std::string, Shake::Steps>& data();
/// An area bomb's blast.
void exe1();
/// A bomb swapped with a bomb.
void exe2();
/// The full-board blast.
void exe3();
} // namespace BoardShake

namespace BoardHit {
/// The hammer lands: the board's floor and pieces squash and jolt.
void exe();
void exe(const Engine::NodeRef& node);
} // namespace BoardHit

/// A collected piece leaves the board for its goal icon, or over the top of the screen when it is no goal. The goal
/// counts it when it lands.
namespace UiCollectFly {
/// The cell size, in board units, that an icon's width is measured against.
inline constexpr float cellSize = 78;
inline constexpr float flySeconds = 1;

void exe(Entity& e);
/// To the goal icon.
void fly1(Entity& e);
/// Off the screen.
void fly2(Entity& e);
/// Toward the kind's goal icon, arriving at its size; none when the HUD shows no such goal.
Engine::Sequence flyToTarget(const Engine::NodeRef& node, const std::string& kindId);
/// Swells, flies to `target` and shrinks to `scale`; the flight's sequence is returned.
Engine::Sequence fly(const Engine::NodeRef& node, Engine::Vec3 target, float scale);
} // namespace UiCollectFly

} // namespace GameMt
