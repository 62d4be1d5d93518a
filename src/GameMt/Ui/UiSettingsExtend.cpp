/*
 * Opens and closes the level's settings panel, whose children slide out from the settings button
 * one after another and fold back into it. Opening lifts the whole settings node above the
 * highlight mask, and closing returns it once the mask has faded. The settings button is disabled
 * while a fade runs, and its state changes at the start of the move, not at the end. Button
 * handlers look the settings up through the HUD at click time, and the fade callbacks hold handles
 * in place of this object.
 */
#include "GameMt/Ui/UiSettingsExtend.h"

#include "Common/services/Tracking.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Layout.h"
#include "GameMt/Ui/UiEndPopups.h"
#include "GameMt/Ui/UiHighLight.h"
#include "GameMt/view/UiMain.h"

namespace GameMt::Ui {

namespace {

void track(std::string_view event) { Common::Tracking::ins().ev("Mt_Ui", "UiSettings", event); }

/// The settings of the HUD of the moment: a restart replaces the HUD while this scene is still up.
UiSettingsExtend& settings() { return UiMain::ins().settings; }

/// `done` once the mask's fade has run, or at once when there is no mask to fade.
void afterFade(bool in, Engine::Action done) {
    const Engine::Tween fade = UiHighLightCtrl::ins().showFade(in);
    // Both paths must run `done`, since it is what enables the settings button again.
    if (fade.isRunning())
        fade.onComplete(std::move(done));
    else
        done();
}

} // namespace

void AnimExtend::init(const Engine::NodeRef& node) {
    // An active layout would pull the children back to their slots while they slide.
    if (const auto layout = node->tryGet<Engine::Layout>()) layout->enabled = false;
    root = node;
    posList.clear();
    for (const Engine::NodeRef& child : root->children()) {
        // Taken while the children stand in their unfolded places, which show() later slides them
        // to.
        posList.push_back(child->position());
        child->setActive(false);
    }
}

// All children start at the button's place, and child i sets off after i staggers: of three, the
// first goes at once, the second after one and the third after two. Children beyond the saved
// positions are left out.
void AnimExtend::show() {
    const std::vector<Engine::NodeRef> children = root->children();
    for (const Engine::NodeRef& child : children) child->setPosition(origPos);
    Engine::Sequence unfold = Engine::sequence(root);
    for (size_t i = 0; i < children.size() && i < posList.size(); ++i) {
        if (i > 0) unfold = unfold.wait(StaggerSeconds);
        unfold = unfold.call([child = children[i], to = posList[i]] {
            if (!child) return;
            child->setActive(true);
            Engine::moveTo(child, to, SlideSeconds);
        });
    }
}

void AnimExtend::hide() {
    const std::vector<Engine::NodeRef> children = root->children();
    Engine::Sequence fold = Engine::sequence(root);
    // Runs from the last child to the first, so three children fold as 2, 1, 0. The test comes
    // before the decrement, which lets the unsigned index stop at 0. The last child has no wait
    // before it.
    for (size_t i = children.size(); i-- > 0;) {
        if (i + 1 < children.size()) fold = fold.wait(StaggerSeconds);
        fold = fold.call([child = children[i], to = origPos] {
            if (!child) return;
            Engine::moveTo(child, to, SlideSeconds).onComplete([child] {
                // Hidden only after its slide has ended, or the fold would not be seen.
                if (child) child->setActive(false);
            });
        });
    }
}

void UiSettingsExtendPanel::init(const Engine::NodeRef& node) {
    root = node->find("SettingsPanel");
    root->setActive(true);
    root->find("btnExit")->onClick([] {
        // Takes the mask off and returns the lifted nodes at once, so the quit popup does not open
        // under a mask still waiting for the fade in close().
        UiHighLightCtrl::ins().recover();
        settings().close();
        UiQuit::createAndShow();
        track("BtnClickQuit");
    });
    music.init(root);
    music.music.OnChange.add([](bool on) { track(on ? "BtnClick_MusicEnabled" : "BtnClick_MusicDisabled"); });
    sound.init(root);
    sound.sound.OnChange.add([](bool on) { track(on ? "BtnClickSound_Enabled" : "BtnClickSound_Disabled"); });
    animExtend.init(root);
    const Engine::NodeRef button = node->find("btnSettings");
    // Children are moved by local position, so the button's world place is converted into the
    // panel's space.
    animExtend.origPos = root->toLocal(button->worldPosition());
}

void UiSettingsExtend::init(const Engine::NodeRef& node) {
    root = node->find("Settings");
    btnClose = root->get<Engine::Button>("btnClose");
    btnClose->node()->setActive(false);
    btnClose->onClick.add([] { settings().close(); });
    btnSettings = root->get<Engine::Button>("btnSettings");
    btnSettings->onClick.add([] { settings().onClick(); });
    settingsPanel.init(root);
}

void UiSettingsExtend::onClick() {
    if (state == 1)
        close();
    else
        show();
}

void UiSettingsExtend::show() {
    state = 1;
    settingsPanel.animExtend.show();
    btnSettings->interactable = false;
    btnClose->node()->setActive(true);
    // Lifting the root brings the panel and both buttons above the mask together. If it is still
    // lifted from before, add() leaves it alone.
    UiHighLightCtrl::ins().add(root, true);
    afterFade(true, [button = btnSettings] {
        if (button) button->interactable = true;
    });
    track("Show");
}

void UiSettingsExtend::close() {
    state = 0;
    settingsPanel.animExtend.hide();
    btnSettings->interactable = false;
    btnClose->node()->setActive(false);
    afterFade(false, [button = btnSettings, close = btnClose] {
        // Waits for the fade, since an earlier return would drop the folding panel beneath the
        // mask. It puts back every lifted node, not just the settings.
        UiHighLightCtrl::ins().recover();
        if (button) button->interactable = true;
        if (close) close->node()->setActive(false);
    });
    track("Close");
}

} // namespace GameMt::Ui
