/*
 * Places the overlays that guide a player to one control: four blocking strips around an opening,
 * a dimmed screen with a hole, and a pointing hand. `rectIn` brings the control's rectangle into
 * the overlay's space, and the strips or the hole are laid out from that. Positions are worked out
 * once per call, so a control that moves later needs another call.
 */
#include "Common/ui/GuideOverlays.h"

#include <fmt/core.h>

#include "Engine/scene/Templates.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Dimmer.h"

namespace Common {

using namespace Engine;

namespace {

/// Wider and higher than any screen.
constexpr float EverywhereSide = 4000;

/// A copy that is inactive until its component binds it.
template <class Overlay>
Ref<Overlay> instantiate(std::string_view path) {
    const NodeRef root = Templates::instantiate(path);
    root->setActive(false);
    return root->add<Overlay>();
}

void place(const NodeRef& band, Vec2 pivot, Vec2 position, Vec2 size) {
    band->setPivot(pivot);
    band->setPosition(Vec3(position, 0));
    band->setSize(size);
}

} // namespace

// Converts two opposite corners by way of world space. A mirrored scale can swap them, so the
// minimum and maximum put them back in order.
Rect rectIn(const NodeRef& control, const NodeRef& space) {
    const Rect& local = control->rect();
    const Vec2 a(space->toLocal(control->toWorld(Vec3(local.min, 0))));
    const Vec2 b(space->toLocal(control->toWorld(Vec3(local.max, 0))));
    return {glm::min(a, b), glm::max(a, b)};
}

Ref<UiShielding> UiShielding::create() { return instantiate<UiShielding>("Common/Ui/Shielding"); }

void UiShielding::onAttach() {
    root = node();
    // The template's children count from one: index 0 is "Rect1".
    for (size_t i = 0; i < rects.size(); ++i) rects[i] = root->find(fmt::format("Rect{}", i + 1));
    root->setActive(true);
}

void UiShielding::shieldAround(const NodeRef& control) const { shieldAround(rectIn(control, root)); }

// Coordinates run from the root's centre. In a 1000 by 2000 root, an opening from (-100, -200) to
// (100, 300) gets a strip 700 high above, one 800 high below, and one 400 wide on each side. Each
// pivot lies on the edge that touches the opening, so the strip grows away from it.
void UiShielding::shieldAround(const Rect& open) const {
    const Vec2 half = root->size() / 2.0f;
    const float w = root->size().x, h = root->size().y;
    place(rects[0], {0.5f, 0}, {0, open.max.y}, {w, half.y - open.max.y});
    place(rects[1], {0.5f, 1}, {0, open.min.y}, {w, open.min.y + half.y});
    place(rects[2], {1, 0.5f}, {open.min.x, 0}, {open.min.x + half.x, h});
    place(rects[3], {0, 0.5f}, {open.max.x, 0}, {half.x - open.max.x, h});
}

// One strip covers everything, so the other three stay where they are; the next `shieldAround`
// places all four again.
void UiShielding::shieldAll() const { place(rects[0], {0.5f, 0.5f}, {0, 0}, Vec2(EverywhereSide)); }

Ref<UiShieldingHighlight> UiShieldingHighlight::create() {
    Ref<UiShieldingHighlight> highlight = instantiate<UiShieldingHighlight>("Common/Ui/ShieldingHighlight");
    highlight->mask->setPosition(Vec3(0));
    return highlight;
}

void UiShieldingHighlight::onAttach() {
    root = node();
    mask = root->find("mask");
    // The dimmer leaves `mask` clear, so moving or resizing that node moves or resizes the hole.
    root->get<Dimmer>()->holes = {mask};
    root->setActive(true);
}

// A hole of no size leaves the whole screen dimmed.
void UiShieldingHighlight::shieldMax() const { mask->setSize(Vec2(0)); }

// Changes only the size: the hole covers the root exactly while the mask is still centred.
void UiShieldingHighlight::shieldMin() const { mask->setSize(root->size()); }

void UiShieldingHighlight::shieldAround(const NodeRef& control) const { shieldAround(rectIn(control, root)); }

void UiShieldingHighlight::shieldAround(const Rect& window) const {
    mask->setPosition(Vec3(window.center(), 0));
    mask->setSize(window.size());
}

// Glides to the control from wherever the mask is now, with position and size changing over the
// same time.
void UiShieldingHighlight::shieldAround2(const NodeRef& control, float seconds) const {
    const Rect window = rectIn(control, root);
    moveTo(mask, Vec3(window.center(), 0), seconds);
    resizeTo(mask, window.size(), seconds);
}

Ref<UiClickGestureAnim> UiClickGestureAnim::create() {
    Ref<UiClickGestureAnim> hand = instantiate<UiClickGestureAnim>("Common/Ui/ClickAnim2");
    hand->root->setActive(true);
    return hand;
}

void UiClickGestureAnim::show(const NodeRef& control) const {
    const Rect& local = control->rect();
    const NodeRef space = root->parent();
    const Vec3 centre(local.center(), 0);
    // Without a parent, the hand's own position is in world space already.
    const Vec3 c = space ? space->toLocal(control->toWorld(centre)) : control->toWorld(centre);
    // Raises the hand from the centre by half the control's height: centre 200 and height 80 give
    // 240, the top edge when both share a scale.
    root->setPosition(Vec3(c.x, c.y + local.size().y / 2, c.z));
}

} // namespace Common
