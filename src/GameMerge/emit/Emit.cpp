/*
 * Runs an emitter through its charges. exe makes the checks that can fail first, then creates the
 * item, binds it to a cell, sends it flying there and takes one charge. The last charge either
 * removes the emitter or locks it through startCd, whose timer ends in cdComplete. The lock is the
 * `enabled` flag that exe tests: startCd clears it and stopCd sets it again.
 */
#include "GameMerge/emit/Emit.h"

#include <algorithm>

#include "Common/effects/Bezier.h"
#include "Engine/core/Log.h"
#include "Engine/tween/Tween.h"
#include "GameMerge/board/EntityFactory.h"
#include "GameMerge/board/EntityPlace.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/emit/EmitStateAnim.h"
#include "GameMerge/emit/UiEntityCd.h"
#include "GameMerge/goal/EntityCompleteFlag.h"
#include "GameMerge/save/MapPersist.h"
#include "GameMerge/scene/WorldNode.h"
#include "GameMerge/touch/UiTouch.h"
#include "GameMerge/ui/Sound.h"
#include "GameMerge/ui/UiMain.h"
#include "Ox/util/WeightRandom.h"

namespace GameMerge::Emit {

namespace {

/// Seconds since `since`. A clock set back counts as no time passed: `since` becomes now.
double secondsSince(Engine::DateTime& since) {
    const Engine::DateTime now = Engine::DateTime::now();
    if (since > now) since = now;
    return now - since;
}

} // namespace

bool exe(const EntityPtr& e) {
    if (!e->emit || !e->cell) return false;
    Cell* target = MapFind::findCellEmptyNearest(*e->cell);
    if (!target) return false;
    ComEmit& emit = *e->emit;
    if (emit.count.current <= 0 || !emit.enabled) return false;
    const std::optional<std::string> id = getEntityId(*e);
    if (!id) {
        Engine::Log::error("the emitter {} has no output with a weight", e->id);
        return false;
    }

    const EntityPtr item = EntityFactory::create(*id);
    item->presentation.root->setParent(WorldNode::ins().entity);
    EntityPlace::bind(item, *target);
    // The view is put at the emitter's place although the item is already bound to its target
    // cell; move reads the two as the start and end of the flight.
    item->presentation.root->setPosition(e->cell->presentation.localPos);
    move(item);
    Sound::emit();
    --emit.count.current;

    if (emit.count.current <= 0) {
        if (!emit.isPersistent) {
            handleNonPersistent(e);
            return true;
        }
        emit.cdTime = Engine::DateTime::now();
        startCd(e);
    }
    // True only when the set was full before this charge, such as 4 now left of 5. The recovery
    // period starts here, and later charges do not restart it.
    if (emit.count.max == emit.count.current + 1) emit.cdTime2 = Engine::DateTime::now();
    return true;
}

std::optional<std::string> getEntityId(const Entity& e) {
    Ox::WeightRandom draw;
    for (const auto& [id, weight] : e.emit->ids) draw.add(id, weight);
    return draw.extract();
}

void move(const EntityPtr& item) {
    const Engine::NodeRef& view = item->presentation.root;
    const Engine::Vec3 from = view->position();
    const Engine::Vec3 to(item->cell->presentation.localPos, from.z);
    // From (0, 0) to (200, 0) the control point is (100, 100).
    const Engine::Vec3 control = (from + to) * 0.5f + Engine::Vec3(0, FlightRise, 0);
    Engine::moveAlong(view, Common::Bezier::Bezier2Path(from, control, to, FlightPoints), FlightSpeed)
        .speedBased()
        .ease(Engine::Ease::Linear);
    EntityCompleteFlag::refresh();
}

void handleNonPersistent(const EntityPtr& e) {
    Sound::basketGone();
    // The cell is given up before the shrinking starts and before the save below.
    EntityPlace::unbind(e);
    Engine::scaleTo(e->presentation.root, VanishScale, VanishSeconds).onComplete([e] { EntityPool::destroy(e); });
    UiTouch::ins().selectFlag.hide();
    UiMain::ins().entityDetail.showInitial();
    MapPersist::save();
}

void startCd(const EntityPtr& e) {
    ComEmit& emit = *e->emit;
    // With a duration of 60 and a cdTime 45 seconds ago, 15 seconds are left. A cdTime in the
    // future is moved to now, which gives the whole duration again.
    const double secLeft = emit.cdDuration - secondsSince(emit.cdTime);
    if (secLeft <= 0) {
        emit.enabled = true;
        EmitStateAnim::update(*e);
        return;
    }
    // A lock already showing gives way to this one.
    if (e->presentation.cd) stopCd(e);
    emit.enabled = false;
    EmitStateAnim::update(*e);
    const auto ring = UiEntityCd::create();
    e->presentation.cd = ring;
    ring->root->setParent(e->presentation.root);
    ring->root->setPosition(RingPosition);
    ring->startCd(static_cast<float>(secLeft), emit.cdDuration);
    Engine::after(ring->root, static_cast<float>(secLeft), [e] { cdComplete(e); });
}

void cdComplete(const EntityPtr& e) {
    Sound::emitterReady();
    // stopCd sets `enabled`, which the update after it reads, so this order brings the ready look
    // back.
    stopCd(e);
    EmitStateAnim::update(*e);
    MapPersist::save();
}

void stopCd(const EntityPtr& e) {
    if (const auto ring = e->presentation.cd) {
        ring->stopCd();
        ring->root->destroy();
        e->presentation.cd.reset();
    }
    e->emit->enabled = true;
}

} // namespace GameMerge::Emit
