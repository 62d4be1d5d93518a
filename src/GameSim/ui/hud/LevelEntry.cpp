#include "GameSim/ui/hud/LevelEntry.h"

#include <fmt/format.h>

#include "Common/scene/SceneChange.h"
#include "Common/ui/Dialogs.h"
#include "GameMt/rules/Param.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "Ox/text/StringTable.h"

namespace GameSim::LevelEntry {
namespace {

constexpr const char* LevelScene = "Game";
constexpr const char* ReturnScene = "GameSim";

} // namespace

void open(int idx, Award award) {
    if (idx > UiBubbleMatchThree::levelMax) {
        Common::UiDialog::createAndShow(UiMain::ins().root, Ox::StringTable::get("Ui#Game2_NoMoreLevels"));
        return;
    }
    GameMt::Param& param = GameMt::Param::ins();
    param.id = fmt::format("{:03}", idx);
    param.isAward = award == Award::Coins;
    param.sceneId = ReturnScene;
    Common::SceneChange::exe(LevelScene);
}

} // namespace GameSim::LevelEntry
