/*
 * Picks one kind of visit that has not run today and schedules it after a random delay. start asks
 * select, which loads the stored days and keeps the kinds that pass check. A food visit then sends
 * a customer to the task point, shows a bubble and, on a click, plays a story about an unlearned
 * dish. The day is recorded only in the callbacks given to the story and the promotion, so a visit
 * that is merely chosen does not use up its kind.
 */
#include "GameSim/world/street/RoleRemind.h"

#include <vector>

#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/config/CfgPoints.h"
#include "GameSim/management/customers/Promotion.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/state/DataPersistHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/story/NarrateCfgParser.h"
#include "GameSim/management/story/NarrateExe.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "Ox/data/DataPersist.h"

#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Engine/tween/Tween.h"

namespace GameSim {

namespace {

std::string today() { return Engine::DateTime::now().toDayString(); }

} // namespace

namespace RoleRemind {

void start() {
    const std::optional<std::string> type = select();
    if (!type) return;
    const float delay = static_cast<float>(Engine::Random::global().range(0, LatestStartSeconds));
    if (*type == Food) {
        Engine::after({}, delay, RoleRemind_Food::exe);
        return;
    }
    Engine::after({}, delay, GameSim::Promotion::exe);
    // Assigned rather than added, so it replaces a handler set earlier.
    GameSim::Promotion::onComplete = [] { save(Promotion); };
}

std::optional<std::string> select() {
    // check reads data, so the stored days must be in memory before the loop.
    load();
    std::vector<std::string> candidates;
    for (const std::string& type : {Food, Promotion})
        if (check(type)) candidates.push_back(type);
    if (candidates.empty()) return std::nullopt;
    return Engine::Random::global().pick(candidates);
}

void load() { DataPersistHelper::read(StoreKey, data); }

bool check(const std::string& type) {
    const auto found = data.find(type);
    // A kind with no entry has never run and is free. The test is for a different day, not a later
    // one, so a clock set back frees the kind too.
    return found == data.end() || found->second != today();
}

void save(const std::string& type) {
    data[type] = today();
    // The whole map is written, not one entry, so the other kinds' days must already be loaded, as
    // select has done.
    DataPersistHelper::write(StoreKey, data);
    Ox::DataPersist::save();
}

void setNarrateRole(NarrateItems& story, const Ref<Role>& role) {
    // Placed at the front so that the role is defined before the items that refer to it by "c".
    story.insert(story.begin(), NarrateData_RoleDefine{.role = role, .roleIdOrig = role->data.id, .roleId = "c"});
}

} // namespace RoleRemind

namespace RoleRemind_Food {
namespace {
constexpr const char* StoryId = "RemindFood";
} // namespace

void exe() {
    const std::optional<std::string> food = findFood();
    if (!food) return;
    const Ref<Role> customer = RoleGen::rndCanDine();
    if (!customer) return;
    if (customer->data.attracted) customer->data.attracted->enabled = false;
    const std::string& foodId = *food;
    // The food id is captured by value because the local it refers to is gone when the walk ends.
    // The customer may be gone by then too, so the reference is tested again.
    RoleMove::exe(*customer, CfgLoc::task, [customer, foodId] {
        if (!customer) return;
        UiBubbleRemindCtrl::exe(*customer)->btn->onClick.add([customer, foodId] {
            NarrateItems story = NarrateCfgParser::parse(StoryId);
            // The parsed story still holds the placeholder, so the name goes in before the story
            // is handed over to be played.
            setFoodName(story, FoodStringHelper::getName(foodId));
            RoleRemind::setNarrateRole(story, customer);
            NarrateExe::exe(std::move(story), [] { RoleRemind::save("Food"); });
        });
    });
}

void setFoodName(NarrateItems& story, const std::string& name) {
    for (NarrateItem& item : story)
        if (auto* speak = std::get_if<NarrateData_RoleSpeak>(&item))
            speak->str = replaceAll(speak->str, "{Food}", name);
}

std::optional<std::string> findFood() {
    for (const auto& [id, food] : CfgFood::data)
        if (!Player::ins().food.contains(id)) return id;
    return std::nullopt;
}

} // namespace RoleRemind_Food

} // namespace GameSim
