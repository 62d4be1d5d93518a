// What the map knows of the progress but its start does not use: its own advance past a win that the level did not
// count, and the place of the current level within the section shown.
#include "Common/account/Account.h"
#include "GameMt/rules/Param.h"
#include "Home/result/GameRetHandle.h"
#include "Home/section/Section.h"

namespace Home {

void LevelProgressUpdate::exe() {
    if (GameMt::GameRet::ins().ret != GameMt::GameRetType::Win) return;
    Common::GameProgress::Linear& progress = Common::Account::ins().progress.linear1;
    if (WorldEnv::levelIdx < progress.idx) return;
    progress.passResults[progress.idx] = {GameMt::GameRet::ins().star};
    ++progress.idx;
    Common::AccountPersist::save();
}

int GameRetHandle::getCurrentNodeIdx() {
    return SectionInit::current ? Common::Account::ins().progress.linear1.idx - SectionInit::current->range1 : 0;
}

} // namespace Home
