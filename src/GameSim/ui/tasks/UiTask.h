// The tasks popup: the main line one task at a time, the achievement ladders a row each, and the dot on the HUD's
// task button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/ui/UiProgress.h"
#include "Engine/Engine.h"
#include "GameSim/management/tasks/TaskState.h"
#include "GameSim/ui/awards/UiAwardList.h"
#include "GameSim/ui/shop/ShopWidgets.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {

class UiTask;

class UiTaskMain {
public:
    void init(NodeRef trans);
    void refresh();
    void onClick_Receive();
    void onClick_Goto() const;
    /// After the reward popup of `received` is tapped: its story, then its tutorial, in place of the panel.
    static void onClick_GetAward(const Ref<UiTask>& task, const CfgTask& received);
    /// Starts the tutorial of that id; an empty or unknown id starts none.
    static void exeGuide(const std::string& type);

    NodeRef root;
    TaskState taskState;
    Ref<Button> btn, btnGoto;
    Ref<Text> title, name;
    UiAwardList award;
    Common::UiProgress progress;
    UiTask* task = nullptr;
};

class UiTaskItem {
public:
    void init(NodeRef trans);
    void refresh();
    void onClick_Receive();
    void updateEffect() const;

    NodeRef root;
    Ref<Text> name;
    UiAwardList award;
    Common::UiProgress progress;
    Ref<Button> btn;
    TaskType type = TaskType::None;
    TaskState taskState;
};

class UiTaskAchievement {
public:
    void init(NodeRef trans);
    /// Only while the page is up.
    void refresh() const;

    NodeRef root;
    std::vector<std::unique_ptr<UiTaskItem>> items;
    UiTask* task = nullptr;
};

/// Built at every opening and destroyed by its close, a go-to or the reward's follow-up.
class UiTask : public Component {
public:
    static constexpr const char* TemplatePath = "Game2/Ui/Task";
    static constexpr int PageMain = 0, PageAchievement = 1;

    static Ref<UiTask> createAndShow();
    void init(NodeRef trans);
    void showPage(int idx);
    void refreshTabHint() const;
    /// Its refreshes stop with it.
    void destroy() const;

    NodeRef root;
    Ox::UiPopup popup;
    UiTabHeader tabHeader;
    std::vector<NodeRef> pages;
    UiTaskMain main;
    UiTaskAchievement achievement;
};

} // namespace GameSim
