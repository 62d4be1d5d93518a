#include "GameMt/view/level/CarriedGen.h"

#include <memory>

#include "Common/services/Tracking.h"
#include "Engine/anim/Trail.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "GameMt/Ui/UiBooster.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/ImageCache.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/piece/EntityAnim.h"
#include "GameMt/view/special/GunPresentation.h"

namespace GameMt::CarriedGen {

using namespace Engine;

namespace {

/// Seconds between two boosters leaving the tray.
constexpr float FlightIntervalSeconds = 0.16f;
/// Seconds for a booster to turn upright as it leaves the tray.
constexpr float UprightSeconds = 0.2f;
/// Seconds into a flight at which the landing flash starts, so that it is bright as the booster arrives.
constexpr float FlashDelaySeconds = 0.35f;
/// Seconds that the trail lingers after the landing before its image goes back to the pool.
constexpr float TrailLingerSeconds = 0.5f;
/// The tray's row spacing, and the height of the pieces above its middle, in tray units.
constexpr float RowSpacing = 40, RowLift = 20;
/// A piece is about twice the row's spacing wide: the tray holds them at half size, side by side, and the flight
/// brings them back to full size.
constexpr float RowPieceScale = 0.5f;
constexpr const char* TrailImage = "General/StepTransition";
constexpr const char* LandingFlash = "Game/Effect/Misc/Carrier2";

bool isTarget(const Cell& cell) {
    if (!cell.entity || cell.entity->skill.type != SkillType::Base) return false;
    for (const Entity* above : cell.entityLayers)
        if (above) return false;
    return true;
}

/// A trail alone, its picture off, riding under `view`; none while the shared tree has no trail.
Ref<Image> attachTrail(const NodeRef& view) {
    Ref<Image> trail = ImageCache::ins().get(TrailImage);
    if (!trail) return nullptr;
    trail->enabled = false;
    trail->node()->setParent(view, Keep::Local);
    trail->node()->setPosition(Vec3(0));
    if (const auto streak = trail->node()->tryGet<Trail>()) streak->clear();
    return trail;
}

void releaseTrail(const Ref<Image>& trail) {
    if (!trail) return;
    // The pool is shared with the step transition, whose trails show their picture.
    trail->enabled = true;
    trail->node()->setParent(MapNode::ins().effect, Keep::Local);
    ImageCache::ins().put(trail, TrailImage);
}

} // namespace

void exe() {
    if (Param::ins().entitiesCarried.empty()) return notify(onComplete);
    notify(BoardViews::ins().hintStop);
    const Ref<Ui::UiBooster> panel = Ui::UiBooster::create();
    const std::vector<Cell*> cells = getTargetCells();
    const std::vector<Entity*> entities = genEntities(cells.size());
    if (!panel) {
        // Without the tray's art the boosters still arrive, straight from where they are made.
        jumpToBoard(entities, cells);
        return;
    }
    put(panel, entities);
    panel->show();
    panel->onDrop = [entities, cells] { jumpToBoard(entities, cells); };
    panel->onCompleteShow = [node = panel->root] {
        if (node) node->destroy();
    };
}

std::vector<Cell*> getTargetCells() {
    std::vector<Cell*> cells;
    MapTraversal::allCells([&cells](Cell& cell) {
        if (isTarget(cell)) cells.push_back(&cell);
    });
    Shuffle::exe(cells);
    return cells;
}

std::vector<Entity*> genEntities(size_t max) {
    std::vector<Entity*> entities;
    for (const auto& [id, count] : Param::ins().entitiesCarried) {
        if (entities.size() >= max) break;
        Entity* entity = EntityFactory::create(id);
        if (!entity) continue;
        entities.push_back(entity);
        Common::Tracking::ins().ev("Mt_Logic", "BoosterUse", id);
    }
    return entities;
}

void put(const Ref<Ui::UiBooster>& carrier, const std::vector<Entity*>& entities) {
    for (size_t i = 0; i < entities.size(); ++i) {
        const NodeRef& view = entities[i]->presentation.root;
        if (!view) continue;
        view->setParent(carrier->horizontal, Keep::Local);
        view->setPosition(Vec3(RowSpacing * static_cast<float>(i), RowLift, 0));
        view->setScale(RowPieceScale);
    }
}

void jumpToBoard(const std::vector<Entity*>& entities, const std::vector<Cell*>& cells) {
    const size_t total = entities.size();
    const Action begin = [] {
        notify(BoardViews::ins().hintStart);
        notify(onComplete);
    };
    // The tray may have brought nothing that could land; the level begins all the same.
    if (total == 0) return begin();
    auto landed = std::make_shared<size_t>(0);
    const Action completion = [landed, total, begin] {
        if (++*landed == total) begin();
    };
    Sequence flights = sequence();
    for (size_t i = 0; i < total; ++i) {
        Entity* entity = entities[i];
        Cell* cell = cells[i];
        flights = flights.call([entity, cell, completion] { entityFly(*entity, *cell, completion); })
                      .wait(FlightIntervalSeconds);
    }
}

void entityFly(Entity& entity, Cell& cell, const Action& onComplete) {
    const NodeRef view = entity.presentation.root;
    const Vec3 target = cell.presentation.localPos;
    Entity* booster = &entity;
    Cell* landing = &cell;
    const auto land = [booster, landing, onComplete] {
        entityReplace(*booster, *landing);
        notify(onComplete);
        EntityAnimPlay::landing(*booster);
        Sound::ins().carriedLanding();
    };
    if (!view) return land();

    view->setParent(MapNode::ins().effect, Keep::World);
    rotateTo(view, 0.0f, UprightSeconds);
    const Ref<Image> trail = attachTrail(view);
    CarrierPresentationCtrl::move(view, view->position(), target).onComplete([trail, land] {
        after({}, TrailLingerSeconds, [trail] { releaseTrail(trail); });
        land();
    });
    after(MapNode::ins().root, FlashDelaySeconds, [target] {
        const EffectRef flash = EffectEmitter::emit(LandingFlash, true);
        if (!flash) return;
        flash->root->setParent(MapNode::ins().entityLayer0, Keep::Local);
        flash->root->setPosition(target);
    });
}

void entityReplace(Entity& entity, Cell& cell) {
    if (Entity* plain = cell.entity) {
        EntityCellRelation::unbind(*plain);
        if (const NodeRef& old = plain->presentation.root) old->setActive(false);
        EntityCache::ins().put(*plain);
    }
    EntityCellRelation::bind(entity, cell);
    if (const NodeRef& view = entity.presentation.root) {
        view->setParent(MapNode::ins().entityLayer0, Keep::Local);
        view->setPosition(cell.presentation.localPos);
    }
}

} // namespace GameMt::CarriedGen
