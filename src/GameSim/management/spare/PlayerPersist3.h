// The restaurant's progress as stored settings instead of a file. The game saves through `PlayerPersist`.
#pragma once

namespace GameSim::PlayerPersist3 {

void load();
void save();
void startAutoSave();

} // namespace GameSim::PlayerPersist3
