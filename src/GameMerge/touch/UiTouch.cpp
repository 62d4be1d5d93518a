/*
 * Turns pointer events into moves on the merge board. A press takes the nearest item into
 * `eSelected`, unless it is webbed; dragging moves only the item's view, and the release decides
 * between merging, moving, swapping and springing back. The item stays bound to its cell
 * throughout the drag, so a rejected drop needs only its view put back. A press without a drag is
 * a tap: the first marks the cell, and a second on the same cell can spend one stamina to emit.
 * `eSelected`, `drag` and the marker's cell carry the state from one event to the next.
 */
#include "GameMerge/touch/UiTouch.h"

#include "GameMerge/board/EntityFactory.h"
#include "GameMerge/board/EntityPlace.h"
#include "GameMerge/board/MapInfo.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/config/MergeLines.h"
#include "GameMerge/emit/Emit.h"
#include "GameMerge/goal/EntityCompleteFlag.h"
#include "GameMerge/guide/Guide.h"
#include "GameMerge/guide/Hint.h"
#include "GameMerge/save/MapPersist.h"
#include "GameMerge/save/Player.h"
#include "GameMerge/save/PlayerPersist.h"
#include "GameMerge/scene/WorldNode.h"
#include "GameMerge/stamina/MusicleRecovery.h"
#include "GameMerge/stamina/UiMuscleAdd.h"
#include "GameMerge/ui/Sound.h"
#include "GameMerge/ui/UiMain.h"
#include "Ox/ui/EventTrigger.h"

