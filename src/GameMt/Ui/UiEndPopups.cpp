/*
 * Runs the popups around a level that is not won. The loss and the offer of moves lead back to
 * each other when closed, so the player gets out of that pair by gaining moves, restarting or
 * exiting. Restarts from the loss and from the quit both go through `LevelRestart::open`, and both
 * exits pay through `LeaveCost::pay`. Button handlers hold a reference to their popup and test it
 * before use.
 */
#include "GameMt/Ui/UiEndPopups.h"

#include <algorithm>

#include "Common/account/Account.h"
#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/scene/SceneChange.h"
#include "Common/services/Ad.h"
#include "Common/services/Tracking.h"
#include "Common/time/MuscleRecovery.h"
#include "Common/ui/Dialogs.h"
#include "GameMt/Ui/enter/UiEnterLevel.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/view/ResMgr.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/level/Uninit.h"
#include "Ox/text/StringTable.h"

namespace GameMt::Ui {

namespace {

// `Popup` has to offer `TemplatePath`, `init` and a `popup` member. `init` comes before `Show`
// because it hides the root and binds the `popup` that `Show` works on.
template <class Popup>
Engine::Ref<Popup> make() {
    const Engine::NodeRef node = ResMgr::getGo(Popup::TemplatePath)->copy(UiMain::ins().popup.root);
    Engine::Ref<Popup> popup = node->add<Popup>();
    popup->init(node);
    popup->popup.Show();
    return popup;
}

/// A tap beside the popup does nothing.
void ignoreMask(const Ox::UiPopup& popup) {
    if (popup.Mask.btn) popup.Mask.btn->onClick.clear();
}

void track(std::string_view action, std::string_view event) { Common::Tracking::ins().ev("Mt_Ui", action, event); }

constexpr const char* LevelScene = "Game";

} // namespace

Engine::Ref<UiEnterLevel> LevelRestart::open() {
    // No change of scene is under way while the level is up: a scene named after the start's tap is its acceptance.
    Common::SceneChange::id.clear();
    Engine::Ref<UiEnterLevel> enter = UiEnterLevel::create();
    enter->root->setParent(UiMain::ins().popup.root, Engine::Keep::Local);
    enter->show();
    enter->refresh();
    // Relies on the start's own handler having run first. An accepted start has by then named
    // "Game", so the level is released; after a refusal the id is still empty and the level stays.
    enter->btnEnter->onClick.add([] {
        if (Common::SceneChange::id == LevelScene) Uninit::exe();
    });
    return enter;
}

void LeaveCost::pay() {
    Common::CurrentMax& muscle = Common::Account::ins().muscle;
    // With 3 stamina left 2 remain; with none, the clamp keeps it at 0 and leaving is still
    // possible.
    muscle.current = std::max(0, muscle.current - 1);
    Common::AccountPersist::save();
    Common::MuscleRecovery::ins().exe();
}

Engine::Ref<UiAddSteps> UiAddSteps::createAndShow() { return make<UiAddSteps>(); }

void UiAddSteps::init(const Engine::NodeRef& node) {
    root = node;
    Common::ButtonClickSoundSetter::add(root);
    root->setActive(false);
    popup.Init(root).setDestroyIfClose();
    // Comes after `Init`, since it clears the handlers of the mask that `popup` holds.
    ignoreMask(popup);
    btnClose = root->get<Engine::Button>("btnClose");
    btnClose->onClick.add([] {
        UiLose::createAndShow();
        track("UiAddSteps", "btnClick_Close");
    });
    money.init(root->find("Money"));
    const Engine::Ref<UiAddSteps> self(this);
    root->find("BtnList/btnOK")->onClick([self] {
        if (self) self->onClick_OK();
    });
    root->find("BtnList/btnAdd")->onClick([self] {
        if (self) self->onClick_Ad();
    });
}

void UiAddSteps::show(bool v) {
    if (v)
        popup.Show();
    else
        popup.Close();
    track("UiAddSteps", "Show");
}

void UiAddSteps::onClick_OK() {
    Common::Account& account = Common::Account::ins();
    // Exactly 900 coins are enough and leave 0; 899 bring up the message. That branch returns
    // before the offer is closed, so it is still there behind the dialog.
    if (account.money - Price < 0) {
        const Engine::Ref<Common::UiDialog> box = Common::UiDialog::createAndShow();
        box->root->setParent(UiMain::ins().popup.root, Engine::Keep::Local);
        box->btnClose->node()->setActive(false);
        box->text->setText(Ox::StringTable::get("MoneyNotEnough"));
        box->text->align = Engine::Text::Align::Center;
        return;
    }
    // The coins are taken and saved before the moves are given.
    account.money -= Price;
    Common::AccountPersist::save();
    show(false);
    Flow::ins().addSteps(Moves);
    track("UiAddSteps", "btnClick_OK");
}

void UiAddSteps::onClick_Ad() {
    // The video ends seconds later; the offer may be gone by then, and then it pays nothing.
    Common::Ad::ins().showVideo([self = Engine::Ref<UiAddSteps>(this)] {
        if (!self || self->node()->isDestroyed()) return;
        self->popup.Close();
        // Only the video uses up this allowance; moves bought with coins leave it alone.
        --Flow::ins().addStepsLimit;
        Flow::ins().addSteps(Moves);
    });
}

Engine::Ref<UiLose> UiLose::createAndShow() { return make<UiLose>(); }

void UiLose::init(const Engine::NodeRef& node) {
    root = node;
    root->setActive(false);
    Common::ButtonClickSoundSetter::add(root);
    popup.Init(root).setDestroyIfClose();
    // Clears what the close button carried so far, before the handler below is added;
    // `onClick_Close` closes the popup itself.
    if (popup.ButtonClose) popup.ButtonClose->onClick.clear();
    ignoreMask(popup);
    btnClose = root->get<Engine::Button>("btnClose");
    const Engine::Ref<UiLose> self(this);
    btnClose->onClick.add([self] {
        if (self) self->onClick_Close();
    });
    root->find("BtnList/btnExit")->onClick([self] {
        if (self) self->onClick_Exit();
    });
    root->find("BtnList/btnRestart")->onClick([self] {
        if (self) self->onClick_Restart();
    });
}

void UiLose::show() {
    popup.Show();
    track("UiLose", "Show");
}

// Returns to the offer in a fresh popup, as this one is destroyed on closing.
void UiLose::onClick_Close() {
    popup.Close();
    UiAddSteps::createAndShow();
    track("UiLose", "btnClick_Close");
}

void UiLose::onClick_Exit() {
    Common::SceneChange::exe(Param::ins().sceneId);
    track("UiLose", "btnClick_Exit");
    LeaveCost::pay();
}

// This popup closes first, so putting the restart aside has to create a new loss popup; otherwise
// the player would be left on a lost level with nothing to choose.
void UiLose::onClick_Restart() {
    popup.Close();
    const Engine::Ref<UiEnterLevel> enter = LevelRestart::open();
    // Put aside, by its cross or by a tap beside it, the restart leaves the player where the loss did.
    const auto backToTheLoss = [] { UiLose::createAndShow(); };
    if (enter->popup.ButtonClose) enter->popup.ButtonClose->onClick.add(backToTheLoss);
    if (enter->popup.Mask.btn) enter->popup.Mask.btn->onClick.add(backToTheLoss);
    track("UiLose", "btnClick_Restart");
}

Engine::Ref<UiQuit> UiQuit::createAndShow() {
    Engine::Ref<UiQuit> quit = make<UiQuit>();
    track("UiQuit", "Show");
    return quit;
}

void UiQuit::init(const Engine::NodeRef& node) {
    root = node;
    root->setActive(false);
    popup.Init(root).setDestroyIfClose();
    Common::ButtonClickSoundSetter::add(root);
    const Engine::Ref<UiQuit> self(this);
    root->find("BtnList/btnOK")->onClick([self] {
        if (self) self->onClick_Quit();
    });
    root->find("BtnList/btnRestart")->onClick([self] {
        if (self) self->onClick_Restart();
    });
}

void UiQuit::show() { popup.Show(); }

void UiQuit::onClick_Quit() {
    track("UiQuit", "btnClick_OK");
    // Set before the change of scene is asked for, so the result is in place by the time the
    // calling scene starts.
    GameRet::ins().ret = GameRetType::Exit;
    Common::SceneChange::exe(Param::ins().sceneId);
    LeaveCost::pay();
}

// Unlike the restart after a loss, this adds no handlers for putting the popup aside: the level is
// still being played, and closing simply uncovers it.
void UiQuit::onClick_Restart() {
    popup.Close();
    LevelRestart::open();
    track("UiQuit", "btnClick_Restart");
}

} // namespace GameMt::Ui
