#include "GameSim/ui/story/StoryMode.h"

#include "Common/ui/UiSpeak.h"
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
namespace {

constexpr const char* StorySpeechName = "StorySpeech";

/// The layer of what people say while a story plays; it dies with the scene.
NodeRef storySpeech;

/// The restaurant's bubbles stay as they are under the layer, since what shows and hides them goes on during the
/// story: the layer alone fades out and lets touches through.
void showBubbles(bool shown) {
    const NodeRef layer = UiMain::ins().bubble;
    layer->alpha = shown ? 1.0f : 0.0f;
    layer->blocksPointer = shown;
}

/// Speech bubbles follow their speakers through world space, so they may change layers while they are up.
void moveSpeech(const NodeRef& from, const NodeRef& to) {
    for (const NodeRef& child : from->children())
        if (child->tryGet<Common::UiSpeak>()) child->setParent(to, Keep::Local);
}

} // namespace

void enter() {
    UiMain& ui = UiMain::ins();
    ui.border.show(false);
    ui.interactive->setActive(false);
    if (!storySpeech) {
        storySpeech = Node::create(StorySpeechName, ui.root);
        storySpeech->setSiblingIndex(ui.bubble->siblingIndex() + 1);
        moveSpeech(ui.bubble, storySpeech);
    }
    showBubbles(false);
    UiNarrateBlackBorder::appear();
}

void exit() {
    UiNarrateBlackBorder::disappear();
    UiMain& ui = UiMain::ins();
    ui.border.show(true);
    // What the layer holds belongs to the restaurant, not to the story.
    ui.interactive->setActive(true);
    if (storySpeech) {
        moveSpeech(storySpeech, ui.bubble);
        storySpeech->destroy();
        storySpeech = {};
    }
    showBubbles(true);
}

NodeRef speechLayer() { return storySpeech ? storySpeech : UiMain::ins().bubble; }

} // namespace NarrateUiCtrl

} // namespace GameSim