namespace GameMerge {
namespace {

/// An item is hit within a tile less this margin of its view's centre.
constexpr float HitReach = MapInfo::tileWidth - 10;
constexpr float SpringBackSeconds = 0.3f;
/// A dragged view stands in front of the others.
constexpr float DragZ = -1;
constexpr float MarkerFadeSeconds = 0.5f;
constexpr float MarkerStartScale = 0.7f;
constexpr float PopScale = 1.4f;
constexpr float PopSeconds = 0.2f;

// Left squared, since squares compare in the same order as distances and need no root.
float distanceSquared(Engine::Vec2 a, Engine::Vec2 b) {
    const Engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

} // namespace

void SelectFlag::show(Cell& target) {
    cell = &target;
    root->setActive(true);
    root->setPosition(target.presentation.localPos);
    const Engine::Ref<Engine::Image> image = root->get<Engine::Image>();
    // Tweens are killed before the start values are set; one still running from an earlier cell
    // would overwrite them.
    Engine::killTweens(image);
    image->color.a = 0;
    Engine::fadeTo(image, 1, MarkerFadeSeconds);
    Engine::killTweens(root);
    root->setScale(MarkerStartScale);
    Engine::scaleTo(root, 1, MarkerFadeSeconds);
}

// Forgetting the cell makes the next tap a first tap, as null matches no tapped item's cell.
void SelectFlag::hide() {
    root->setActive(false);
    cell = nullptr;
}

UiTouch& UiTouch::ins() {
    static UiTouch touch;
    return touch;
}

// The instance outlives the scene, so the nodes are looked up anew and an item held in the
// previous scene is dropped. `selectFlag.root` has to be set before `hide`, which uses it.
void UiTouch::init() {
    const Engine::NodeRef layer = Engine::Scenes::find("Canvas/Ui/Touch");
    const Engine::Ref<Ox::EventTriggerDrag> drags = layer->add<Ox::EventTriggerDrag>();
    drags->onBeginDrag = [](const Engine::PointerEvent& e) { ins().onBeginDrag(e); };
    drags->onDrag = [](const Engine::PointerEvent& e) { ins().onDrag(e); };
    drags->onEndDrag = [](const Engine::PointerEvent& e) { ins().onEndDrag(e); };
    const Engine::Ref<Ox::EventTriggerPointer> presses = layer->add<Ox::EventTriggerPointer>();
    presses->onPointerDown = [](const Engine::PointerEvent& e) { ins().onPointerDown(e); };
    presses->onPointerUp = [](const Engine::PointerEvent& e) { ins().onPointerUp(e); };
    rt = Engine::Scenes::find("Canvas/World/Map");
    selectFlag.root = rt->find("Select");
    selectFlag.hide();
    eSelected = nullptr;
    drag = false;
    Hint::start();
}

Engine::Vec2 UiTouch::convertMapPos(Engine::Vec2 screen) const { return rt->toLocal(screen); }

EntityPtr UiTouch::hitEntityTest(Engine::Vec2 point) {
    EntityPtr nearest;
    // With a reach of 85 the search starts from 85 * 85 = 7225. The test is strict: an item
    // exactly 85 away is missed, and of two equally near the first visited wins.
    float best = HitReach * HitReach;
    MapTraversal::allEntities([&](const EntityPtr& e) {
        if (!e->presentation.root) return;
        const float d = distanceSquared(Engine::Vec2(e->presentation.root->position()), point);
        if (d < best) {
            best = d;
            nearest = e;
        }
    });
    return nearest;
}

EntityPtr UiTouch::merge(const EntityPtr& eTarget, const EntityPtr& eOrig, const std::string& idTarget) {
    // Taken first, because both items are destroyed before the new one is placed here.
    Cell& cell = *eTarget->cell;
    EntityPool::destroy(eTarget);
    EntityPool::destroy(eOrig);
    EntityPtr made = EntityFactory::create(idTarget);
    made->presentation.root->setParent(WorldNode::ins().entity);
    EntityPlace::exeInstant(made, cell);
    const Engine::NodeRef& view = made->presentation.root;
    Engine::sequence(view).then(Engine::scaleTo(view, PopScale, PopSeconds)).then(Engine::scaleTo(view, 1, PopSeconds));
    Sound::merge(EntityMergePath::grade(idTarget));
    EntityCompleteFlag::refresh();
    return made;
}

void UiTouch::exe1(const EntityPtr& e1, const EntityPtr& e2) {
    Cell& c = *e2->cell;
    // Searched while both items still hold their cells, so neither cell counts as empty. The
    // fallback, `e1->cell`, likewise has to be read before `unbind`.
    Cell* d = MapFind::findCellEmptyNearest(c);
    if (!d) d = e1->cell;
    // Both are unbound before either is placed, so in a straight swap each finds its new cell
    // vacated.
    EntityPlace::unbind(e1);
    EntityPlace::unbind(e2);
    EntityPlace::exe2(e1, c);
    EntityPlace::exe2(e2, *d);
}

// Plays on `main`, leaving `root` to the drag and the merge pop. The wobble lasts 0.9 seconds;
// killing the old one first lets a quick second tap restart it.
void UiTouch::entitySelectAnim(const EntityPtr& e) {
    const Engine::NodeRef& main = e->presentation.main;
    Engine::killTweens(main);
    Engine::sequence(main)
        .then(Engine::scaleTo(main, 0.9f, 0.2f))
        .then(Engine::scaleTo(main, 1.1f, 0.2f))
        .then(Engine::scaleTo(main, 0.95f, 0.2f))
        .then(Engine::scaleTo(main, 1.05f, 0.15f))
        .then(Engine::scaleTo(main, 1, 0.15f));
}

void UiTouch::onPointerDown(const Engine::PointerEvent& e) {
    pos = convertMapPos(e.position);
    eSelected = hitEntityTest(pos);
    drag = false;
    Hint::stop();
    // A webbed item cannot be dragged, yet a tap still reaches it, because `onPointerUp` makes its
    // own hit test.
    if (eSelected && eSelected->isWebbed()) eSelected = nullptr;
}

void UiTouch::onBeginDrag(const Engine::PointerEvent&) {
    drag = true;
    // Hidden even when the drag began on no item, so the tap after such a drag only selects.
    selectFlag.hide();
    if (!eSelected) return;
    Sound::pickUp();
    UiMain::ins().entityDetail.show(eSelected);
}

void UiTouch::onDrag(const Engine::PointerEvent& e) {
    if (!eSelected || !eSelected->presentation.root) return;
    pos = convertMapPos(e.position);
    const Engine::NodeRef& view = eSelected->presentation.root;
    view->setPosition(Engine::Vec3(pos, DragZ));
    view->moveToFront();
}

// Only the view travels, since the item was never unbound from its cell. Needs `eSelected` to be
// set.
void UiTouch::springBack() {
    Engine::NodeRef view = eSelected->presentation.root;
    Cell* own = eSelected->cell;
    if (!own) return;
    Engine::moveTo(view, Engine::Vec3(own->presentation.localPos, 0), SpringBackSeconds);
    selectFlag.show(*own);
}

// Works on `eSelected`, so a merge has to store the new item there first.
void UiTouch::finish() {
    if (eSelected->cell) selectFlag.show(*eSelected->cell);
    UiMain::ins().entityDetail.show(eSelected);
    MapPersist::save();
    UiMain::ins().goal.refreshCount();
}

void UiTouch::onEndDrag(const Engine::PointerEvent& e) {
    if (!eSelected) return;
    // The item may have left the board while it was held: a goal took it, or the scene is going.
    if (!eSelected->cell) {
        eSelected = nullptr;
        return;
    }
    // Back among the others, wherever it goes now.
    if (eSelected->presentation.root) eSelected->presentation.root->setZ(0);
    pos = convertMapPos(e.position);
    Cell* target = MapFind::findCellNearest(pos);
    // A release nearest to the item's own cell, or where no cell is found, just puts it back.
    if (!target || target == eSelected->cell) {
        Sound::putDown();
        springBack();
        return;
    }
    // Asked before anything changes, so a move the guide does not allow leaves both the board and
    // the guide's step as they were.
    if (!Guide::checkMove(eSelected->cell->coord, target->coord)) {
        Sound::refuse();
        springBack();
        return;
    }
    Guide::next();
    const EntityPtr other = target->entity;
    if (!other) {
        Sound::putDown();
        EntityPlace::exe2(eSelected, *target);
        selectFlag.show(*target);
        MapPersist::save();
        return;
    }
    if (other->id == eSelected->id) {
        if (eSelected->merge) {
            // The dragged item is gone after this, so `eSelected` takes the one made, which
            // `finish` then marks and shows.
            eSelected = merge(other, eSelected, eSelected->merge->id);
        } else {
            // Two of the line's top: nothing higher to become.
            Sound::refuse();
            springBack();
        }
        finish();
        return;
    }
    // Trading places would move the occupant, and a web holds it fast.
    if (other->isWebbed()) {
        Sound::refuse();
        springBack();
        return;
    }
    Sound::putDown();
    exe1(eSelected, other);
    finish();
}

void UiTouch::onPointerUp(const Engine::PointerEvent& e) {
    Hint::start();
    if (drag) return;
    pos = convertMapPos(e.position);
    const EntityPtr tapped = hitEntityTest(pos);
    if (!tapped) return;
    // Read before `show` overwrites it. With the marker on cell A, a tap on A goes on to emit,
    // while a tap on B only moves the marker there. After a drop the marker stands on the dropped
    // item, so one tap on it already counts as the second.
    const Cell* before = selectFlag.cell;
    entitySelectAnim(tapped);
    selectFlag.show(*tapped->cell);
    UiMain::ins().entityDetail.show(tapped);
    if (before != tapped->cell || tapped->isWebbed() || !Guide::checkClick(tapped->cell->coord)) {
        Sound::pickUp();
        return;
    }
    Guide::next();
    emitFrom(tapped);
}

void UiTouch::emitFrom(const EntityPtr& e) {
    Common::CurrentMax& muscle = Player::ins().muscle;
    if (muscle.current <= 0) {
        Sound::noEnergy();
        UiMuscleAdd::create(UiMain::ins().root);
        return;
    }
    // Tried before the charge, so a tap that produces nothing costs no stamina.
    if (!Emit::exe(e)) {
        // A plain item answers a second tap as it did the first; an emitter that gives nothing says so.
        if (e->emit)
            Sound::refuse();
        else
            Sound::pickUp();
        return;
    }
    MapPersist::save();
    muscle.current -= 1;
    // True only if stamina was exactly full before this charge: with a maximum of 30, going from
    // 30 to 29 starts the recovery, and going from 29 to 28 does not start it again.
    if (muscle.max == muscle.current + 1) MusicleRecovery::start();
    UiMain::ins().muscle.refresh();
    UiMain::ins().muscle.refreshCd();
    PlayerPersist::save();
    UiMain::ins().goal.refreshCount();
}

} // namespace GameMerge
