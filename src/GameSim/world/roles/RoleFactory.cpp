/*
 * Builds a role from its table row and adjusts it to a grade. `create` reads the row into
 * components first, then copies the template and binds the view, and last applies grade 0, which
 * needs both. The AI type read from the table decides which components exist, and the grade code
 * relies on that when it writes to them. Small helpers at the end handle the working clock and the
 * lookup of names.
 */
#include "GameSim/world/roles/RoleFactory.h"

#include <array>

#include "Engine/anim/Animator.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/table/Record.h"
#include "Ox/table/SimpleParsers.h"
#include "Ox/text/StringTable.h"

namespace GameSim {

namespace {

// The position in the list becomes the enum value in `memberOr`, so names must stay in the order
// of `RoleInfo::Gender`. The same holds for the next list and `AiType`.
constexpr std::array GenderNames = {"None", "Male", "Female"};
constexpr std::array AiTypeNames = {"None",   "Id_001", "Id_002",  "Id_004", "Id_005", "Boss",
                                    "Waiter", "Chef",   "Cleaner", "Cat",    "Sales"};
/// What a customer orders by when the table names no rule.
constexpr const char* DefaultFoodSelect = "M1";
constexpr const char* DefaultPrefabFolder = "Game2/Role/";

/// The member of that name, or the first member, `None`.
template <class Enum, class Names>
Enum memberOr(const Names& names, std::string_view text) {
    // "Female" is found at index 2 and becomes the enum value 2; an empty or unknown text falls
    // through to 0.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return static_cast<Enum>(i);
    return static_cast<Enum>(0);
}

bool isStaff(AiType type) {
    return type == AiType::Waiter || type == AiType::Chef || type == AiType::Cleaner || type == AiType::Sales;
}

} // namespace

namespace RoleFactory {

std::unique_ptr<Role> create(const std::string& id) {
    auto role = std::make_unique<Role>();
    const Ox::Record& cfgItem = CfgRole::data.at(id);
    // Set before the steps below, which look up the template and the grades by this id.
    role->data.id = id;
    RoleFactoryCfgTable::exe(*role, cfgItem);
    presentation(*role, cfgItem);
    RoleGradeSet::set(*role, 0);
    return role;
}

void presentation(Role& role, const Ox::Record&) {
    RolePresentaion& view = role.presentation;
    const NodeRef prefab = getPrefab(role.data.id);
    if (!prefab) throw std::runtime_error("no template for the role \"" + role.data.id + "\"");
    view.root = prefab->copy();
    view.main = view.root->search("Main");
    view.animator = view.root->firstBelow<Animator>();
    // Runs here for the speed from the table row, now that there is an animator to bind, and again
    // in `RoleGradeSet::set` whenever a grade changes the speed.
    RoleMoveAnimSpeedSet::exe(role);
    RolePresentationCtrl::hideBroom(role);
}

NodeRef getPrefab(const std::string& id) {
    const auto& templates = PrefabRole::ins().data;
    const auto found = templates.find(id);
    return found == templates.end() ? NodeRef() : found->second;
}

NodeRef getPrefab(const Ox::Record& cfgItem) {
    const std::string path = cfgItem.text("Prefab", "");
    // A row with the id "Male_001" and no "Prefab" gives "Game2/Role/Male_001".
    return ResMgr::getGo(path.empty() ? DefaultPrefabFolder + cfgItem.text("id") : path);
}

} // namespace RoleFactory

namespace RoleFactoryCfgTable {

void exe(Role& role, const Ox::Record& cfgItem) {
    RoleData& data = role.data;
    data.info.gender = memberOr<RoleInfo::Gender>(GenderNames, cfgItem.text("Gender", ""));
    data.move.speed = cfgItem.number("MoveSpeed");
    // A new role starts with its AI off; whoever puts it into the world turns it on, as
    // `InitRole::createBoss` does.
    data.ai.enabled = false;
    data.ai.type = memberOr<AiType>(AiTypeNames, cfgItem.text("AiType", ""));
    switch (data.ai.type) {
    case AiType::Waiter: data.waiter.emplace(); break;
    case AiType::Chef: data.chef.emplace(); break;
    case AiType::Cleaner: data.cleaner.emplace(); break;
    case AiType::Sales: data.sales.emplace(); break;
    default: break;
    }
    // The work and rest cycle is shared by the four staff types, so a boss or a cat gets no
    // `rest`.
    if (isStaff(data.ai.type)) data.rest.emplace();
    dine(role, cfgItem);
}

void dine(Role& role, const Ox::Record& cfgItem) {
    if (!cfgItem.flag("DineEnabled")) return;
    role.data.attracted.emplace();
    ComDine& dine = role.data.dine.emplace();
    Ox::SimpleStringKvParser::parse(
        cfgItem.text("DineFoodPreference", ""), ",", "=",
        [&](const std::string& key, const std::string& value) { dine.foodPreference[key] = parseInt(value); });
    // Comes after the list has been parsed, so this key ends at 0 even if the list gave it a
    // number: "A=3,B=2" with the rule "A" leaves A at 0 and B at 2.
    dine.foodPreference[cfgItem.text("DineFoodSelect", DefaultFoodSelect)] = 0;
}

} // namespace RoleFactoryCfgTable

namespace RoleGradeSet {

void set(Role& role, int gradeVal) {
    // With three grades, 0 to 2 are accepted. The sign is tested before the cast to an index, and
    // a role without grades keeps the speed from its table row.
    const auto grades = CfgRoleGrade::data.find(role.data.id);
    if (grades == CfgRoleGrade::data.end() || gradeVal < 0 || gradeVal >= static_cast<int>(grades->second.size()))
        return;
    const auto& attribute = grades->second[static_cast<size_t>(gradeVal)].roleAttribute;
    RoleData& data = role.data;
    data.move.speed = attribute.moveSpeed;
    // Must follow the new speed, from which the pace of the animation is set.
    RoleMoveAnimSpeedSet::exe(role);

    const auto work = static_cast<float>(attribute.workDuration);
    const auto rest = static_cast<float>(attribute.restDuration);
    switch (data.ai.type) {
    case AiType::Waiter:
        // The component is there because `RoleFactoryCfgTable::exe` made it for this same type.
        data.waiter->workDuration = work;
        data.waiter->restDuration = rest;
        break;
    case AiType::Chef:
        data.chef->timeScale = attribute.makeFoodTimeScale;
        data.chef->workDuration = work;
        data.chef->restDuration = rest;
        break;
    default: break;
    }
    // Waiters and chefs get the durations twice, in their own component and here; cleaners and
    // salespeople have them here alone.
    if (isStaff(data.ai.type) && data.rest) {
        data.rest->workDuration = work;
        data.rest->restDuration = rest;
    }
}

} // namespace RoleGradeSet

namespace RoleWorkingTime {

// The role must have `rest`, which staff are given when they are made; neither function checks for
// it.
void start(Role& role) { role.data.rest->time = DateTime::now(); }

float getDuration(const Role& role) { return static_cast<float>(DateTime::now() - role.data.rest->time); }

} // namespace RoleWorkingTime

namespace RoleStringHelper {

std::string getName(const std::string& roleId) { return Ox::StringTable::get("RN#" + roleId); }
std::string getDescr(const std::string& roleId) { return Ox::StringTable::get("RD#" + roleId); }

} // namespace RoleStringHelper

} // namespace GameSim
