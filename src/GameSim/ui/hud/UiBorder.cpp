/*
 * Wires the HUD by walking the nodes below "Border" and looking each name up in a table of small
 * set-up functions. Most buttons open a popup over the restaurant, and some first ask
 * FuncEnabledCheck whether their feature is open. The shop, menu, staff and task buttons also
 * carry a hint, which tests on a timer whether its dot should show. Taps read the game's state
 * when they happen, so the wiring is done once and need not follow the player's progress.
 */
#include "GameSim/ui/hud/UiBorder.h"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "Common/account/Account.h"
#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/services/Tracking.h"
#include "Common/ui/UiLottery.h"
#include "Common/ui/UiSettings.h"
#include "GameSim/management/building/Building.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/kitchen/Dishes.h"
#include "GameSim/management/progress/FuncEnabled.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Hiring.h"
#include "GameSim/management/tasks/TaskState.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/boost/UiBoosts.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/ui/handbook/UiHandbook.h"
#include "GameSim/ui/hud/LevelEntry.h"
#include "GameSim/ui/menu/UiFoodList.h"
#include "GameSim/ui/shop/UiBuildList.h"
#include "GameSim/ui/sign/UiSign.h"
#include "GameSim/ui/staff/UiEmployee.h"
#include "GameSim/ui/tasks/UiTask.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Home/UiHelp.h"
#include "Home/gift/UiGift.h"
#include "Ox/text/LangSwitching.h"
#include "Ox/ui/FirstButton.h"
#include "Ox/util/Hierarchy.h"

