/*
 * Moves the world's layers against the view: to look at a spot, each layer is placed at the spot's
 * negative. DragMgr keeps the layers and where they stood when a drag began, and its begin must
 * run before move, which adds the offset to those positions. DragLimit trims such an offset, while
 * Look works on the layers held by UiTouch.
 */
#include "GameSim/world/scene/View.h"

#include "GameSim/ui/UiTouch.h"

#include "Engine/tween/Tween.h"

namespace GameSim {

void DragMgr::add(const Engine::NodeRef& trans) { items.push_back({trans}); }

void DragMgr::clear() { items.clear(); }

void DragMgr::begin() {
    for (Item& item : items) item.pos = Vec2(item.trans->position());
}

void DragMgr::move(Vec2 offset) {
    for (const Item& item : items) item.trans->setPosition(Vec3(item.pos + offset, 0));
}

void DragLimit::init(Vec2 size, Vec2 pos, const Engine::Rect& rect) {
    this->size = size;
    sizeHalf = size * 0.5f;
    scrollRect = rect;
    scrollRectLocalPos = pos;
}

void DragLimit::onDrag(Vec2 pos, Vec2& offset) const {
    const Engine::Rect area = Engine::Rect::around(pos + scrollRectLocalPos + offset, scrollRect.size());
    for (int axis = 0; axis < 2; ++axis) {
        // The canvas is centred on zero. With a half width of 500, a left edge that would land at
        // -480 is 20 too far right, so the offset loses 20 and the edge lands on -500.
        if (area.min[axis] > -sizeHalf[axis])
            offset[axis] -= area.min[axis] + sizeHalf[axis];
        else if (area.max[axis] < sizeHalf[axis])
            offset[axis] -= area.max[axis] - sizeHalf[axis];
    }
}

namespace Look {
namespace {

const std::vector<DragMgr::Item>& layers() {
    static const std::vector<DragMgr::Item> none;
    // Without a UiTouch there are no layers: the exe functions then move nothing, and
    // getCurrentPos answers with the saved position.
    return UiTouch::ins ? UiTouch::ins->dragMgr.items : none;
}

} // namespace

void exe(Vec3 pos) {
    for (const DragMgr::Item& item : layers()) item.trans->setPosition(-pos);
}

void exeWithDuration(Vec3 pos, float duration) {
    for (const DragMgr::Item& item : layers()) Engine::moveTo(item.trans, -pos, duration);
}

// Distance over speed gives the seconds: 600 units at speed 300 pan for 2 seconds.
void exeWithSpeed(Vec3 pos, int speed) { exeWithDuration(pos, glm::distance(getCurrentPos(), pos) / speed); }

Vec3 getCurrentPos() {
    const auto& items = layers();
    return items.empty() ? ViewPersist::pos : -items.front().trans->position();
}

} // namespace Look

namespace ViewPersist {

// With no layers this assigns pos to itself, so the last saved view survives.
void save() { pos = Look::getCurrentPos(); }

void load() { Look::exe(pos); }

} // namespace ViewPersist

} // namespace GameSim
