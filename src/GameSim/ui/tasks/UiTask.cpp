#include "GameSim/ui/tasks/UiTask.h"

#include <algorithm>

#include "Common/account/Award.h"
#include "Common/audio/Sound.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/TaskType.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/Widget.h"
#include "GameSim/ui/menu/UiFoodList.h"
#include "GameSim/ui/shop/UiBuildList.h"
#include "GameSim/ui/staff/UiEmployee.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

/// What the task asks for, or else the emblem of its kind.
Ref<Image> pictureOf(const CfgTask& task) {
    switch (task.type) {
    case TaskType::ArticleGet: return ArticleFactory::getPreviewImage(task.str2);
    case TaskType::FoodGet: return FoodFactory::getIcon(task.str);
    case TaskType::EmployeeGet: return portraitOf(task.str);
    default: return Templates::get("Game2/Ui/TaskEmblems")->get<Image>(nameOf(task.type));
    }
}

const char* buttonKey(const TaskState& state) {
    if (state.isLineCompleted) return "Ui#Game2_Task_Completed";
    return state.isTaskCompleted ? "Ui#Game2_Task_Receive" : "Ui#Game2_Task_InProgress";
}

bool hasPlaceToGo(TaskType type) {
    return type == TaskType::ArticleGet || type == TaskType::FoodGet || type == TaskType::EmployeeGet;
}

/// The first grade of the location that lists the article, or -1.
int gradeListing(const std::string& buildId, const std::string& articleId) {
    if (!CfgBuild::data.contains(buildId)) return -1;
    const auto& grades = CfgBuild::data.at(buildId).grade;
    auto found = std::ranges::find_if(grades, [&](const auto& grade) { return grade.lists(articleId); });
    return found == grades.end() ? -1 : static_cast<int>(found - grades.begin());
}

} // namespace

void UiTaskItem::init(const NodeRef& trans) {
    root = trans;
    btnReceive = root->find("btnReceive");
    award.init(root->find("Award"));
    progress.init(root->find("Progress"));
}

void UiTaskItem::refresh(const TaskState& state) {
    setIcon(root->get<Image>("Icon"), pictureOf(*state.cfgTask));
    root->get<Text>("Name")->setText(state.name);
    progress.setVal(state.currentProgress, state.cfgTask->n);
    award.refresh(state.cfgTask->award);
    setKey(btnReceive, buttonKey(state));
    setAvailable(btnReceive, state.isReceivable());
}

Ref<UiTask> UiTask::createAndShow() { return openPanel<UiTask>("Task"); }

void UiTask::init() {
    main.init(root->find("Main"));
    main.btnReceive->onClick([this] { receiveMain(); });
    main.root->find("btnGoto")->onClick([this] { onClick_Goto(); });

    achievementPage = root->find("sv");
    NodeRef model = ScrollList::itemModel(achievementPage);
    for (const auto& [type, line] : CfgTaskAchievementMgr::data) addAchievement(copyBeside(model), type);

    tabHeader.init(root->find("TabHeader"), [this](int idx) { showPage(idx); });
    Common::ButtonClickSoundSetter::add(root);
    every(root, 1, [this] { refresh(); });
}

void UiTask::addAchievement(const NodeRef& row, TaskType type) {
    row->name = nameOf(type);
    achievements[type].init(row);
    achievements[type].btnReceive->onClick([this, type] { receiveAchievement(type); });
}

void UiTask::showPage(int idx) {
    main.root->setActive(idx == 0);
    achievementPage->setActive(idx == 1);
    refresh();
    trackUi("UiTask", idx == 0 ? "PageShow_UiTaskMain" : "PageShow_UiTaskAchievement");
}

void UiTask::refresh() {
    refreshMain();
    if (achievementPage->isActive())
        for (const auto& [type, line] : CfgTaskAchievementMgr::data)
            achievements[type].refresh(TaskState::getAchievement(type));
    tabHeader.btns.at(0)->node()->find("Hint")->setActive(TaskHint::testMain());
    tabHeader.btns.at(1)->node()->find("Hint")->setActive(TaskHint::testAchievement());
    UiMain::ins->border.btnTask.hint.refresh();
}

void UiTask::refreshMain() {
    TaskState state = TaskState::getMain();
    main.refresh(state);
    main.root->get<Text>("Title")->setText(
        Ox::StringTable::get("Ui#Game2_Task_Main_Title", {{"N", Player::ins().task.main}}));
    bool inProgress = !state.isTaskCompleted && !state.isLineCompleted;
    main.root->find("btnGoto")->setActive(inProgress && hasPlaceToGo(state.cfgTask->type));
}

void UiTask::receiveMain() {
    const CfgTask* task = TaskReceive::main();
    if (!task) return;
    UiGetAward::createAndShow(task->award)->btn->onClick.add([self = Ref(this), task] {
        if (self) self->close();
    });
    refresh();
}

void UiTask::receiveAchievement(TaskType type) {
    const CfgTask* task = TaskReceive::achievement(type);
    if (!task) return;
    UiGetAward::createAndShow(task->award);
    refresh();
    const NodeRef& row = achievements[type].root;
    sequence(row).then(scaleTo(row, 1.1f, 0.2f)).then(scaleTo(row, 1, 0.2f));
}

void UiTask::onClick_Goto() const {
    const CfgTask& task = *TaskState::getMain().cfgTask;
    if (task.type == TaskType::EmployeeGet) {
        UiEmployee::createAndShow();
        trackUi("UiTask", "UiTaskMain_Goto_UiEmployee");
    } else if (task.type == TaskType::FoodGet) {
        UiFoodList::createAndShowIns()->hint(task.str);
        trackUi("UiTask", "UiTaskMain_Goto_UiFoodList");
    } else {
        UiBuildList::createAndShowIns()->hint(task.str, gradeListing(task.str, task.str2));
        trackUi("UiTask", "UiTaskMain_Goto_UiBuildList");
    }
    close();
}

} // namespace GameSim
