// Earning and spending in the restaurant. Every change saves the account and shows on the HUD.
#pragma once

namespace GameSim::NumericalHelper {

/// False, and nothing is taken, when there is not enough.
bool moneySub(int n);
bool money2Sub(int n);
void moneyAdd(int n);
void money2Add(int n);
void moneySet(int n);

} // namespace GameSim::NumericalHelper
