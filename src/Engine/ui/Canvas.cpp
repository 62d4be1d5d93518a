/*
 * Keeps the window's size in pixels, derives the scale and the canvas size from it, and resizes
 * every root canvas when the window or the matched side changes.
 */
#include "Engine/ui/Canvas.h"

#include <algorithm>
#include <optional>

#include "Engine/core/Markup.h"
#include "Engine/scene/NodeStore.h"

namespace Engine {

namespace {

Vec2i windowPixels{540, 960};
std::optional<Canvas::Match> chosenMatch;

Vec2 fitOfEachSide() { return Vec2(windowPixels) / Screen::DesignSize; }

void fitCanvases() {
    for (Node* root : NodeStore::get().sceneRoots)
        if (root->peek<Canvas>()) root->setSize(Screen::canvasSize());
}

} // namespace

void Screen::setPixelSize(Vec2i pixels) {
    // At least one pixel each way, because the scale is a divisor.
    windowPixels = glm::max(pixels, Vec2i(1));
    fitCanvases();
}

Vec2i Screen::pixelSize() { return windowPixels; }

Vec2 Screen::canvasSize() { return glm::min(Vec2(windowPixels) / pixelsPerUnit(), MaxCanvasSize); }

float Screen::pixelsPerUnit() {
    return Canvas::match() == Canvas::Match::Width ? fitOfEachSide().x : fitOfEachSide().y;
}

// Pixels count down from the top left, world units up from the middle, hence the flipped y.
Vec2 Screen::toWorld(Vec2 pixel) { return (pixel - Vec2(windowPixels) * 0.5f) * Vec2(1, -1) / pixelsPerUnit(); }

Vec2 Screen::toPixel(Vec2 world) { return world * Vec2(1, -1) * pixelsPerUnit() + Vec2(windowPixels) * 0.5f; }

Canvas::Match Canvas::match() {
    if (chosenMatch) return *chosenMatch;
    // The smaller scale keeps both sides in view: 540 by 960 gives 0.72 and about 0.7196, so
    // height is matched.
    return fitOfEachSide().x <= fitOfEachSide().y ? Match::Width : Match::Height;
}

bool Canvas::setMatch(Match side) {
    // Before any choice this is never equal, so even fixing the side already in use returns true.
    if (chosenMatch == side) return false;
    chosenMatch = side;
    fitCanvases();
    return true;
}

std::vector<Node*> Canvas::inDrawOrder() {
    std::vector<Node*> canvases;
    for (Node* root : NodeStore::get().sceneRoots)
        if (root->isShown() && !root->isDestroyed() && root->peek<Canvas>()) canvases.push_back(root);
    // Stable, so canvases of equal order keep the order of the scene's roots.
    std::ranges::stable_sort(canvases, {}, [](const Node* root) { return root->peek<Canvas>()->order; });
    return canvases;
}

void Canvas::onAttach() { owner().setSize(Screen::canvasSize()); }

void Canvas::load(const Element& element) { order = element.integer("order"); }

} // namespace Engine
