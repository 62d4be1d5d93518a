/*
 * Hands a level to the match-three game through its shared parameters and raises its pre-level
 * popup over the restaurant's interface.
 */
#include "GameSim/ui/hud/LevelEntry.h"

#include "Common/ui/Dialogs.h"
#include "GameMt/Ui/enter/UiEnterLevel.h"
#include "GameMt/rules/Param.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "Home/LevelIdxToId.h"
#include "Ox/text/StringTable.h"

namespace GameSim::LevelEntry {
namespace {

constexpr const char* ReturnScene = "GameSim";

} // namespace

void open(int idx, Award award) {
    // The last level itself still opens: if levelMax were 50, then 50 would pass and 51 would get
    // the dialog, with the parameters untouched.
    if (idx > UiBubbleMatchThree::levelMax) {
        Common::UiDialog::createAndShow(UiMain::ins().root, Ox::StringTable::get("Ui#Game2_NoMoreLevels"));
        return;
    }
    GameMt::Param& param = GameMt::Param::ins();
    param.id = Home::LevelIdxToId::get(idx);
    param.isAward = award == Award::Coins;
    param.sceneId = ReturnScene;
    const Engine::Ref<GameMt::UiEnterLevel> popup = GameMt::UiEnterLevel::create();
    popup->root->setParent(UiMain::ins().root);
    popup->refresh();
    popup->show();
}

} // namespace GameSim::LevelEntry
