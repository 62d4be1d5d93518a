// Persuading passers-by to come in, tap by tap, at the cost of a power that refills over time.
#pragma once

#include "Common/account/Counts.h"
#include "Common/time/CycleCtrl.h"
#include "Engine/core/Ref.h"

namespace GameSim {
using namespace Engine;

struct Role;

namespace CustomerAttract {
/// A video may lift it above its maximum.
extern Common::CurrentMax power;
extern Common::CycleCtrl cycleCtrl;

void init();
/// A tap on someone who is not staff. True when it was a step of persuasion.
bool exe(Role& role);
/// One step of persuasion, with no questions asked.
void exe2(Role& role);
/// With no power left, offers more and returns false.
bool checkPower();
/// The persuaded passer-by joins the queue, for one power.
void come(Role& role);
void record();
void powerSub();
void recovery();
/// Shows the power on the bubble over the display board, if there is one.
void refreshBubble();
void save();
void load();
} // namespace CustomerAttract

namespace CustomerAttractCtrlProgress {
void show(Role& role);
void hide(Role& role);
} // namespace CustomerAttractCtrlProgress

} // namespace GameSim
