#include "GameMerge/shop/EntityQueue.h"

#include "Common/effects/Bezier.h"
#include "Common/ui/UiTextTip.h"
#include "Engine/core/Log.h"
#include "GameMerge/board/EntityFactory.h"
#include "GameMerge/board/EntityPlace.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/config/CfgEntity.h"
#include "GameMerge/goal/EntityCompleteFlag.h"
#include "GameMerge/save/EntityQueuePersist.h"
#include "GameMerge/save/MapPersist.h"
#include "GameMerge/scene/WorldNode.h"
#include "GameMerge/ui/Sound.h"
#include "GameMerge/ui/UiMain.h"
#include "Ox/text/StringTable.h"

namespace GameMerge {
namespace {

constexpr const char* BoardFull = "Ui#GameMerge_BoardFull";
constexpr float ToastSeconds = 1;
/// The toast stands this far above the bottom of the screen, over the delivery button.
constexpr float ToastDock = 420;
constexpr float StartScale = 0.3f;
constexpr float GrowSeconds = 0.2f;
/// The flight arcs up by this much at its middle.
constexpr float ArcHeight = 100;
constexpr int PathPoints = 5;
/// Units a second.
constexpr float FlySpeed = 1200;

} // namespace

void EntityQueue::init() {
    data = EntityQueuePersist::load();
    // An item the tables no longer know would land as a blank that the next start drops: it is left out here.
    std::erase_if(data, [](const std::string& id) {
        if (CfgEntity::find(id)) return false;
        Engine::Log::warning("the delivery queue leaves out \"{}\", which is no item", id);
        return true;
    });
    updateUi();
}

void EntityQueue::updateUi() {
    UiEntityQueue& button = UiMain::ins().entityQueue;
    if (data.empty())
        button.root->setActive(false);
    else
        button.show(data.front());
}

void EntityQueue::enqueue(const std::string& idEntity) {
    data.push_back(idEntity);
    if (data.size() == 1) UiMain::ins().entityQueue.show(idEntity);
    EntityQueuePersist::save(data);
}

bool EntityQueue::canDequeue() {
    bool empty = false;
    MapTraversal::allCellsWhile([&](Cell& cell) {
        empty = !cell.entity;
        return !empty;
    });
    return empty;
}

void EntityQueue::dequeue() {
    if (data.empty()) return;
    if (!canDequeue()) {
        Sound::refuse();
        Common::UiTextTip::createAndShow(Ox::StringTable::get(BoardFull), ToastSeconds, ToastDock);
        return;
    }
    const std::string id = data.front();
    data.pop_front();
    Sound::unpack();
    entityFlyToMap(id);
    updateUi();
    MapPersist::save();
    EntityQueuePersist::save(data);
    // The new item may be what a goal was waiting for.
    UiMain::ins().goal.refreshCount();
    EntityCompleteFlag::refresh();
}

void EntityQueue::entityFlyToMap(const std::string& id) {
    const EntityPtr e = EntityFactory::create(id);
    const Engine::NodeRef layer = WorldNode::ins().entity;
    const Engine::Vec2 start = layer->toLocal(Engine::Vec2(UiMain::ins().entityQueue.root->worldPosition()));
    Cell* target = MapFind::findCellEmptyNearest(start);
    if (!target) return;
    EntityPlace::bind(e, *target);
    const Engine::NodeRef view = e->presentation.root;
    if (!view) return;
    view->setParent(layer);
    view->setPosition(start);
    view->setScale(StartScale);
    Engine::scaleTo(view, 1, GrowSeconds);
    const Engine::Vec3 from(start, 0), to(target->presentation.localPos, 0);
    const Engine::Vec3 control = (from + to) * 0.5f + Engine::Vec3(0, ArcHeight, 0);
    Engine::moveAlong(view, Common::Bezier::Bezier2Path(from, control, to, PathPoints), FlySpeed)
        .speedBased()
        .ease(Engine::Ease::Linear);
}

} // namespace GameMerge
