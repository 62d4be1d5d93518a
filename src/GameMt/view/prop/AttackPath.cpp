/*
 * Picks a random chain of touching cells, hits them one after another and plays a bubble and
 * wobbles along the same chain. The path is drawn once, before anything moves, and the hits and
 * the show both work from that list. Their sequences all start together on the board's root and
 * use the same step time, so they stay in time without signalling each other. The move flow is
 * asked for only after the last hit and its wait.
 */
#include "GameMt/view/prop/AttackPath.h"

#include <algorithm>
#include <array>

#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "GameMt/rules/Coord.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/prop/PropHit.h"

namespace GameMt {

namespace {
constexpr float stepSeconds = 0.5f;
constexpr float growSeconds = 1;
constexpr float startScale = 0.3f;
constexpr float fadeSeconds = 0.5f;
/// A neighbour's wobble: its first lean, the swings that follow, each in `swingSeconds`, and the return.
constexpr float firstLeanDegrees = 6;
// Each value is an angle to turn to, not an amount to add, and the pairs shrink towards upright.
constexpr std::array<float, 6> swingDegrees{-12, 12, -8, 8, -4, 4};
constexpr float swingSeconds = 0.2f;
constexpr float settleSeconds = 0.15f;

bool isBlock(const Cell& cell) { return cell.entity && cell.entity->skill.type == SkillType::Block; }

} // namespace

// With five cells the hits fall at 0, 0.5, 1, 1.5 and 2 seconds, and the flow starts at 2.5.
void AttackPath::exe(Cell& cell) {
    PropHit::track("AttackPath");
    const std::vector<Cell*> path = getPath(cell, pathLength);
    Engine::Sequence hits = Engine::sequence(MapNode::ins().root);
    for (Cell* hit : path) hits = hits.call([hit] { PropHit::exe(*hit); }).wait(stepSeconds);
    hits.call([] { Flow::ins().exe(); });
    presentation(path);
}

// Each step gathers the neighbours that may be entered, shuffles them and takes the first. The
// chosen cell is put in unchecked, so it may itself be a block. A walk that is walled in ends
// early with a shorter path.
std::vector<Cell*> AttackPath::getPath(Cell& cell, int len) {
    std::vector<Cell*> path{&cell};
    Cell* current = &cell;
    for (int i = 1; i < len; ++i) {
        std::vector<Cell*> candidates;
        for (const Coord c : CoordExpand::exe8Clockwise(current->coord)) {
            Cell* next = MapHelper::getCell(c);
            if (next && !isBlock(*next) && std::ranges::find(path, next) == path.end()) candidates.push_back(next);
        }
        if (candidates.empty()) break;
        Shuffle::exe(candidates);
        current = candidates.front();
        path.push_back(current);
    }
    return path;
}

void AttackPath::presentation(const std::vector<Cell*>& path) {
    if (path.empty()) return;
    Sound::ins().attackPath();
    const Engine::NodeRef board = MapNode::ins().root;
    if (const EffectRef bubble = EffectEmitter::emit("Game/Effect/Prop/AttackPath", false)) {
        const Engine::NodeRef node = bubble->root;
        node->setParent(MapNode::ins().effect);
        node->setPosition(path.front()->presentation.localPos);
        // The bubble comes from a cache and goes back there shrunk or faded as its last use left
        // it, so scale and alpha are set anew each time.
        node->setScale(startScale);
        Engine::scaleTo(node, 1, growSeconds);
        const Engine::Ref<Engine::Image> image = node->firstBelow<Engine::Image>();
        if (image) image->color.a = 1;
        Engine::Sequence travel = Engine::sequence(board);
        // The bubble already stands on cell 0, so it reaches cell i after i steps, just as that
        // cell is hit.
        for (size_t i = 1; i < path.size(); ++i)
            travel = travel.then(
                Engine::moveTo(node, path[i]->presentation.localPos, stepSeconds).ease(Engine::Ease::Linear));
        if (image) travel = travel.then(Engine::fadeTo(image, 0, fadeSeconds));
        travel.call([bubble] {
            bubble->root->setActive(false);
            EffectCache::ins().put(bubble);
        });
    }
    // Kept apart from the bubble's sequence, so the pieces wobble even when the effect cannot be
    // had.
    Engine::Sequence shocks = Engine::sequence(board);
    for (Cell* hit : path) shocks = shocks.call([hit] { p(*hit); }).wait(stepSeconds);
}

void AttackPath::p(Cell& cell) {
    for (const Coord c : CoordExpand::exe8Clockwise(cell.coord)) {
        const Cell* next = MapHelper::getCell(c);
        if (!next || !next->entity || next->entity->cellsExpanded) continue;
        const Engine::NodeRef view = next->entity->presentation.root;
        if (!view) continue;
        // A full wobble lasts 0.2 + 6 * 0.2 + 0.15 = 1.55 seconds, but the next hit comes after
        // 0.5, so a piece beside two path cells may still be swinging. The old turn is dropped
        // before a new one starts.
        Engine::killTweens(view);
        Engine::Sequence wobble = Engine::sequence(view).then(Engine::rotateTo(view, firstLeanDegrees, swingSeconds));
        for (const float degrees : swingDegrees) wobble = wobble.then(Engine::rotateTo(view, degrees, swingSeconds));
        wobble.then(Engine::rotateTo(view, 0, settleSeconds));
    }
}

Cell* AttackPath::getCell(const std::vector<Cell*>& cells) {
    const auto& goals = PlayerMgr::ins().local.passTarget.collection;
    for (Cell* cell : cells)
        if (cell->entity && goals.contains(cell->entity->kindId)) return cell;
    return nullptr;
}

} // namespace GameMt
