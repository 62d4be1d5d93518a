/*
 * Keeps the mask in UiHighLight and the list of lifted nodes in UiHighLightCtrl, which reaches the
 * mask through the current HUD. Lifting records a node's parent and sibling index, then moves it
 * under the highlight root; recovering replays that list backwards and empties it. The list is
 * shared by everyone who lifts nodes, so one recover() ends the highlight for them all.
 */
#include "GameMt/Ui/UiHighLight.h"

#include <algorithm>

#include "GameMt/view/UiMain.h"

namespace GameMt::Ui {

namespace {

Engine::Keep keepOf(bool worldPosStay) { return worldPosStay ? Engine::Keep::World : Engine::Keep::Local; }

} // namespace

void UiHighLight::init(const Engine::NodeRef& node) {
    root = node->find("HighLight");
    root->setActive(false);
    const Engine::NodeRef maskNode = root->find("mask");
    mask = maskNode->get<Engine::Image>();
    maskNode->setActive(false);
    // Saved before the alpha is zeroed, as it is the value that show() and the fade-in return to.
    maskAlpha = mask->color.a;
    mask->color.a = 0;
}

void UiHighLight::show(bool v) {
    root->setActive(v);
    mask->node()->setActive(v);
    mask->color.a = maskAlpha;
}

Engine::Tween UiHighLight::showFade(bool v) {
    if (!v) {
        // By handle: a restart may replace the HUD, and this with it, while the fade runs.
        return Engine::fadeTo(mask, 0.0f, FadeSeconds).onComplete([layer = root, maskNode = mask->node()] {
            if (layer) layer->setActive(false);
            if (maskNode) maskNode->setActive(false);
        });
    }
    root->setActive(true);
    mask->node()->setActive(true);
    // A fade-out still running would otherwise pull against the new fade.
    Engine::killTweens(mask);
    mask->color.a = 0;
    return Engine::fadeTo(mask, maskAlpha, FadeSeconds);
}

UiHighLightCtrl& UiHighLightCtrl::ins() {
    static UiHighLightCtrl ctrl;
    return ctrl;
}

void UiHighLightCtrl::add(const Engine::NodeRef& trans, bool worldPosStay) {
    if (!trans) return;
    // A second record would name the highlight root as the old parent, and the node's real place
    // would be lost.
    if (std::ranges::any_of(saveItems, [&](const auto& saved) { return saved.first == trans; })) return;
    saveItems.push_back({trans, {trans->parent(), trans->siblingIndex(), worldPosStay}});
    trans->setParent(UiMain::ins().highLight.root, keepOf(worldPosStay));
}

void UiHighLightCtrl::exe(const std::vector<Engine::NodeRef>& list) {
    show(true);
    for (const Engine::NodeRef& node : list) add(node, true);
}

void UiHighLightCtrl::show(bool v) { UiMain::ins().highLight.show(v); }

Engine::Tween UiHighLightCtrl::showFade(bool v) { return UiMain::ins().highLight.showFade(v); }

// Take siblings A, B, C with A lifted, then B: both were saved with index 0. Putting B back first
// and then A gives A, B, C again; the other order would give B, A, C.
void UiHighLightCtrl::recover() {
    show(false);
    // Each index was taken with the siblings lifted before it already gone, so the last lifted goes back first.
    for (auto it = saveItems.rbegin(); it != saveItems.rend(); ++it) {
        const auto& [node, saved] = *it;
        if (!node || !saved.parent) continue;
        node->setParent(saved.parent, keepOf(saved.worldPosStay));
        node->setSiblingIndex(saved.siblingIndex);
    }
    saveItems.clear();
}

void UiHighLightCtrl::hideMaskAndRecover() {
    showFade(false).onComplete([this] { recover(); });
}

} // namespace GameMt::Ui
