#include "GameSim/ui/story/StoryMode.h"

#include "Engine/scene/Templates.h"
#include "GameSim/ui/UiMain.h"

namespace GameSim {

using namespace Engine;

Ref<UiNarrateBlackBorder> UiNarrateBlackBorder::create() {
    return Templates::instantiate(TemplatePath)->add<UiNarrateBlackBorder>();
}

void UiNarrateBlackBorder::onAttach() {
    root = node();
    btnSkip = root->get<Button>("btnSkip");
}

void UiNarrateBlackBorder::appear() {
    if (!ins) {
        ins = create();
        ins->root->setParent(UiMain::ins().root, Keep::Local);
    }
    ins->root->moveToFront();
    ins->show();
    ins->btnSkip->node()->setActive(false);
}

void UiNarrateBlackBorder::disappear() {
    if (!ins) return;
    ins->hide();
    ins = nullptr;
}

void UiNarrateBlackBorder::show() const {
    root->setActive(true);
    killTweens(root);
    root->alpha = 0;
    fadeTo(root, 1, FadeSeconds).target(root);
}

void UiNarrateBlackBorder::hide() const {
    killTweens(root);
    const NodeRef bars = root;
    fadeTo(root, 0, FadeSeconds).target(root).onComplete([bars] { bars->destroy(); });
}

namespace NarrateUiCtrl {

void enter() {
    UiMain& ui = UiMain::ins();
    ui.border.show(false);
    ui.interactive->setActive(false);
    UiNarrateBlackBorder::appear();
}

void exit() {
    UiNarrateBlackBorder::disappear();
    UiMain& ui = UiMain::ins();
    ui.border.show(true);
    // What the layer holds belongs to the restaurant, not to the story.
    ui.interactive->setActive(true);
}

} // namespace NarrateUiCtrl

} // namespace GameSim
