/*
 * Stores the player's progress as separate settings and reads it back. Loading and saving walk the
 * same collections through one shared list of keys, while the main task, the achievements, the
 * total record and the build locations each have their own encoding. Loading lays the stored
 * values over the shared Player model instead of replacing it. Saving ends with a flush, because
 * the single writes before it do not make one.
 */
#include "GameSim/management/spare/PlayerPersist3.h"

#include <fmt/core.h>

#include "Engine/core/Strings.h"
#include "Engine/tween/Tween.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/state/DataPersistHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/TaskType.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/data/DataPersist.h"
#include "Ox/table/SimpleParsers.h"

namespace GameSim::PlayerPersist3 {
namespace {

using namespace Engine;

using Counts = tsl::ordered_map<std::string, int>;

/// Calls `visit(key, collection)` for the parts of the model that are stored as they are.
template <class Visit>
void forEachCollection(Player& player, Visit visit) {
    // The visitor receives the collection with its real type, so the matching DataPersistHelper
    // overload picks the map or the set format.
    visit("GameSim_Food", player.food);
    visit("GameSim_Employee", player.employee);
    visit("GameSim_NarrativeCustomerUnlock", player.narrativeCustomerUnlock);
    visit("GameSim_ObstacleCleared", player.obstacleCleared);
    visit("GameSim_Guide", player.guide);
}

// Starts from an empty map, so the result holds what the setting has and nothing from the model.
Counts readCounts(const std::string& key) {
    Counts counts;
    DataPersistHelper::read(key, counts);
    return counts;
}

/// "id,0`2`,2|" for each location: its owned grades, then the current one.
std::string buildText(const Player& player) {
    std::string text;
    for (const auto& [id, item] : player.build) {
        text += id + ",";
        for (int grade : item.owned) text += fmt::format("{}`", grade);
        text += fmt::format(",{}|", item.current);
    }
    return text;
}

// The inverse of buildText: "Hall/Floor,0`1`,1|" gives the owned grades 0 and 1 with 1 in use. A
// row of fewer than three fields throws at fields.at(2), which is why the unchecked fields[1] is
// in range afterwards.
void parseBuildText(const std::string& text, Player& player) {
    for (const auto& fields : Ox::SimpleGridParser::parse(text, "|", ",")) {
        Player::BuildItem item{.id = fields.at(0), .current = parseInt(fields.at(2))};
        for (const std::string& grade : splitNonEmpty(fields[1], "`")) item.owned.insert(parseInt(grade));
        player.build[item.id] = item;
    }
}

} // namespace

void load() {
    Player& player = Player::ins();
    forEachCollection(player, [](const char* key, auto& collection) { DataPersistHelper::read(key, collection); });
    player.task.main = Ox::DataPersist::getInt("GameSim_TaskMain", player.task.main);
    // Achievements are keyed by the enum's name, and a name that no TaskType has is skipped.
    for (const auto& [name, index] : readCounts("GameSim_TaskAchievement"))
        if (auto type = tryParseEnum<TaskType>(name)) player.task.achievement[*type] = index;
    // An empty map means that nothing was stored, and the model's totals stay. Otherwise a counter
    // missing from the map reads as 0.
    if (Counts record = readCounts("GameSim_Record"); !record.empty())
        player.recordTotal = {record["receivingCustomer"], record["attractCustomer"], record["rubbish"]};
    parseBuildText(Ox::DataPersist::getString("GameSim_Build"), player);
}

void save() {
    Player& player = Player::ins();
    forEachCollection(player, [](const char* key, auto& collection) { DataPersistHelper::write(key, collection); });
    Ox::DataPersist::setInt("GameSim_TaskMain", player.task.main);
    Counts achievements;
    // Storing the name instead of the number keeps each index with its own achievement if the enum
    // is reordered.
    for (auto [type, index] : player.task.achievement) achievements[std::string(nameOf(type))] = index;
    DataPersistHelper::write("GameSim_TaskAchievement", achievements);
    const Player::Record& record = player.recordTotal;
    DataPersistHelper::write("GameSim_Record", Counts{{"receivingCustomer", record.receivingCustomer},
                                                      {"attractCustomer", record.attractCustomer},
                                                      {"rubbish", record.rubbish}});
    Ox::DataPersist::setString("GameSim_Build", buildText(player));
    Ox::DataPersist::save();
}

void startAutoSave() { every(WorldNode::ins().root, PlayerPersist::AutoSaveSeconds, save); }

} // namespace GameSim::PlayerPersist3
