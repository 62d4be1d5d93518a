/*
 * Creates the booster tray hidden, then plays its show and calls back at two moments of it, when
 * the load drops and when the tray has gone.
 */
#include "GameMt/Ui/UiBooster.h"

#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/ResMgr.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/piece/EntityAnim.h"

namespace GameMt::Ui {

using namespace Engine;

namespace {
constexpr const char* ShowClip = "Show";
}

Ref<UiBooster> UiBooster::create() {
    const NodeRef prefab = ResMgr::getGo(TemplatePath);
    if (!prefab) return nullptr;
    const NodeRef copy = prefab->copy(UiMain::ins().popup.root);
    Ref<UiBooster> panel = copy->add<UiBooster>();
    panel->init(copy);
    return panel;
}

void UiBooster::init(const NodeRef& node) {
    root = node;
    root->setActive(false);
    horizontal = root->find("Main/Horizontal");
    // May be null; the two callbacks are timed apart from the animation and still come.
    animator = root->tryGet<Animator>();
}

void UiBooster::show() {
    root->setActive(true);
    if (animator) animator->play(ShowClip);
    const Ref<UiBooster> self(this);
    const NodeRef& board = MapNode::ins().root;
    // At 60 frames a second, frame 50 falls about 0.83 seconds in and frame 201 at 3.35.
    after(board, AnimHelper::calcTiming(DropFrame, 1, FrameRate), [self] {
        if (self) notify(self->onDrop);
    });
    Sound::ins().carriedAppear();
    after(board, AnimHelper::calcTiming(EndFrame, 1, FrameRate), [self] {
        if (self) notify(self->onCompleteShow);
    });
}

} // namespace GameMt::Ui
