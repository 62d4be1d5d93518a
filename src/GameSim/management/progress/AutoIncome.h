// Idle income: the welcome desk earns coins by the minute, up to a cap, also while the game is closed.
#pragma once

#include "Engine/core/Ref.h"
#include "Engine/core/Time.h"

namespace GameSim {
using namespace Engine;

struct Article;

namespace AutoIncomeTime {
/// The last collection.
DateTime& dt();
void load();
void save();
} // namespace AutoIncomeTime

namespace AutoIncomeLogic {
inline int max = 0;
inline int moneyPerMin = 0;

void init();
/// Takes rate and cap from the number of owned grades of the desk.
void update();
int getIncome();
void take(int multiple);
} // namespace AutoIncomeLogic

namespace AutoIncomeSys {
void start(const Ref<Article>& article);
void updateTipUi();
/// For the scene's release.
void clear();
} // namespace AutoIncomeSys

} // namespace GameSim
