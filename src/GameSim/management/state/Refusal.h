// Why something cannot be bought now. The rules find the reason and the panels put it to the player.
#pragma once

namespace GameSim {

enum class Refusal { None, Money, Money2, Money4, StoreGrade, NoDevice };

} // namespace GameSim
