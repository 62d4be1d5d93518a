/*
 * Decides whether a feature is open by comparing the index of the main task that names it with the
 * player's progress. A locked feature brings up a message with its own text or the general one,
 * and the dialog's OK button leads to the task panel.
 */
#include "GameSim/management/progress/FuncEnabled.h"

#include "Common/ui/Dialogs.h"
#include "Engine/core/Strings.h"
#include "GameSim/management/state/Notice.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/CfgTask.h"
#include "GameSim/ui/tasks/UiTask.h"
#include "Ox/text/StringTable.h"

namespace GameSim::FuncEnabledCheck {
namespace {

/// The feature's own text, or the general one; a feature without a text of its own is no fault of the content.
std::string lockedText(const std::string& id) {
    const auto& languages = Ox::StringTable::data();
    if (const auto language = languages.find(Ox::StringTable::currentTableName()); language != languages.end())
        if (const auto own = language->second.find("Locked#" + id);
            own != language->second.end() && !own->second.empty())
            return own->second;
    return Ox::StringTable::get("EnabledByMainTask");
}

} // namespace

int taskIndex(const std::string& id) {
    for (size_t i = 0; i < CfgTaskMain::data.size(); ++i)
        if (CfgTaskMain::data[i].guide == id) return static_cast<int>(i);
    return -1;
}

// A feature at index 3 is locked while progress is 3 and opens at 4. The -1 of a feature without a
// task is below any progress from 0 up.
bool test(const std::string& id) { return taskIndex(id) < Player::ins().task.main; }

bool exe(const std::string& id) {
    if (test(id)) return true;
    std::string text = lockedText(id);
    // The index is inserted as it is, counted from 0.
    text = Engine::replaceAll(std::move(text), "{0}", std::to_string(taskIndex(id)));
    const Engine::Ref<Common::UiDialog> dialog = Notice::refuse(text);
    Notice::relabel(dialog->btnOK, "Ui#Game2_SeeTasks");
    dialog->btnOK->onClick.add([] { UiTask::createAndShow(); });
    return false;
}

} // namespace GameSim::FuncEnabledCheck
