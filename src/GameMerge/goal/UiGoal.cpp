/*
 * Runs the goal bar, from making its entries to paying a goal out. UiGoal makes an item for each
 * planned goal, and refreshCount compares the free items on the board with what each goal needs
 * and brings up its button when all are there. A click takes the items off the board, starts their
 * flights and saves the result at once. The last landing removes the goal from goalItems and lets
 * refreshGoal2 add the next from GoalPlan. A UiGoalItem must be owned by a shared_ptr before init,
 * as its callbacks take references from that ownership.
 */
#include "GameMerge/goal/UiGoal.h"

#include <fmt/core.h>

#include <algorithm>

#include "Common/account/Account.h"
#include "Common/effects/Bezier.h"
#include "Common/services/Tracking.h"
#include "Engine/ui/Layout.h"
#include "GameMerge/board/EntityPlace.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/detail/UiEntityLink.h"
#include "GameMerge/goal/EntityCompleteFlag.h"
#include "GameMerge/goal/GoalPlan.h"
#include "GameMerge/guide/Hint.h"
#include "GameMerge/save/MapPersist.h"
#include "GameMerge/save/Player.h"
#include "GameMerge/save/PlayerPersist.h"
#include "GameMerge/touch/UiTouch.h"
#include "GameMerge/ui/Sound.h"
#include "GameMerge/ui/UiMain.h"