namespace GameSim {
namespace {

constexpr float HintRefreshSeconds = 3;

/// Popups keep their own layout: they are placed in the interface root, not where they were.
template <class Popup>
void showOverRestaurant(const Ref<Popup>& popup, std::string_view event) {
    // The parent is set before the popup is shown, so that it appears in its final place.
    popup->root->setParent(UiMain::ins().root, Keep::Local);
    popup->show();
    Common::Tracking::ins().ev(event);
}

void openSettings() {
    Ref<Common::UiSettings> settings = Common::UiSettings::create();
    // The popup lies over a restaurant that is already built, so a change of language has to be
    // applied to the whole interface root.
    settings->langSwitching.onChanged = [] { Ox::LangSwitching::exe(UiMain::ins().root); };
    showOverRestaurant(settings, "Home_btnSettings_onClick");
}

void openSign() { showOverRestaurant(UiSign::create(), "Home_UiBottom_btnSign_onClick"); }

void openLottery() {
    if (FuncEnabledCheck::exe("Lottery"))
        showOverRestaurant(Common::UiLottery::create(), "Home_UiBottom_btnLottery_onClick");
}

void openHelp() { showOverRestaurant(Home::UiHelp::create(), "Home_btnHelp_onClick"); }

} // namespace

// The dot must be set before the first refresh, which switches it. Every call starts another
// timer, so a hint is initialised once.
void UiBtnHint::init(NodeRef dot) {
    root = std::move(dot);
    root->setActive(false);
    refresh();
    startAutoRefresh();
}

void UiBtnHint::refresh() const { root->setActive(test()); }

void UiBtnHint::startAutoRefresh() const {
    // The timer belongs to the world's root and not to the dot, which is hidden whenever the test
    // fails. It captures `this`, so the hint has to stay at the same address for as long as the
    // timer runs.
    every(WorldNode::ins().root, HintRefreshSeconds, [this] { refresh(); });
}

bool UiBuildBtnHint::test() const { return BuildConditionTest::test(); }

// A feature still shut by its main task offers nothing: its button answers only with the task that opens it.
bool UiFoodBtnHint::test() const {
    if (!FuncEnabledCheck::test("Menu")) return false;
    for (const std::string& id : FoodOrder::exe()) {
        const FoodState::Ret state = FoodState::get(id);
        // One dish that is in the Empty state and passes its conditions is enough, and the search
        // ends there.
        if (state.type == FoodState::Ret::Type::Empty && FoodConditionTest::testBase(state)) return true;
    }
    return false;
}

bool UiEmployeeBtnHint::test() const {
    // Uses `test`, as this runs every few seconds without a tap; the button's own handler uses
    // `exe`.
    if (!FuncEnabledCheck::test("Employee")) return false;
    for (const CfgEmployee::Item& item : CfgEmployee::data) {
        // Rows without a role, or with another method than Hired, are passed over before the state
        // is looked up by role id.
        if (item.roleId.empty() || item.method != CfgEmployee::Item::Method::Hired) continue;
        const RoleGradeState state = RoleGradeState::get(item.roleId);
        if (state.type == RoleGradeState::Type::Empty && EmployeeConditionTest::test(state)) return true;
    }
    return false;
}

bool UiTaskBtnHint::test() const { return TaskHint::test(); }

void UiBtnTask::init(NodeRef trans) {
    root = std::move(trans);
    Ox::firstButton(root)->onClick.add([] { UiTask::createAndShow(); });
    hint.init(root->search("Hint"));
}

void UiBtnGame::init(NodeRef trans) {
    root = std::move(trans);
    Ox::firstButton(root)->onClick.add(onClick);
    badge = root->search("Level");
    levelIdx = badge->search("LevelIdx")->get<Text>();
    // Needs the badge and its text, both bound just above.
    refresh();
}

void UiBtnGame::refresh() const {
    // Past the last level the index names a level that does not exist: the badge goes rather than read one past the
    // end.
    const int idx = Common::Account::ins().progress.linear1.idx;
    levelIdx->setText(idx);
    // The badge still shows at levelMax itself and goes at levelMax + 1.
    badge->setActive(idx <= UiBubbleMatchThree::levelMax);
}

// Reads the index at the tap, so the right level opens even if the badge has not been refreshed
// since. Past the last level the button still answers, with the dialog from LevelEntry.
void UiBtnGame::onClick() { LevelEntry::open(Common::Account::ins().progress.linear1.idx, LevelEntry::Award::Coins); }

void UiBorder::init(const NodeRef& trans) {
    root = trans->find("Border");
    Common::ButtonClickSoundSetter::add(root);
    // The keys are node names in the HUD, so renaming a node there leaves it unwired without an
    // error. The table can be local because its functions run before init returns; those that
    // capture `this` fill members of the border.
    const std::unordered_map<std::string_view, std::function<void(const NodeRef&)>> wiring{
        {"btnArticle",
         [this](const NodeRef& node) {
             btnArticle = Ox::firstButton(node);
             btnArticle->onClick.add([] { UiBuildList::createAndShowIns(); });
             buildHint.init(node->search("Hint"));
         }},
        {"btnMenu",
         [this](const NodeRef& node) {
             Ox::firstButton(node)->onClick.add([] {
                 // The check is made at each tap, so the button starts to work as soon as the
                 // feature opens.
                 if (FuncEnabledCheck::exe("Menu")) UiFoodList::createAndShowIns();
             });
             foodHint.init(node->search("Hint"));
         }},
        {"btnEmployee",
         [this](const NodeRef& node) {
             Ox::firstButton(node)->onClick.add([] {
                 if (FuncEnabledCheck::exe("Employee")) UiEmployee::createAndShow();
             });
             employeeHint.init(node->search("Hint"));
         }},
        {"btnHandbook",
         [](const NodeRef& node) { Ox::firstButton(node)->onClick.add([] { UiHandbook::createAndShow(); }); }},
        {"btnTask", [this](const NodeRef& node) { btnTask.init(node); }},
        {"btnSign", [](const NodeRef& node) { Ox::firstButton(node)->onClick.add(openSign); }},
        {"btnPublicity",
         [](const NodeRef& node) { Ox::firstButton(node)->onClick.add([] { UiPublicity::createAndShow(); }); }},
        {"btnLottery", [](const NodeRef& node) { Ox::firstButton(node)->onClick.add(openLottery); }},
        {"btnGift", [](const NodeRef& node) { node->add<Home::UiGift>()->init(node); }},
        {"btnSettings", [](const NodeRef& node) { Ox::firstButton(node)->onClick.add(openSettings); }},
        {"btnHelp", [](const NodeRef& node) { Ox::firstButton(node)->onClick.add(openHelp); }},
        {"btnMatchThree", [this](const NodeRef& node) { btnGame.init(node); }},
        {"StoreGrade", [this](const NodeRef& node) { storeGrade.init(node); }},
        {"Money", [this](const NodeRef& node) { money.init(node); }},
        {"Money2", [this](const NodeRef& node) { money2.init(node); }},
    };
    Ox::Traversal::TraverseDfs(root, [&](const NodeRef& node) {
        // A node whose name is not in the table is skipped, and the walk visits the nested ones as
        // well, so a button may sit at any depth.
        if (auto wire = wiring.find(node->name); wire != wiring.end()) wire->second(node);
    });
}

} // namespace GameSim
