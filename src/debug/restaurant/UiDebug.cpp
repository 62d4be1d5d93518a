/*
 * Creates the restaurant's debug overlay from a template and wires its sections. checkCreate
 * builds it, init passes the root to UiDebugMain, and that finds the "Debug" panel in which each
 * section looks up its own buttons by name. Operations that change the player's progress edit
 * Player directly and then save, so their result outlasts the scene. Handlers that hide the
 * overlay or its panel reach it through UiDebug::ins and test it first.
 */
#include "debug/restaurant/UiDebug.h"

#include "debug/panels/DebugPanel.h"

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/articles/ArticlePlace.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/customers/Promotion.h"
#include "GameSim/management/guide/Guides.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/street/RoleRemind.h"

#include "Common/config/CfgGeneral.h"
#include "Common/dialogue/Dialogue.h"

namespace GameSim {

using Bistro::Debug::onClick;

namespace {

bool isStaff(const std::string& roleId) {
    // Rows without a role id are passed over, so a role whose id is empty never counts as staff.
    for (const CfgEmployee::Item& row : CfgEmployee::data)
        if (!row.roleId.empty() && row.roleId == roleId) return true;
    return false;
}

} // namespace

void UiDebug::checkCreate() {
    // With the switch off nothing is copied and ins keeps its value, which is why users of ins
    // have to test it.
    if (!Common::CfgGeneral::ins().isShowDebugBtn) return;
    const NodeRef node = ResMgr::getGo(Template)->copy();
    const Ref<UiDebug> overlay = node->add<UiDebug>();
    overlay->init(node);
    node->setParent(UiMain::ins().root, Keep::Local);
    ins = overlay;
}

void UiDebug::init(const NodeRef& node) {
    root = node;
    // Has to come before bindOverlay, because main.root is only found in here.
    main.init(root);
    Bistro::Debug::bindOverlay(root, main.root);
}

void UiDebugMain::init(const NodeRef& node) {
    // Set before the sections are initialised: login and temp read it, and the others receive it
    // as their panel.
    root = node->find("Debug");
    root->setActive(false);
    login();
    temp();
    ad.init(root);
    pathFinding.init(root);
    decorate.init(root);
    roleAi.init(root);
    dialogue.init(root);
    narrate.init(root);
    employee.init(root);
    shop.init(root);
    guide.init(root);
    remind.init(root);
    roleEnvInteraction.init(root);
    playerData.init(root);
    hide.init(root);
}

void UiDebugMain::login() {
    // Accounts live on the device alone: there is nobody to log out from.
    onClick(Bistro::Debug::section(root, "Login"), "btnLogout", [] {});
}

void UiDebugMain::temp() {
    const NodeRef section = Bistro::Debug::section(root, "Temp");
    onClick(section, "btnGiftCdStop", [] {});
    Bistro::Debug::wireServerTrials(section);
}

void UIDebugAd::init(const NodeRef& panel) { Bistro::Debug::wireAdvert(Bistro::Debug::section(panel, "Ad")); }

void UiDecorate::init(const NodeRef& panel) {
    const NodeRef section = Bistro::Debug::section(panel, "Decorate");
    onClick(section, "btnClearAll", clearAll);
    onClick(section, "btnClearPrevious", PlayerPersist::save);
}

void UiDecorate::clearAll() {
    // Removing an article takes it out of the list being walked.
    const Articles placed = ArticleMgr::data;
    // Goes from the last article placed to the first, skipping empty entries.
    for (auto article = placed.rbegin(); article != placed.rend(); ++article)
        if (*article) ArticlePlace::remove(*article);
    ArticleMgr::data.clear();
    // Progress is reset before the save, so the zero is what gets stored.
    Player::ins().progress = 0;
    PlayerPersist::save();
}

void UiDebugDialogue::init(const NodeRef& panel) {
    const NodeRef section = Bistro::Debug::section(panel, "Dialogue");
    groupId = Bistro::Debug::field(section, "GroupId");
    onClick(section, "btnShow", [this] {
        const std::string id = groupId->text();
        // The id is checked first, so an unknown group starts no conversation.
        if (Bistro::Debug::knowsDialogue(id)) Home::Dialogue::exe(id);
    });
}

void UiDebugEmployee::init(const NodeRef& panel) {
    onClick(Bistro::Debug::section(panel, "Employee"), "btnClearAll", clearAll);
}

void UiDebugEmployee::clearAll() {
    // The hires are cleared and saved first; only then are the people themselves taken out of the
    // world.
    Player::ins().employee.clear();
    PlayerPersist::save();
    // Walks a copy, since removing a role may change the manager's list. Customers stay, because
    // only ids found in the staff table are removed.
    const std::vector<Ref<Role>> everybody = RoleMgr::ins().all;
    for (auto role = everybody.rbegin(); role != everybody.rend(); ++role)
        if (*role && isStaff((*role)->data.id)) RoleCmd::removeFromWorld(**role);
}

void UiShop::init(const NodeRef& panel) { Bistro::Debug::section(panel, "Shop"); }

void UiGuide::init(const NodeRef& panel) {
    const NodeRef section = Bistro::Debug::section(panel, "Guide");
    // The section can be captured by reference because start is used only inside init. The click
    // handler runs long after that, so it holds its own copy of the guide.
    const auto start = [&section](std::string_view button, Action guide) {
        onClick(section, button, [guide] {
            guide();
            // Hides the panel alone; the overlay's root stays active, so the toggle remains at
            // hand during the guide.
            if (UiDebug::ins) UiDebug::ins->main.root->setActive(false);
        });
    };
    start("btnMt", GuideMt::exe);
    start("btnMerge", GuideMerge::exe);
    start("btnHandbook", GuideHandbookCustomer::exe);
    start("btnMenu", GuideMenu::exe);
    start("btnEmployee", GuideEmployee::exe);
    start("btnCustomerAttract", GuideCustomerAttract::exe);
    start("btnLottery", [] { GuideLottery::exe(); });
}

void UiRoleRemind::init(const NodeRef& panel) {
    const NodeRef section = Bistro::Debug::section(panel, "Remind");
    onClick(section, "btn", RoleRemind::start);
    onClick(section, "btnFood", RoleRemind_Food::exe);
    onClick(section, "btnPublicity", Promotion::exe);
}

void UiDebugPlayerData::init(const NodeRef& panel) {
    const NodeRef section = Bistro::Debug::section(panel, "PlayerData");
    onClick(section, "btnGetAllArticles", getAllArticles);
    onClick(section, "btnGetAllEmployee", getAllEmployee);
}

void UiDebugPlayerData::getAllArticles() {
    auto& build = Player::ins().build;
    for (const auto& [id, loc] : CfgBuildLoc::data) {
        // An existing record is reused, which keeps its current grade; only a location without one
        // gets a new record at grade 0. Grades count from zero, so a location with three of them
        // receives 0, 1 and 2.
        auto record = build.find(id);
        if (record == build.end()) record = build.emplace(id, Player::BuildItem{.id = id, .current = 0}).first;
        for (int grade = 0; grade < loc.gradeCount(); ++grade) record.value().owned.insert(grade);
    }
    PlayerPersist::save();
}

void UiDebugPlayerData::getAllEmployee() {
    // This assigns rather than inserts: someone already hired at grade 2 goes back to 0. Rows
    // without a role id are skipped, so no hire is stored under an empty key.
    for (const CfgEmployee::Item& row : CfgEmployee::data)
        if (!row.roleId.empty()) Player::ins().employee[row.roleId] = 0;
    PlayerPersist::save();
}

void UiDebugTemp::init(const NodeRef& panel) {
    // Switches off the whole overlay, toggle included, where the guides hide only the panel.
    onClick(Bistro::Debug::section(panel, "Temp"), "btnHideDebug", [] {
        if (UiDebug::ins) UiDebug::ins->root->setActive(false);
    });
}

} // namespace GameSim