namespace GameMerge {
namespace {

constexpr float PressScale = 1.4f;
constexpr float PressSeconds = 0.3f;
constexpr float LiftScale = 1.3f;
constexpr float LiftSeconds = 0.2f;
constexpr float FlySeconds = 0.7f;
constexpr float LandScale = 0.5f;
/// The curve's control point leaves the straight line by up to this much either way: [-400, 400).
constexpr int FlySwerve = 400;
constexpr int PathPoints = 5;
constexpr float PopScale = 1.2f;
constexpr float PopInSeconds = 0.3f;
constexpr float PopSettleSeconds = 0.2f;
constexpr float GoneSeconds = 0.5f;

} // namespace

void UiGoalEntityItem::init(Engine::NodeRef node) {
    UiEntity::init(std::move(node));
    flagComplete = root->find("FlagComplete");
    flagComplete->setActive(false);
    // idEntity is read at the click, so it may be set after init, as UiGoalItem::refresh does.
    btn->onClick.add([this] { UiEntityLink::create(UiMain::ins().root)->refresh(idEntity); });
}

void UiGoalItem::init(Engine::NodeRef node) {
    root = std::move(node);
    btnComplete = root->get<Engine::Button>("btnComplete");
    add = root->find("Add")->firstBelow<Engine::Text>();
    pfEntityItem = root->find("List/EntityItem");
    pfEntityItem->setActive(false);
    btnComplete->node()->setActive(false);
    // The weak reference keeps the button from holding its own goal alive.
    btnComplete->onClick.add([self = weak_from_this()] {
        if (const auto item = self.lock()) item->onClick_Complete();
    });
}

void UiGoalItem::refresh() {
    add->setText(cfgGoalItem.money4);
    // Entries are kept by address, so the list never grows once they are bound.
    entities.reserve(cfgGoalItem.entity.size());
    for (const auto& [id, count] : cfgGoalItem.entity) {
        const Engine::NodeRef node = pfEntityItem->copy(pfEntityItem->parent());
        node->setActive(true);
        UiGoalEntityItem& entry = entities.emplace_back();
        entry.init(node);
        entry.idEntity = id;
        entry.nTarget = count;
        entry.refreshIcon();
    }
    root->setSizeDelta({WidthPerEntity * static_cast<float>(entities.size()), root->sizeDelta().y});
}

// Counts the free items afresh; an id missing from the counts fails the goal.
bool UiGoalItem::isMet() const {
    const auto counts = MapStat::getFreeEntityTotal();
    return std::all_of(cfgGoalItem.entity.begin(), cfgGoalItem.entity.end(), [&](const auto& required) {
        const auto found = counts.find(required.first);
        return found != counts.end() && found->second >= required.second;
    });
}

void UiGoalItem::onClick_Complete() {
    // The board may have changed since the button came up: pay only for what is there now.
    if (completing || !isMet()) {
        UiMain::ins().goal.refreshCount();
        return;
    }
    // Set before the rest, because a second click must not pay again and the refreshCount at the
    // end must leave this goal alone.
    completing = true;
    btnComplete->enabled = false;
    const Engine::NodeRef button = btnComplete->node();
    Engine::sequence(button)
        .then(Engine::scaleTo(button, PressScale, PressSeconds))
        .then(Engine::scaleTo(button, 0, PressSeconds));
    Hint::start();
    // This unbinds the delivered items, so it has to come before the map is saved.
    entityFly();
    UiTouch::ins().selectFlag.hide();
    UiMain::ins().entityDetail.showInitial();

    // Everything is stored now, so that leaving while the items fly loses nothing; the flights only show it.
    Common::Account::ins().money4 += cfgGoalItem.money4;
    Common::AccountPersist::save();
    MapPersist::save();
    Player::ins().goalCompleted.insert(cfgGoalItem.id);
    PlayerPersist::save();
    Common::Tracking::ins().ev("Merge_Logic", "GoalComplete", cfgGoalItem.id);
    UiMain::ins().goal.refreshCount();
}

void UiGoalItem::entityFly() {
    const Engine::NodeRef layer = UiMain::ins().root;
    Engine::Random& chance = Engine::Random::global();
    // One count is shared by all flights of the goal: with 2 of one item and 1 of another it
    // reaches 3, and the third landing brings it to 0 and finishes the goal.
    auto flying = std::make_shared<int>(0);
    const auto arrived = [self = shared_from_this(), flying] {
        if (--*flying == 0) self->entityFlyComplete();
    };
    for (const UiGoalEntityItem& entry : entities) {
        std::vector<EntityPtr> taken;
        // Items are collected first and unbound after the walk, so the board does not change under
        // it. The walk stops once nTarget are taken; webbed ones are passed over.
        MapTraversal::allEntitiesWhile([&](const EntityPtr& e) {
            if (e->id == entry.idEntity && !e->isWebbed()) taken.push_back(e);
            return static_cast<int>(taken.size()) < entry.nTarget;
        });
        // Given in the layer's own coordinates, as the views are moved into that layer for the
        // flight.
        const Engine::Vec3 target(layer->toLocal(Engine::Vec2(entry.icon->node()->worldPosition())), 0);
        for (const EntityPtr& e : taken) {
            EntityPlace::unbind(e);
            const Engine::NodeRef view = e->presentation.root;
            if (!view) continue;
            ++*flying;
            view->setParent(layer, Engine::Keep::World);
            view->setZ(0);
            const Engine::Vec3 start = view->position();
            Engine::Vec3 control = (start + target) * 0.5f;
            control.x += static_cast<float>(chance.range(-FlySwerve, FlySwerve));
            Engine::sequence(view)
                .then(Engine::scaleTo(view, LiftScale, LiftSeconds))
                .then(
                    Engine::moveAlong(view, Common::Bezier::Bezier2Path(start, control, target, PathPoints), FlySeconds)
                        .ease(Engine::Ease::Linear))
                .call([view, arrived] {
                    // The shrinking runs in a sequence of its own on the same view, so both are
                    // ended before the view goes.
                    Engine::killTweens(view);
                    view->destroy();
                    arrived();
                });
            // Runs beside the flight: after the 0.2 seconds of lifting it shrinks the view from
            // 1.3 to 0.5 over the 0.7 seconds of the way.
            Engine::sequence(view).wait(LiftSeconds).then(Engine::scaleTo(view, LandScale, FlySeconds));
        }
    }
    if (*flying == 0) entityFlyComplete();
}

void UiGoalItem::entityFlyComplete() {
    Sound::goalDelivered();
    // Comes before refreshGoal2, so that the counts and ticks renewed there no longer take in this
    // goal.
    disappear();
    UiMain::ins().Money4.refresh();
    UiMain::ins().goal.refreshGoal2();
}

void UiGoalItem::disappear() {
    auto& shown = UiMain::ins().goal.goalItems;
    std::erase(shown, shared_from_this());
    // Parent, place and size are read before the goal moves to another parent, since the spacer
    // takes them over.
    const Engine::NodeRef row = root->parent();
    const int place = root->siblingIndex();
    const Engine::Vec2 size = root->size();
    // Out of the row's clip, over the goal bar's panel and under the rest of the HUD: a first child of the UI root
    // would shrink unseen beneath that panel.
    root->setParent(UiMain::ins().goal.root, Engine::Keep::World);
    // The goal lives until its node goes, since the node's buttons call it.
    Engine::sequence(root).then(Engine::scaleTo(root, 0, GoneSeconds)).call([self = shared_from_this()] {
        self->root->destroy();
    });
    // A spacer shrinks in the goal's place, so the row closes the gap smoothly.
    const Engine::NodeRef spacer = Engine::Node::create("Spacer", row);
    spacer->setSizeDelta(size);
    spacer->setSiblingIndex(place);
    Engine::sequence(spacer).then(Engine::resizeTo(spacer, {0, 0}, GoneSeconds)).call([spacer] { spacer->destroy(); });
}

void UiGoal::init(const Engine::NodeRef& node) {
    root = node->find("Goal");
    pfGoalItem = root->find("sv/Viewport/Content/GoalItem");
    pfGoalItem->setActive(false);
    refreshGoal();
    refreshCount();
    const Engine::NodeRef row = pfGoalItem->parent();
    // The interval of 0 lays the row out continually, so that the neighbours follow a shrinking
    // spacer.
    Engine::every(root, 0, [row] { Engine::Layout::rebuild(row); });
}

std::shared_ptr<UiGoalItem> UiGoal::makeItem(const CfgGoal::Item& goal) {
    const Engine::NodeRef node = pfGoalItem->copy(pfGoalItem->parent());
    node->setActive(true);
    auto item = std::make_shared<UiGoalItem>();
    goalItems.push_back(item);
    item->init(node);
    item->cfgGoalItem = goal;
    // Reads cfgGoalItem, so that is set first. It runs once per item, since another run would add
    // the same entries again.
    item->refresh();
    return item;
}

void UiGoal::refreshGoal() {
    for (const auto& item : goalItems) item->root->destroy();
    goalItems.clear();
    for (const CfgGoal::Item* goal : GoalPlan::exe()) makeItem(*goal);
    EntityCompleteFlag::refresh();
}

void UiGoal::refreshCount() {
    const auto counts = MapStat::getFreeEntityTotal();
    for (const auto& item : std::vector(goalItems)) {
        if (item->completing) continue;
        bool met = true;
        for (const UiGoalEntityItem& entry : item->entities) {
            const auto found = counts.find(entry.idEntity);
            const int n = found == counts.end() ? 0 : found->second;
            // The count is not capped: 5 free items for a need of 3 read 5/3.
            entry.txt->setText(fmt::format("{}/{}", n, entry.nTarget));
            entry.flagComplete->setActive(n >= entry.nTarget);
            met = met && n >= entry.nTarget;
        }
        const Engine::NodeRef button = item->btnComplete->node();
        const bool wasShown = button->isActive();
        button->setActive(met);
        // The sound and the move come when the button goes from hidden to shown, not at each
        // refresh while the goal stays met.
        if (met && !wasShown) {
            Sound::meetGoal();
            item->root->moveToBack();
        }
    }
}

// Adds just the planned goals that are not on show and leaves the others in place, unlike
// refreshGoal, which rebuilds the whole bar.
void UiGoal::refreshGoal2() {
    for (const CfgGoal::Item* goal : GoalPlan::exe()) {
        const bool shown = std::any_of(goalItems.begin(), goalItems.end(),
                                       [&](const auto& item) { return item->cfgGoalItem.id == goal->id; });
        if (shown) continue;
        const Engine::NodeRef node = makeItem(*goal)->root;
        node->setScale(0);
        Engine::sequence(node)
            .then(Engine::scaleTo(node, PopScale, PopInSeconds))
            .then(Engine::scaleTo(node, 1, PopSettleSeconds));
    }
    refreshCount();
    EntityCompleteFlag::refresh();
}

} // namespace GameMerge
