/*
 * Raises a launcher below the chosen cell's column and starts the hits once it has reached its
 * firing height. The show decides when the hits run, and the hits in turn end by starting the move
 * flow, so each route through the show has to start them once, the one without art included. The
 * button list is retracted at the beginning, and its counterpart call follows on both routes once
 * the shot is over.
 */
#include "GameMt/view/prop/AttackVertical.h"

#include "Engine/anim/Animator.h"
#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/ResMgr.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/level/CanvasMgr.h"
#include "GameMt/view/prop/PropHit.h"

namespace GameMt {

namespace {
// Nine rows, for example, are hit within 0.24 seconds, and the flow follows at 0.27.
constexpr float hitIntervalSeconds = 0.03f;
/// The launcher stands this far above the canvas's bottom edge, and starts below it by `riseDistance`.
constexpr float bottomMargin = 50;
constexpr float riseDistance = 150;
constexpr float riseSeconds = 0.3f;
constexpr float recoilDistance = 50;
constexpr float recoilSeconds = 0.1f;
constexpr float arrowDistance = 2000;
// 2000 units in this time average 1500 units a second.
constexpr float arrowSeconds = 1.3333334f;
constexpr float stayAfterShotSeconds = 1;
constexpr const char* shotClip = "animation";
/// The plain-effect launcher fires this long after it appears; its second effect stands this far above the first.
constexpr float plainShotSeconds = 1.0416666f;
constexpr float plainShotRise = 200;

// Null when the launcher has no "Gun" child or that child has no animator; the shot then goes on
// without the clip.
Engine::Ref<Engine::Animator> gunAnimator(const Engine::NodeRef& launcher) {
    const Engine::NodeRef gun = launcher->tryFind("Gun");
    return gun ? gun->tryGet<Engine::Animator>() : nullptr;
}

} // namespace

void AttackVertical::exe(Cell& cell) {
    PropHit::track("AttackV");
    presentation2(cell);
}

void AttackVertical::presentation2(Cell& cell) {
    Ui::UiProp& bar = Ui::UiMain::ins().prop;
    bar.buttonList.retract();
    const Engine::Vec3 end = getPos(cell, bar.root);
    // The firing point is 50 above the canvas's bottom edge, so in a frame of the same scale the
    // launcher starts 100 below it, out of sight.
    const Engine::Vec3 pos0 = end - Engine::Vec3(0, riseDistance, 0);
    // The callbacks run after this function has returned, so they hold a pointer, and the cell has
    // to outlive the show.
    Cell* target = &cell;

    const Engine::NodeRef prefab = ResMgr::getGo("Game/Effect/Prop/AttackV3");
    if (!prefab) {
        // Without its art the column is still hit, on the launcher's timing.
        Engine::after(MapNode::ins().root, riseSeconds, [target] { start(*target); });
        Engine::after(MapNode::ins().root, riseSeconds + stayAfterShotSeconds,
                      [] { Ui::UiMain::ins().prop.buttonList.retract2(); });
        return;
    }
    const Engine::NodeRef launcher = prefab->copy(bar.root);
    launcher->setActive(true);
    const auto animator = gunAnimator(launcher);
    if (animator) {
        animator->play(shotClip, false);
        // Speed 0 holds the clip still while the launcher rises; the shot plays it again at full
        // speed.
        animator->speed = 0;
    }
    launcher->setPosition(pos0);
    // The shot comes at 0.3 seconds, the launcher starts down at 1.3 and is gone at 1.6.
    Engine::moveTo(launcher, end, riseSeconds).onComplete([launcher, target, pos0, animator] {
        start(*target);
        if (animator) {
            animator->play(shotClip, false);
            animator->speed = 1;
        }
        Sound::ins().propAttackV();
        if (const Engine::NodeRef gun = launcher->tryFind("Gun"))
            Engine::sequence(gun)
                .then(Engine::moveBy(gun, {0, -recoilDistance, 0}, recoilSeconds))
                .then(Engine::moveBy(gun, {0, recoilDistance, 0}, recoilSeconds));
        const Engine::NodeRef arrow = launcher->tryFind("Arrow");
        if (arrow) Engine::moveBy(arrow, {0, arrowDistance, 0}, arrowSeconds);
        Engine::after(launcher, stayAfterShotSeconds, [launcher, pos0, arrow] {
            Ui::UiMain::ins().prop.buttonList.retract2();
            Engine::moveTo(launcher, pos0, riseSeconds).onComplete([launcher, arrow] {
                // The arrow flies for 1.33 seconds but the launcher is destroyed 1.3 seconds after
                // the shot, so the arrow's motion is still running and has to be stopped first.
                if (arrow) Engine::killTweens(arrow);
                launcher->destroy();
            });
        });
    });
}

// Row 0 is the bottom one. Each cell is looked up when its turn comes and its pointer is
// dereferenced, so each row below the map's height must have a cell in this column.
void AttackVertical::start(Cell& cell) {
    Engine::Sequence hits = Engine::sequence(MapNode::ins().root);
    const int x = cell.coord.x;
    for (int y = 0; y < Map::ins().mapHeight; ++y)
        hits = hits.call([x, y] { PropHit::exeWithPush(*MapHelper::getCell(x, y)); }).wait(hitIntervalSeconds);
    // Queued behind the last wait, so the board is not resolved while rows are still being hit.
    hits.call([] { Flow::ins().exe(); });
}

Engine::Vec3 AttackVertical::getPos(const Cell& cell, const Engine::NodeRef& parent) {
    const Engine::Vec3 at = PropHit::cellPos(cell, parent);
    // The canvas's local rectangle, whose bottom edge is the screen's.
    const Engine::NodeRef canvas = CanvasMgr::mainRt;
    // Only the height comes from the canvas, through world space because `parent` may have another
    // origin or scale. A canvas whose rectangle starts at y = -640 gives a canvas height of -590.
    const Engine::Vec3 bottom = canvas->toWorld({0, canvas->rect().min.y + bottomMargin, 0});
    return {at.x, parent->toLocal(bottom).y, at.z};
}

void AttackVertical::presentation(Cell& cell) {
    const Engine::NodeRef barRoot = Ui::UiMain::ins().prop.root;
    const EffectRef first = EffectEmitter::emit("Game/Effect/Prop/AttackV1", true);
    Engine::Vec3 point{0};
    if (first) {
        first->root->setParent(barRoot);
        point = first->root->position();
        point.x = PropHit::cellPos(cell, barRoot).x;
        first->root->setPosition(point);
    }
    Cell* target = &cell;
    Engine::after(MapNode::ins().root, plainShotSeconds, [target, barRoot, point] {
        start(*target);
        if (const EffectRef second = EffectEmitter::emit("Game/Effect/Prop/AttackV2", true)) {
            second->root->setParent(barRoot);
            second->root->setPosition(point + Engine::Vec3(0, plainShotRise, 0));
        }
    });
}

} // namespace GameMt
