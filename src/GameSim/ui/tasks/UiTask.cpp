/*
 * Runs the task window, with one page for the main task line and one for achievements. Both pages
 * read a TaskState, show its progress and award, and enable the receive button when a finished
 * task waits to be collected. A timer refreshes them every second, so progress made while the
 * window is open shows up. Receiving an award opens the award window and then refreshes the page,
 * the hints on the tabs and the hint on the HUD. For the main line, closing the award can also
 * start a story and a guide, and a goto button leads to the panel where the task is done.
 */
#include "GameSim/ui/tasks/UiTask.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/services/Tracking.h"

#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/guide/Guides.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/story/NarrateExe.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/menu/UiFoodList.h"
#include "GameSim/ui/shop/UiBuildList.h"
#include "GameSim/ui/staff/UiEmployee.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/FirstButton.h"

namespace GameSim {
namespace {

constexpr float PageRefreshSeconds = 1;
constexpr float PopScale = 1.1f;
constexpr float PopSeconds = 0.2f;
constexpr float DimmedAlpha = 0.5f;

void track(std::string_view label) { Common::Tracking::ins().ev("Sim_Ui", "UiTask", label); }

/// The first text in the button's subtree: its label.
void setLabel(const Ref<Button>& button, std::string_view key) {
    button->node()->firstBelow<Text>()->setText(Ox::StringTable::get(key));
}

// A completed line is tested first and wins over a completed task, so its last task is not offered
// for collection again.
std::string_view labelKey(const TaskState& state) {
    if (state.isLineCompleted) return "Ui#Game2_Task_Completed";
    return state.isTaskCompleted ? "Ui#Game2_Task_Receive" : "Ui#Game2_Task_InProgress";
}

bool receivable(const TaskState& state) { return !state.isLineCompleted && state.isTaskCompleted; }

// Must name the same types as the cases in onClick_Goto; a type added here alone would give a
// button that just closes the window.
bool hasGoto(TaskType type) {
    return type == TaskType::ArticleGet || type == TaskType::FoodGet || type == TaskType::EmployeeGet;
}

/// The first grade of the location whose articles hold the article, or -1.
int gradeHolding(const std::string& locationId, const std::string& articleId) {
    // An unknown location also gives -1. If the grades at index 2 and 3 both list the article, the
    // answer is 2.
    const auto build = CfgBuild::data.find(locationId);
    if (build == CfgBuild::data.end()) return -1;
    const auto& grades = build->second.grade;
    for (size_t i = 0; i < grades.size(); ++i)
        if (grades[i].lists(articleId)) return static_cast<int>(i);
    return -1;
}

void refreshHudHint() { UiMain::ins().border.btnTask.hint.refresh(); }

void showProgress(Common::UiProgress& progress, UiAwardList& award, const TaskState& state) {
    // A count that ran on past the target shows the target reached; the count itself is kept for what follows.
    progress.setVal(std::min(state.currentProgress, state.cfgTask.n), state.cfgTask.n);
    award.refresh(state.cfgTask.award);
}

} // namespace

Ref<UiTask> UiTask::createAndShow() {
    const NodeRef node = ResMgr::getGo(TemplatePath)->copy(UiMain::ins().root);
    Ref<UiTask> panel = node->add<UiTask>();
    panel->popup.Init(node).setDestroyIfClose();
    panel->popup.Show();
    panel->init(node);
    return panel;
}

void UiTask::init(NodeRef trans) {
    root = std::move(trans);
    // The order is that of PageMain and PageAchievement, which index this list.
    pages = {root->find("Main"), root->find("sv")};
    tabHeader.init(root->find("TabHeader"));
    tabHeader.onClickBtn = [this](int idx) { showPage(idx); };
    tabHeader.select(PageMain);
    // Works before the pages are bound because the main page is chosen: the achievement page would
    // be refreshed at once, and its root is not set yet.
    showPage(PageMain);
    // Each page gets its task pointer before init, which hangs its timer on the window's root.
    main.task = this;
    main.init(pages[PageMain]);
    achievement.task = this;
    achievement.init(pages[PageAchievement]);
    refreshTabHint();
    Common::ButtonClickSoundSetter::add(root);
}

void UiTask::showPage(int idx) {
    for (const NodeRef& page : pages) page->setActive(false);
    pages.at(static_cast<size_t>(idx))->setActive(true);
    // Comes after the page is made active, since the achievement refresh returns early on an
    // inactive page.
    if (idx == PageAchievement) achievement.refresh();
    track(idx == PageMain ? "PageShow_UiTaskMain" : idx == PageAchievement ? "PageShow_UiTaskAchievement" : "");
}

void UiTask::refreshTabHint() const {
    tabHeader.btns.at(PageMain)->node()->search("Hint")->setActive(TaskHint::testMain());
    tabHeader.btns.at(PageAchievement)->node()->search("Hint")->setActive(TaskHint::testAchievement());
}

void UiTask::destroy() const {
    // Animations on the root are stopped before the node they move is destroyed.
    killTweens(root);
    root->destroy();
}

void UiTaskMain::init(NodeRef trans) {
    root = std::move(trans);
    btn = Ox::firstButton(root->find("btnReceive"));
    btnGoto = Ox::firstButton(root->find("btnGoto"));
    title = root->search("Title")->get<Text>();
    name = root->get<Text>("Name");
    award.init(root->find("Award"));
    progress.init(root->find("Progress"));
    btn->onClick.add([this] { onClick_Receive(); });
    btnGoto->onClick.add([this] { onClick_Goto(); });
    refresh();
    // Tied to the window's root because the callback holds this page, which is part of the window.
    every(task->root, PageRefreshSeconds, [this] { refresh(); });
}

void UiTaskMain::refresh() {
    taskState = TaskState::getMain();
    // Hidden first and shown again at the end just for a task still in progress whose type has
    // somewhere to go.
    btnGoto->node()->setActive(false);
    title->setText(Ox::StringTable::get("Ui#Game2_Task_Main_Title", {{"N", Player::ins().task.main}}));
    name->setText(taskState.name);
    showProgress(progress, award, taskState);
    btn->enabled = receivable(taskState);
    setLabel(btn, labelKey(taskState));
    if (!taskState.isLineCompleted && !taskState.isTaskCompleted)
        btnGoto->node()->setActive(hasGoto(taskState.cfgTask.type));
}

// Works on the state of the last refresh. The other panel is opened first and the window destroyed
// last, as cfgTask refers to data inside it.
void UiTaskMain::onClick_Goto() const {
    const CfgTask& cfgTask = taskState.cfgTask;
    switch (cfgTask.type) {
    case TaskType::EmployeeGet:
        UiEmployee::createAndShow();
        track("UiTaskMain_Goto_UiEmployee");
        break;
    case TaskType::FoodGet: {
        const Ref<UiFoodList> list = UiFoodList::createAndShowIns();
        list->show();
        list->hint(cfgTask.str);
        track("UiTaskMain_Goto_UiFoodList");
        break;
    }
    case TaskType::ArticleGet: {
        const Ref<UiBuildList> list = UiBuildList::createAndShowIns();
        list->show();
        // Here str names the location and str2 the article; the list is pointed to the first grade
        // that holds it.
        list->hint(cfgTask.str, gradeHolding(cfgTask.str, cfgTask.str2));
        track("UiTaskMain_Goto_UiBuildList");
        break;
    }
    default: break;
    }
    task->destroy();
}

void UiTaskMain::onClick_Receive() {
    // Kept as a copy, because the refresh below replaces taskState while the award window still
    // needs the received task.
    const CfgTask received = TaskReceive::main();
    const Ref<UiGetAward> getAward = UiGetAward::createAndShow();
    getAward->award.refresh(received.award);
    // The handler takes a Ref to the window and its own copy of the task, so it does not depend on
    // the window still being there when the award is closed.
    getAward->btn->onClick.add([panel = Ref<UiTask>(task), received] { onClick_GetAward(panel, received); });
    refresh();
    task->refreshTabHint();
    refreshHudHint();
}

void UiTaskMain::onClick_GetAward(const Ref<UiTask>& task, const CfgTask& received) {
    // With neither a story nor a guide the window stays open for the next task. If either is set,
    // the window closes and both calls are made.
    if (!received.plotId && !received.guide) return;
    if (task) task->destroy();
    NarrateExe::exe(received.plotId.value_or(""), {});
    exeGuide(received.guide.value_or(""));
}

void UiTaskMain::exeGuide(const std::string& type) { GuideStart::exe(type); }

// Does not refresh, as the type is not known yet: the caller sets it and then calls refresh.
void UiTaskItem::init(NodeRef trans) {
    root = std::move(trans);
    name = root->get<Text>("Name");
    award.init(root->find("Award"));
    progress.init(root->find("Progress"));
    btn = Ox::firstButton(root->find("btnReceive"));
    btn->onClick.add([this] { onClick_Receive(); });
}

void UiTaskItem::refresh() {
    taskState = TaskState::getAchievement(type);
    name->setText(taskState.name);
    showProgress(progress, award, taskState);
    const bool open = receivable(taskState);
    btn->enabled = open;
    btn->node()->firstBelow<Image>()->color = Color(1, 1, 1, open ? 1 : DimmedAlpha);
    setLabel(btn, labelKey(taskState));
}

void UiTaskItem::onClick_Receive() {
    // Copied before the achievement is received, since the refresh that follows puts the next
    // state in taskState.
    const std::vector<Award> awards = taskState.cfgTask.award;
    UiGetAward::createAndShow()->award.refresh(awards);
    TaskReceive::achievement(type);
    refresh();
    updateEffect();
}

void UiTaskItem::updateEffect() const {
    // Grows the cell to 1.1 and back to 1, 0.2 s each way.
    sequence(root).then(scaleTo(root, PopScale, PopSeconds)).then(scaleTo(root, 1, PopSeconds));
}

void UiTaskAchievement::init(NodeRef trans) {
    root = std::move(trans);
    const NodeRef cellTemplate = root->find("Viewport/Content/Item");
    cellTemplate->setActive(false);
    for (const auto& [type, line] : CfgTaskAchievementMgr::data) {
        const NodeRef cell = cellTemplate->copy(cellTemplate->parent());
        cell->setActive(true);
        // Held by pointer so that the address captured in the button's handler stays valid as the
        // vector grows.
        auto& item = items.emplace_back(std::make_unique<UiTaskItem>());
        item->init(cell);
        item->type = type;
        item->refresh();
        // A second handler beside the item's own: the item does not know the window, so the hints
        // are refreshed from here.
        item->btn->onClick.add([this] {
            task->refreshTabHint();
            refreshHudHint();
        });
    }
    every(task->root, PageRefreshSeconds, [this] { refresh(); });
}

void UiTaskAchievement::refresh() const {
    // Spares the timer the work while the page is hidden; showPage refreshes it when it is opened.
    if (!root->isActive()) return;
    for (const auto& item : items) item->refresh();
}

} // namespace GameSim
