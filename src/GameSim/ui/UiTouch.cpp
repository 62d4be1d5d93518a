#include "GameSim/ui/UiTouch.h"

#include <cmath>

#include "GameSim/management/building/Obstacles.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/litter/Rubbish.h"
#include "GameSim/world/map/Isometric.h"
#include "GameSim/world/scene/WorldNode.h"

#include "Ox/ui/EventTrigger.h"

#include "Engine/core/Log.h"
#include "Engine/scene/Scenes.h"

namespace GameSim {

using Engine::NodeRef;
using Engine::PointerEvent;

UiTouch* UiTouch::ins = nullptr;

namespace {

/// The canvas as it is now, fitted to the window, which may have changed shape since the scene began.
void fitLimit(DragLimit& limit) {
    const NodeRef scrollRect = Engine::Scenes::find("Canvas/World/Cfg/ScrollRect");
    limit.init(Engine::Scenes::find("Canvas")->size(), Vec2(scrollRect->position()), scrollRect->rect());
}

/// Hands a tap to the topmost node of the world under it that answers presses. Roles and articles that can be tapped
/// carry their own handlers.
bool tapWorld(const PointerEvent& eventData) {
    const NodeRef& world = WorldNode::ins().root;
    for (const NodeRef& hit : Engine::Pointer::hitAll(eventData.position)) {
        if (!hit->isInside(*world)) continue;
        for (NodeRef at = hit; at && at != world; at = at->parent()) {
            const auto handler = at->tryGet<Engine::PointerHandler>();
            if (handler && handler->enabled && handler->handlesPress()) {
                handler->pointerClick(eventData);
                return true;
            }
        }
    }
    return false;
}

int roundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace

void UiTouch::init() {
    const NodeRef touch = Engine::Scenes::find("Canvas/Ui/Touch");
    const auto pansWorld = [this](const NodeRef& node) {
        const auto drag = node->add<Ox::EventTriggerDrag>();
        drag->onBeginDrag = [this](const PointerEvent& e) { onBeginDrag(e); };
        drag->onDrag = [this](const PointerEvent& e) { onDrag(e); };
        drag->onEndDrag = [this](const PointerEvent& e) { onEndDrag(e); };
    };
    pansWorld(touch);
    const auto pointer = touch->add<Ox::EventTriggerPointer>();
    pointer->onPointerUp = [this](const PointerEvent& e) { onPointerUp(e); };
    pointer->onPointerDown = [this](const PointerEvent& e) { onPointerDown(e); };
    rtUi = Engine::Scenes::find("Canvas/Ui");
    dragMgr.clear();
    dragMgr.add(WorldNode::ins().root);
    for (const char* layer : {"Canvas/Ui/Interactive", "Canvas/Ui/Bubble"}) {
        const NodeRef found = Engine::Scenes::tryFind(layer);
        if (!found) continue;
        dragMgr.add(found);
        // A finger that lands on a bubble over the world and moves is panning the world, not pressing the bubble.
        pansWorld(found);
    }
    fitLimit(dragLimit);
    roleClick.init();
}

void UiTouch::onPointerDown(const PointerEvent& eventData) { beginPan(eventData.position); }

void UiTouch::beginPan(Vec2 pressPosition) {
    dragMgr.begin();
    pos = rtUi->toLocal(pressPosition);
    fitLimit(dragLimit);
}

void UiTouch::onBeginDrag(const PointerEvent& eventData) {
    isDrag = true;
    // A drag that began on a bubble went down there, not on the touch area.
    beginPan(eventData.pressPosition);
}

void UiTouch::onEndDrag(const PointerEvent&) { isDrag = false; }

void UiTouch::onDrag(const PointerEvent& eventData) {
    Vec2 offset = rtUi->toLocal(eventData.position) - pos;
    dragLimit.onDrag(dragMgr.items.front().pos, offset);
    dragMgr.move(offset);
}

void UiTouch::onPointerUp(const PointerEvent& eventData) {
    // The release of a drag comes before its end, and is no tap.
    if (isDrag) return;
    UiMain::ins().clickAnim.show(Vec3(rtUi->toLocal(eventData.position), 0));
    const Vec2 posWorld = WorldNode::ins().root->toLocal(eventData.position);
    printClickInfo(posWorld);
    if (RubbishClick::exe(posWorld)) {
        roleClick.unselect();
        return;
    }
    if (ArticleClick::exe(posWorld.x, posWorld.y, 0)) return;
    if (tapWorld(eventData)) return;
    // A cleaner, the cat or a salesperson is chosen by the same tap that sends them.
    if (roleClick.select(posWorld)) return;
    roleClick.clickBlank(posWorld);
    Sound::clickGameWorld();
}

void UiTouch::printClickInfo(Vec2 posWorld) const {
    const Vec3 view = -dragMgr.items.front().trans->position();
    const Vec2i tile = IsometricCoordConvert::positionToCoord(
        TileMap::tileWidth, TileMap::tileHeight, static_cast<int>(posWorld.x), static_cast<int>(posWorld.y));
    Engine::Log::info("世界位置：{} , {}\nCam位置：{} , {}\nTile坐标：{} , {}\n", roundHalfEven(posWorld.x),
                      roundHalfEven(posWorld.y), roundHalfEven(view.x), roundHalfEven(view.y), tile.x, tile.y);
}

} // namespace GameSim
