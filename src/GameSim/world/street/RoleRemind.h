// The daily visitors: at most one special visit a restaurant entry, and each kind at most once a calendar day.
#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <string>

#include "GameSim/management/story/NarrateData.h"
#include "GameSim/world/roles/Role.h"

namespace GameSim {

namespace RoleRemind {
/// The stored map of visit kinds to the day ("yyyy-MM-dd") each last ran.
constexpr const char* StoreKey = "GameSim_RoleRemind";
inline const std::string Food = "Food";
inline const std::string Promotion = "Promotion";
/// A chosen visit comes within this many seconds of the start, on a whole second.
constexpr int LatestStartSeconds = 180;

inline tsl::ordered_map<std::string, std::string> data;

/// Chooses today's visit, if any is left, and sends it at a random moment of the next three minutes.
void start();
/// A kind not yet run today, drawn at random.
std::optional<std::string> select();
void load();
/// Whether the kind has not run today.
bool check(const std::string& type);
/// The kind has run today.
void save(const std::string& type);
/// Puts the visitor first in a story, under the story's name for it, "c".
void setNarrateRole(NarrateItems& story, const Ref<Role>& role);
} // namespace RoleRemind

/// A customer who comes to ask for a dish the player has not learned.
namespace RoleRemind_Food {
/// Nothing happens, and nothing is saved, when every dish is learned.
void exe();
/// The first dish of the menu's table that is not learned.
std::optional<std::string> findFood();
/// Says the dish's name wherever the story's speech names "{Food}".
void setFoodName(NarrateItems& story, const std::string& name);
} // namespace RoleRemind_Food

} // namespace GameSim
