#include "GameSim/ui/guide/ClickUiFlow.h"

#include "Engine/core/Log.h"
#include "GameSim/ui/UiMain.h"

namespace GameSim {

using namespace Engine;

namespace {

/// The first button at or below the target that is on.
Ref<Button> activeButton(const NodeRef& rt) {
    if (!rt || !rt->isShown()) return nullptr;
    const std::vector<Ref<Button>> buttons = rt->allBelow<Button>();
    return buttons.empty() ? nullptr : buttons.front();
}

template <class Overlay>
Ref<Overlay> underRoot(Ref<Overlay> overlay) {
    overlay->root->setParent(UiMain::ins().root, Keep::Local);
    return overlay;
}

} // namespace

ClickUiFlow& ClickUiFlow::ins() {
    static ClickUiFlow flow;
    return flow;
}

void ClickUiFlow::exe(std::vector<std::string> paths, Action complete) {
    onComplete = std::move(complete);
    pathList = std::move(paths);
    idx = 0;
    ui = underRoot(Common::UiShielding::create());
    ui2 = underRoot(Common::UiShieldingHighlight::create());
    ui2->shieldMin();
    clickGestureAnim = underRoot(Common::UiClickGestureAnim::create());
    exeItem();
}

void ClickUiFlow::exeItem() {
    if (idx >= std::ssize(pathList)) {
        end();
        return;
    }
    const std::string& path = pathList[static_cast<size_t>(idx)];
    const NodeRef rt = UiMain::ins().root->tryFind(path);
    const Ref<Button> btn = activeButton(rt);
    if (!btn) {
        // Left blocked, the player could never leave the tutorial.
        Log::warning("引导路径没有可点击的按钮：{}", path);
        end();
        return;
    }
    guideButton(rt, btn, [this] {
        ++idx;
        exeItem();
    });
}

void ClickUiFlow::guideButton(const NodeRef& rt, const Ref<Button>& btn, Action onClick) {
    clickGestureAnim->root->setActive(false);
    ui->shieldAll();
    ui->root->moveToFront();
    ui2->root->moveToFront();
    sample = rt->worldPosition();
    // The loop's callback is copied for every call, so the count lives outside it.
    auto checks = std::make_shared<int>(0);
    poll = sequence(ui->root)
               .wait(RestCheckSeconds)
               .call([this, rt, checks] {
                   ++*checks;
                   if (!rt) {
                       poll.kill();
                       return;
                   }
                   const Vec3 now = rt->worldPosition();
                   const bool rests = now == sample;
                   sample = now;
                   // A target that is still moving after the last check is lit where it is.
                   if (rests || *checks >= RestChecks) {
                       poll.kill();
                       highlight(rt);
                   }
               })
               .loop(RestChecks);
    auto listener = std::make_shared<int>(0);
    *listener = btn->onClick.add([btn, listener, onClick] {
        btn->onClick.remove(*listener);
        onClick();
    });
}

void ClickUiFlow::highlight(const NodeRef& rt) {
    ui->root->moveToFront();
    ui2->shieldAround2(rt, HighlightSeconds);
    ui2->root->moveToFront();
    after(ui->root, HighlightSeconds, [this, rt] {
        if (!rt) return;
        ui->shieldAround(rt);
        clickGestureAnim->root->setActive(true);
        clickGestureAnim->root->moveToFront();
        clickGestureAnim->show(rt);
    });
}

void ClickUiFlow::end() {
    poll.kill();
    for (const NodeRef& overlay : {ui ? ui->root : NodeRef{}, ui2 ? ui2->root : NodeRef{},
                                   clickGestureAnim ? clickGestureAnim->root : NodeRef{}})
        if (overlay) overlay->destroy();
    ui = nullptr;
    ui2 = nullptr;
    clickGestureAnim = nullptr;
    if (const Action complete = onComplete) complete();
}

} // namespace GameSim
