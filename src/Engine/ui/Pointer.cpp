/*
 * Raw presses, moves, releases and wheel steps become messages to handlers, with one event, the
 * press and drag targets and the hovered chain kept between calls. Each change of position runs a
 * hit test and sends exits and enters for the nodes whose hover changed. A press chooses both
 * targets once; they hold until the release, except that a drag by another node ends the press
 * early.
 */
#include "Engine/ui/Pointer.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Dimmer.h"
#include "Engine/ui/InputField.h"

namespace Engine {

// Without this mark the hit test would pass over the node itself.
void PointerHandler::onAttach() { owner().hit = true; }

bool PointerArea::handlesPress() const { return !onDown.empty() || !onUp.empty() || !onClick.empty(); }

bool PointerArea::handlesDrag() const { return !onBeginDrag.empty() || !onDrag.empty() || !onEndDrag.empty(); }

namespace Pointer {

namespace {

/// In canvas units: a finger that moves less than this is still tapping.
constexpr float DragThreshold = 12;

using Ability = bool (PointerHandler::*)() const;
using Message = void (PointerHandler::*)(const PointerEvent&);

PointerEvent event;
bool down = false;
NodeRef pressed, dragged;
/// The node under the pointer and its ancestors.
std::vector<NodeRef> hovered;

// The handlers are gathered before any message goes out, so a handler that changes the node's
// components does not alter the list being walked. No node gives an empty list, which makes `send`
// to an empty target do nothing.
std::vector<Ref<PointerHandler>> handlersOf(const NodeRef& node) {
    std::vector<Ref<PointerHandler>> handlers;
    if (!node) return handlers;
    for (const auto& component : node->components())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && handler->enabled)
            handlers.emplace_back(handler);
    return handlers;
}

NodeRef nearestThat(Ability can, NodeRef node) {
    for (; node; node = node->parent())
        for (const auto& handler : handlersOf(node))
            if ((*handler.*can)()) return node;
    return nullptr;
}

void send(const NodeRef& node, Message message) {
    // Handlers get a copy, since one that calls `press`, `move` or `release` would change the
    // shared event during the loop.
    const PointerEvent snapshot = event;
    for (const auto& handler : handlersOf(node))
        Log::guarded("a pointer event", [&] { (*handler.*message)(snapshot); });
}

/// Offers `take` the nodes that take the pointer at `point`, topmost first, while it returns true.
bool offerAt(Node& node, Vec2 point, const std::function<bool(Node&)>& take) {
    // True means that the search goes on, so a subtree skipped here leaves the pointer to whatever
    // lies behind it.
    if (!node.blocksPointer || (node.clip && !node.worldRect().contains(point))) return true;
    std::vector<Node*> children;
    node.appendDrawOrder(children);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (!offerAt(**child, point, take)) return false;

    if (!node.hit || !node.worldRect().contains(point)) return true;
    if (const Dimmer* dimmer = node.peek<Dimmer>(); dimmer && dimmer->enabled && dimmer->isOpenAt(point)) return true;
    // The world rectangle is only a first test. The point is checked again in the node's own
    // space, as a rotated node does not fill its upright bounds.
    return !node.rect().contains(Vec2(node.toLocal(Vec3(point, node.worldPosition().z)))) || take(node);
}

/// On every canvas, the front one first.
void offerAt(Vec2 point, const std::function<bool(Node&)>& take) {
    if (!Rect::around(Vec2(0), Screen::canvasSize()).contains(point)) return;
    const std::vector<Node*> canvases = Canvas::inDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (!offerAt(**canvas, point, take)) return;
}

void moveTo(Vec2 position) {
    event.delta = position - event.position;
    event.position = position;
    event.over = hitTest(position);

    std::vector<NodeRef> now;
    // Ancestors count as hovered too, so moving between two children of a panel sends the panel
    // neither exit nor enter.
    for (NodeRef node = event.over; node; node = node->parent()) now.push_back(node);
    const std::vector<NodeRef> before = std::exchange(hovered, now);
    for (const NodeRef& node : before)
        if (std::ranges::find(now, node) == now.end()) send(node, &PointerHandler::pointerExit);
    for (const NodeRef& node : now)
        if (std::ranges::find(before, node) == before.end()) send(node, &PointerHandler::pointerEnter);
}

} // namespace

void press(Vec2 position) {
    // A press during a press first ends the running one at the last known position, so its
    // handlers still get their up.
    if (down) release(event.position);
    moveTo(position);
    down = true;
    event.pressPosition = position;
    event.delta = Vec2(0);
    pressed = nearestThat(&PointerHandler::handlesPress, event.over);
    dragged = nearestThat(&PointerHandler::handlesDrag, event.over);

    if (const auto field = InputField::focused(); field && field->node() != pressed) InputField::dropFocus();
    send(pressed, &PointerHandler::pointerDown);
}

void move(Vec2 position) {
    if (position == event.position) return;
    moveTo(position);
    if (!down || !dragged || !dragged->isShown()) return;

    if (!event.dragging) {
        // Measured from where the press began, not from the last move: from (100, 100), a move to
        // (108, 108) is about 11.3 and still a tap, while (109, 109) is about 12.7 and starts the
        // drag.
        if (glm::distance(position, event.pressPosition) < DragThreshold) return;
        event.dragging = true;
        // If one node handles both, it stays pressed and can still be clicked after the drag.
        if (pressed != dragged) send(std::exchange(pressed, nullptr), &PointerHandler::pointerUp);
        send(dragged, &PointerHandler::beginDrag);
    }
    send(dragged, &PointerHandler::drag);
}

void release(Vec2 position) {
    // Moving first lets a final jump start or continue a drag before it ends.
    move(position);
    if (!std::exchange(down, false)) return;
    // Tested again because `move` returns early for an unchanged position, and handlers may have
    // changed the scene since its test.
    event.over = hitTest(position);
    const bool clicks = pressed == nearestThat(&PointerHandler::handlesPress, event.over);

    send(pressed, &PointerHandler::pointerUp);
    if (clicks) send(pressed, &PointerHandler::pointerClick);
    if (event.dragging) send(dragged, &PointerHandler::endDrag);
    event.dragging = false;
    pressed = dragged = nullptr;
}

void scroll(float steps) {
    for (NodeRef node = hitTest(event.position); node; node = node->parent())
        for (const auto& handler : handlersOf(node))
            if (handler->scroll(steps)) return;
}

bool isDown() { return down; }

Vec2 position() { return event.position; }

NodeRef hitTest(Vec2 position) {
    NodeRef topmost;
    offerAt(position, [&](Node& node) {
        topmost = &node;
        return false;
    });
    return topmost;
}

std::vector<NodeRef> hitAll(Vec2 position) {
    std::vector<NodeRef> found;
    offerAt(position, [&](Node& node) {
        found.emplace_back(&node);
        return true;
    });
    return found;
}

} // namespace Pointer

} // namespace Engine
