/*
 * Builds the world map's developer overlay and wires its buttons by name to the account, the level
 * popup, conversations and countdowns. Control runs from checkCreate() through the overlay's
 * init() to the panel's, where one function for each section finds its part of the template and
 * binds handlers. The handlers do their work when pressed, on shared singletons, so they see the
 * state of that moment. Some save the account or refresh the display, while others change a value
 * in memory and leave it at that.
 */
#include "debug/worldmap/UiDebug.h"

#include "debug/panels/DebugPanel.h"

#include "Home/section/LevelNode.h"
#include "Home/ui/UiMain.h"

#include "Common/config/CfgGeneral.h"
#include "Common/dialogue/Dialogue.h"
#include "Common/time/Countdown.h"
#include "GameMt/rules/Param.h"

#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/scene/Templates.h"

namespace Home {

using namespace Engine;
using Bistro::Debug::field;
using Bistro::Debug::onClick;
using Bistro::Debug::section;

namespace {

void refreshMoney() { UiMain::ins().border.money.refresh(); }

// An id that levelId() refused arrives here empty, and the popup stays closed. Param takes the id
// before the popup is shown, because show() and refresh() are given none.
void enterLevel(const std::optional<std::string>& id) {
    if (!id) return;
    GameMt::Param::ins().id = *id;
    const Ref<GameMt::UiEnterLevel>& popup = UiMain::ins().popup.enterLevel;
    popup->show();
    popup->refresh();
}

// Started before it is saved, so that the saved state is that of a running window.
void startAndSave(Common::CountdownPersistent& countdown) {
    countdown.start();
    countdown.save();
}

} // namespace

void UiDebug::checkCreate() {
    if (!Common::CfgGeneral::ins().isShowDebugBtn) return;
    const NodeRef node = Templates::instantiate(Template);
    const Ref<UiDebug> overlay = node->add<UiDebug>();
    overlay->init(node);
    // The parent comes before the sibling index, which counts places among that parent's children.
    node->setParent(UiMain::ins().root, Keep::Local);
    // Under the popup layer, so that the popups and conversations that its buttons open stand over it.
    node->setSiblingIndex(UiMain::ins().popup.root->siblingIndex());
    // Left to the end, so that it never names an overlay that is still being built. With the debug
    // switch off the function returns early and `ins` keeps what it held.
    ins = overlay;
}

void UiDebug::init(const NodeRef& node) {
    root = node;
    // The panel finds its own root in init(), so this must run before bindOverlay() is given that
    // root.
    panel.init(root);
    Bistro::Debug::bindOverlay(root, panel.root);
}

void UiDebugPanel::init(const NodeRef& node) {
    root = node->find("Debug");
    root->setActive(false);
    // A pointer to the singleton and not a copy, so giveStars() works on the account as it is at
    // the press.
    starAccount = &Common::Account::ins();
    level();
    account();
    worldMapMove.init(root);
    star();
    login();
    account2();
    dialogue();
    temp();
    ad();
}

// The prefix is put in front unchecked, so it must come from code: the test prefix itself contains
// ".." and slashes. With that prefix "abc" becomes "../level_test/abc", while "", "a/b" and "a..b"
// give nullopt.
std::optional<std::string> UiDebugPanel::levelId(const std::string& typed, const std::string& prefix) {
    // What is typed names a file: it must not climb out of the level folders or into another folder.
    if (typed.empty() || typed.find_first_of("/\\") != std::string::npos || typed.find("..") != std::string::npos) {
        Log::warning("关卡名 \"{}\" 不能是空的，也不能含有路径", typed);
        return std::nullopt;
    }
    return prefix + typed;
}

// Defined here and not in the header, so other source files cannot instantiate it. Its two uses
// are in star().
template <class Stars>
void UiDebugPanel::giveStars(Stars stars) {
    // With idx at 4, levels 1, 2 and 3 get stars, replacing earlier results, and level 4 is left
    // alone. With idx at 1 the loop writes nothing.
    Common::GameProgress::Linear& progress = starAccount->progress.linear1;
    // Levels count from 1, and the progress names the next one to play.
    for (int level = 1; level < progress.idx; ++level) progress.passResults[level] = {.star = stars(level)};
    Common::AccountPersist::save();
    LevelNodeUpdate::update();
}

void UiDebugPanel::level() {
    const NodeRef part = section(root, "Level");
    // The handlers hold the fields and not their text, so what counts is what is typed when the
    // button is pressed.
    const Ref<InputField> typed = field(part, "InputField");
    const Ref<InputField> typedTest = field(part, "InputField2");
    onClick(part, "btnEnterLevel", [typed] { enterLevel(levelId(typed->text())); });
    onClick(part, "btnEnterLevel2", [typedTest] { enterLevel(levelId(typedTest->text(), TestLevelPrefix)); });
    onClick(part, "btnHideDebug", [] {
        // The switch lives in the shared configuration, so checkCreate() makes no further overlay
        // and the walk map stops painting as well. The overlay at hand is hidden, not destroyed.
        Common::CfgGeneral::ins().isShowDebugBtn = false;
        if (UiDebug::ins) UiDebug::ins->root->setActive(false);
    });
}

void UiDebugPanel::account() {
    const NodeRef part = section(root, "Account");
    onClick(part, "btnMoneyAdd", [] {
        Common::Account::ins().money += MoneyStep;
        refreshMoney();
    });
    onClick(part, "btnMoneySub", [] {
        int& money = Common::Account::ins().money;
        // Never below zero: 1500 goes to 500, and the next press to 0.
        money = std::max(money - MoneyStep, 0);
        refreshMoney();
    });
    onClick(part, "btnMoneyZero", [] {
        Common::Account::ins().money = 0;
        refreshMoney();
    });
    const Ref<InputField> levelIdx = field(part, "CurrentLevelIdx/InputField");
    onClick(part, "CurrentLevelIdx/Button", [levelIdx] {
        const std::optional<int> idx = Bistro::Debug::wholeNumber(levelIdx);
        // Text that is not a whole number leaves the progress as it was and saves nothing.
        if (!idx) return;
        Common::Account::ins().progress.linear1.idx = *idx;
        Common::AccountPersist::save();
        LevelNodeUpdate::update();
    });
}

void UiDebugPanel::star() {
    const NodeRef part = section(root, "Star");
    onClick(part, "btn1", [this] { giveStars([](int) { return AllStars; }); });
    // giveStars() calls the lambda once for each level, so every level draws its own number.
    onClick(part, "btn2", [this] { giveStars([](int) { return Random::global().range(0, AllStars + 1); }); });
}

void UiDebugPanel::login() {
    // Accounts live on the device alone: there is nobody to log out from.
    onClick(section(root, "Login"), "btnLogout", [] {});
}

void UiDebugPanel::account2() {
    const NodeRef part = section(root, "Account2");
    onClick(part, "btnUnlimitedCarred_BombH", [] { startAndSave(Common::UnlimitedCarred_BombH::ins()); });
    onClick(part, "btnUnlimitedCarred_BombArea", [] { startAndSave(Common::UnlimitedCarred_BombArea::ins()); });
    onClick(part, "btnUnlimitedCarred_Rainbow", [] { startAndSave(Common::UnlimitedCarred_Rainbow::ins()); });
    onClick(part, "btnUnlimitedMuscle", [] {
        Common::CountdownPersistent& window = UnlimitedMuscle::ins();
        // Set before the start, so that the window opens with this length. The three booster
        // windows above start with the length they already have.
        window.countdown.len = UnlimitedMuscleSeconds;
        startAndSave(window);
    });
    onClick(part, "btnMuscleZero", [] { Common::Account::ins().muscle.current = 0; });
    // Not held to the maximum, so a press at 5 of 5 gives 6.
    onClick(part, "btnMuscleAdd", [] { ++Common::Account::ins().muscle.current; });
}

void UiDebugPanel::dialogue() {
    const NodeRef part = section(root, "Dialogue");
    const Ref<InputField> groupId = field(part, "GroupId");
    onClick(part, "btn1", [groupId] {
        const std::string id = groupId->text();
        // An id that knowsDialogue() turns down never reaches the player of conversations.
        if (Bistro::Debug::knowsDialogue(id)) Dialogue::exe(id);
    });
}

void UiDebugPanel::temp() {
    const NodeRef part = section(root, "Temp");
    onClick(part, "btnGiftCdStop", [] { GiftLimit::ins().countdown.len = 0; });
    Bistro::Debug::wireServerTrials(part);
}

void UiDebugPanel::ad() { Bistro::Debug::wireAdvert(section(root, "Ad")); }

} // namespace Home
