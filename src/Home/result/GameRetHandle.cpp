#include "Home/result/GameRetHandle.h"

#include "Common/account/Account.h"
#include "Common/config/Tables.h"
#include "Common/dialogue/Dialogue.h"
#include "GameMt/rules/Param.h"
#include "Home/LevelIdxToId.h"
#include "Home/Sound.h"
#include "Home/path/PathMove.h"
#include "Home/section/LevelNode.h"
#include "Home/section/Section.h"
#include "Home/ui/UiMain.h"

namespace Home {

using namespace Engine;

namespace {

constexpr const char* WinTrigger = "Home_Win";

int progress() { return Common::Account::ins().progress.linear1.idx; }

Vec3 placeOf(const LevelNode& node) { return node.presentaion.root->worldPosition(); }

/// The pre-level popup of the level of the player's progress, as a tap on its node would open it.
void offerCurrent() {
    const Ref<GameMt::UiEnterLevel> popup = UiMain::ins().popup.enterLevel;
    if (!popup || popup->root->isActive()) return;
    WorldEnv::levelIdx = progress();
    if (SectionInit::current) {
        WorldEnv::sectionId = SectionInit::current->id;
        WorldEnv::pathLoc = PathMoveCtrl::len;
    }
    GameMt::Param::ins().isAward = true;
    GameMt::Param::ins().id = LevelIdxToId::get(progress());
    popup->refresh();
    popup->show();
}

/// The section and camera as they were when the level was entered; false when that section is gone.
bool restore() {
    if (!SectionInit::set(WorldEnv::sectionId)) return false;
    PathMoveCtrl::position(WorldEnv::pathLoc);
    return true;
}

} // namespace

void GameRetHandle::current() {
    std::vector<LevelNode>& nodes = LevelNodeMgr::ins().data;
    if (nodes.empty()) return;
    const LevelNode* node = LevelNodeMgr::ins().find(progress());
    if (!node) node = &nodes.back();
    PathMoveCtrl::positionLookNearest(placeOf(*node));
}

void GameRetHandle::win0() {
    if (const LevelNode* won = LevelNodeMgr::ins().find(progress() - 1))
        PathMoveCtrl::position(PathMoveCtrl::getNearest(placeOf(*won)) - PathMoveCtrl::currentLevelDistance);
}

void GameRetHandle::win() {
    const LevelNode* won = LevelNodeMgr::ins().find(progress() - 1);
    if (!won) return current();
    // The level won was the last of its section: the way on is the portal, and the camera stays where it was.
    const LevelNode* next = LevelNodeMgr::ins().find(progress());
    if (!next) {
        if (SectionInit::getNextSectionData()) Sound::ins().sectionUnlock();
        return;
    }
    PathMoveCtrl::move(placeOf(*won), placeOf(*next)).onComplete(offerCurrent);
}

void GameRetHandle::apply() {
    const int p = progress(), l = WorldEnv::levelIdx;
    const GameMt::GameRetType r = GameMt::GameRet::ins().ret;
    const bool won = r == GameMt::GameRetType::Win;
    // A level beyond the progress, a win that the level did not count, or a section the table no longer has leaves
    // nothing to restore: the map shows where the player has got to.
    if (l > p || (l == p && won) || !restore()) {
        SectionInit::currentProgress();
        return current();
    }
    if (!won) return;
    LevelProgressUpdate::star(l);
    LevelNodeUpdate::update();
    // Only the win of the level that was current when it was entered leads on to the next one; a replay of the
    // level before it leaves the progress as it was.
    if (!GameMt::Param::ins().isAward || l + 1 != p) return;
    const std::optional<std::string> dialogue =
        Common::CfgDialogueTrigger::ins().getGroupId(GameMt::Param::ins().id, WinTrigger);
    if (!dialogue) return win();
    win0();
    Dialogue::exe(*dialogue, win);
}

void LevelProgressUpdate::star(int levelIdx) {
    if (GameMt::GameRet::ins().ret != GameMt::GameRetType::Win) return;
    auto& results = Common::Account::ins().progress.linear1.passResults;
    const int star = GameMt::GameRet::ins().star;
    if (const auto held = results.find(levelIdx); held != results.end() && held->second.star > star) return;
    results[levelIdx] = {star};
    Common::AccountPersist::save();
}

} // namespace Home
