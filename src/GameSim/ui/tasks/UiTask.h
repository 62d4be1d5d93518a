// The task panel: the current task of the main line on one page, and every achievement line on the other.
#pragma once

#include "Common/ui/UiProgress.h"
#include "GameSim/management/tasks/Task.h"
#include "GameSim/ui/Panel.h"
#include "GameSim/ui/rewards/UiGetAward.h"

namespace GameSim {

/// One task with its picture, name, progress, awards and receive button: the main page, or an achievement's row.
class UiTaskItem {
public:
    void init(const NodeRef& trans);
    void refresh(const TaskState& state);

    NodeRef root;
    NodeRef btnReceive;

private:
    UiAwardList award;
    Common::UiProgress progress;
};

class UiTask : public Panel {
public:
    static Ref<UiTask> createAndShow();
    void init();

private:
    void addAchievement(const NodeRef& row, TaskType type);
    void showPage(int idx);
    void refresh();
    void refreshMain();
    void receiveMain();
    void receiveAchievement(TaskType type);
    void onClick_Goto() const;

    UiTabHeader tabHeader;
    UiTaskItem main;
    NodeRef achievementPage;
    tsl::ordered_map<TaskType, UiTaskItem> achievements;
};

} // namespace GameSim
