/*
 * Holds the one Player model and moves it to and from its XML file. The functions read and write
 * are a pair that must agree on element names, so a new field needs a line in both. One flag makes
 * a save read the file first if nothing has yet, and the other lets the scene's release save only
 * if the autosave was started. The new game's state is set in memory alone.
 */
#include "GameSim/management/state/Player.h"

#include "Common/account/Account.h"
#include "Common/account/XmlHelper.h"
#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Engine/tween/Tween.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/data/XmlFile.h"

namespace GameSim {
namespace {

using namespace Engine;

namespace Xml = Common::XmlHelper;

constexpr auto SavePath = "user/sim.xml";
constexpr auto RootName = "Sim";

// Set by startAutoSave and cleared by stopAutoSave.
bool isAutoSaving = false;
/// A scene that never loaded the restaurant can still pay into it (the map's wheel pays staff), and what it saves must
/// not be a new game's restaurant written over the player's.
bool isRead = false;

/// What is missing or malformed leaves the model's value, so that one bad entry does not cost the whole save.
int intAttribute(pugi::xml_node element, const char* name, int fallback) {
    // A missing attribute reads as an empty string in pugixml, so it takes the same way to the
    // fallback as a malformed number.
    return tryParseInt(element.attribute(name).value()).value_or(fallback);
}

/// A grade below the first cannot index its table, so such an entry is left out rather than trusted.
void readGrades(pugi::xml_node list, tsl::ordered_map<std::string, int>& grades) {
    // "2" is stored, while "-1" and "x" are logged and skipped; an id skipped this way keeps the
    // grade that the model had for it.
    Xml::read(list, [&](const std::string& id, const std::string& text) {
        const std::optional<int> grade = tryParseInt(text);
        if (grade && *grade >= 0)
            grades[id] = *grade;
        else
            Log::warning("<{}> holds the grade {} for {}, which is left out", list.name(), text, id);
    });
}

// Each counter falls back to its present value, so a file without this element leaves the record
// unchanged.
void readRecord(pugi::xml_node element, Player::Record& record) {
    record.receivingCustomer = intAttribute(element, "ReceivingCustomer", record.receivingCustomer);
    record.attractCustomer = intAttribute(element, "AttractCustomer", record.attractCustomer);
    record.rubbish = intAttribute(element, "Rubbish", record.rubbish);
}

void writeRecord(pugi::xml_node element, const Player::Record& record) {
    element.append_attribute("ReceivingCustomer") = record.receivingCustomer;
    element.append_attribute("AttractCustomer") = record.attractCustomer;
    element.append_attribute("Rubbish") = record.rubbish;
}

// A missing current grade becomes -1, which read takes as the sign to drop the location. A bad
// owned grade costs just itself, and the other grades of the location are kept.
Player::BuildItem readBuildItem(pugi::xml_node element) {
    Player::BuildItem item{.id = element.attribute("Id").value(), .current = intAttribute(element, "Current", -1)};
    for (pugi::xml_node owned : element.child("Owned").children()) {
        const std::optional<int> grade = tryParseInt(owned.text().get());
        if (grade && *grade >= 0)
            item.owned.insert(*grade);
        else
            Log::warning("the build location {} owns the grade {}, which is left out", item.id, owned.text().get());
    }
    return item;
}

// A child element may be absent: pugixml then returns an empty node, over which the loops run zero
// times.
void read(pugi::xml_node sim) {
    Player& player = Player::ins();
    readGrades(sim.child("Food"), player.food);
    readGrades(sim.child("Employee"), player.employee);
    player.task.main = Xml::readInt(sim, "TaskMain", player.task.main);
    Xml::read(sim.child("TaskAchievement"), [&](const std::string& name, const std::string& index) {
        const auto type = tryParseEnum<TaskType>(name);
        const auto value = tryParseInt(index);
        // Both the name and the index must parse; otherwise the entry is passed over without a log
        // line.
        if (type && value) player.task.achievement[*type] = *value;
    });
    Xml::read(sim.child("NarrativeCustomerUnlock"), player.narrativeCustomerUnlock);
    Xml::read(sim.child("ObstacleCleared"), player.obstacleCleared);
    Xml::read(sim.child("Guide"), player.guide);
    readRecord(sim.child("RecordTotal"), player.recordTotal);
    readRecord(sim.child("Record"), player.record);
    for (pugi::xml_node element : sim.child("Build").children()) {
        Player::BuildItem item = readBuildItem(element);
        if (item.current < 0) {
            Log::warning("the build location {} stands at the grade {}, so it is left out", item.id, item.current);
            continue;
        }
        // Replaces the location's whole entry, so the owned grades from the file are not merged
        // with those in the model.
        player.build[item.id] = item;
    }
}

// The ordered maps and sets keep their insertion order, so entries are written in the order in
// which they were added.
void write(pugi::xml_node sim) {
    const Player& player = Player::ins();
    Xml::create(sim, "Food", player.food);
    Xml::create(sim, "Employee", player.employee);
    Xml::create(sim, "TaskMain", player.task.main);
    Xml::create(sim, "TaskAchievement", player.task.achievement);
    Xml::create(sim, "NarrativeCustomerUnlock", player.narrativeCustomerUnlock);
    Xml::create(sim, "ObstacleCleared", player.obstacleCleared);
    Xml::create(sim, "Guide", player.guide);

    writeRecord(sim.append_child("RecordTotal"), player.recordTotal);
    // The main task's own count: a task that asks for hundreds of customers spans many sittings.
    writeRecord(sim.append_child("Record"), player.record);

    pugi::xml_node build = sim.append_child("Build");
    for (const auto& [id, item] : player.build) {
        pugi::xml_node element = build.append_child("Item");
        element.append_attribute("Id") = id.c_str();
        element.append_attribute("Current") = item.current;
        Xml::create(element, "Owned", item.owned);
    }
}

} // namespace

// Created on the first call and kept until the program ends, so references to it stay valid
// between scenes.
Player& Player::ins() {
    static Player player;
    return player;
}

void PlayerPersist::load() {
    // Set before the file is opened and kept even if loading fails. A first run without a file
    // therefore does not try to load again at each save.
    isRead = true;
    if (!Ox::XmlFile::load(SavePath, read, RootName)) Log::info("没有配置文件");
}

void PlayerPersist::save() {
    // Where the file and the model hold the same id, the file's value wins; an id that only the
    // model has survives and is written out with the rest.
    if (!isRead) load();
    Ox::XmlFile::save(SavePath, write, RootName);
}

void PlayerPersist::startAutoSave() {
    isAutoSaving = true;
    every(WorldNode::ins().root, AutoSaveSeconds, save);
}

void PlayerPersist::stopAutoSave() {
    // The exchange clears the flag while testing it, so a second call in a row does not save
    // again.
    if (std::exchange(isAutoSaving, false)) save();
}

void DefualtEnv::setup() {
    constexpr int StartingCoins = 10000;
    // Assigned directly, because NumericalHelper::moneySet would save the account.
    Common::Account::ins().money = StartingCoins;

    Player& player = Player::ins();
    // Emptied first so that just the starting locations remain, each owning and using grade 0. The
    // dishes are replaced as a whole further down, while staff, tasks and records are left as they
    // are.
    player.build.clear();
    for (const char* id :
         {"Hall/CashierDesk", "Hall/Wall_001", "Hall/Floor", "Kitchen/FoodWorktop_001", "Kitchen/Floor",
          "Kitchen/Wall_001", "Vestibule/Steps_001", "Vestibule/Parterre_001", "Vestibule/DisplayBoard_001"})
        player.build[id] = {.id = id, .owned = {0}, .current = 0};
    player.food = {{"001", 0}};
}

} // namespace GameSim
