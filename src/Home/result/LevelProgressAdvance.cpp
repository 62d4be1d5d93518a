// The map's own advance of the progress, for a win that the level did not count itself.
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

} // namespace Home
