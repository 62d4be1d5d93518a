// The merge player's file "user/merge.xml": stamina and completed goals.
#pragma once

#include <string>

namespace GameMerge::PlayerPersist {

std::string path();
void save();
/// A missing or unreadable file leaves the record in memory as it is.
void load();

} // namespace GameMerge::PlayerPersist
