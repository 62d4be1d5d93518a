/*
 * Turns reward text into records, gives a kind its picture and description, and pays rewards out.
 * Two small mappings translate booster and prop kinds into the keys under which the account counts
 * them. The description and the payout both go through these mappings, so the number shown and the
 * number raised are the same counter. Hired staff are kept in the player's data instead, and a
 * payout therefore saves both stores.
 */
#include "GameSim/management/tasks/Awards.h"

#include <optional>

#include "Common/account/Account.h"
#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/table/SimpleParsers.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

using GameMt::PropType;

// Takes the kind's name or its index written as a number. An index stands for the name at the same
// place, so `AwardTypeNames` must keep the order of the enum; -1 or an index past the end matches
// nothing.
std::optional<AwardType> awardTypeNamed(const std::string& text) {
    const std::optional<int> number = Engine::tryParseInt(text);
    for (size_t i = 0; i < AwardTypeNames.size(); ++i)
        if (number == static_cast<int>(i) || text == AwardTypeNames[i]) return static_cast<AwardType>(i);
    return std::nullopt;
}

/// The booster id of a booster reward, none for the other kinds.
std::optional<std::string> boosterOf(AwardType type) {
    switch (type) {
    case AwardType::MtBoosterBombH: return "BombH";
    case AwardType::MtBoosterBombArea: return "BombArea";
    case AwardType::MtBoosterRainbow: return "Rainbow";
    default: return std::nullopt;
    }
}

std::optional<PropType> propOf(AwardType type) {
    switch (type) {
    case AwardType::MtPropHammer: return PropType::Hammer;
    case AwardType::MtPropAttackH: return PropType::AttackH;
    case AwardType::MtPropAttackV: return PropType::AttackV;
    case AwardType::MtPropAttackPath: return PropType::AttackPath;
    case AwardType::MtPropRearrange: return PropType::Rearrange;
    case AwardType::MtPropRollback: return PropType::Rollback;
    default: return std::nullopt;
    }
}

/// What the player holds of a kind; none for the kinds that are not counted.
std::optional<int> holding(AwardType type) {
    const Common::Account& account = Common::Account::ins();
    if (type == AwardType::Money) return account.money;
    if (type == AwardType::Money2) return account.money2;
    if (std::optional<std::string> booster = boosterOf(type)) return account.boosterCount.get(*booster);
    if (std::optional<PropType> prop = propOf(type)) return account.propCount.get(*prop);
    return std::nullopt;
}

// A name the library lacks gives an empty picture.
Engine::Ref<Engine::Image> lookUp(const ImagesByName& images, const std::string& name) {
    const auto found = images.find(name);
    return found == images.end() ? Engine::Ref<Engine::Image>() : found->second;
}

} // namespace

std::vector<Award> AwardParser::parseList(const std::string& str) {
    std::vector<Award> list;
    Ox::SimpleStringKvParser::parse(str, {"|", ",", "\n"}, "=", [&](const std::string& key, const std::string& value) {
        // Added before the kind is known, so an unreadable one still takes its place in the list.
        // The value is kept both ways: "100" gives n 100 and str "100", while a role's id gives n
        // 0 and is read from `str`.
        Award& award = list.emplace_back(Award{.n = Engine::tryParseInt(value).value_or(0), .str = value});
        if (std::optional<AwardType> type = awardTypeNamed(key))
            award.awardType = *type;
        else
            Engine::Log::error("解析奖励配置出错：{}", key);
    });
    return list;
}

Engine::Ref<Engine::Image> AwardIcon::get(AwardType awardType, const std::string& arg) {
    Prefab& prefab = Prefab::ins();
    prefab.init();
    const std::string name(nameOf(awardType));
    switch (awardType) {
    case AwardType::None: return {};
    case AwardType::Money:
    case AwardType::Money2: return lookUp(prefab.money, name);
    case AwardType::Role: return lookUp(prefab.roleIcon, arg);
    default: return lookUp(prefab.matchThree, name);
    }
}

std::string AwardString::getDescription(AwardType awardType) {
    const std::string key = "NumericalDescr#" + std::string(nameOf(awardType));
    const std::optional<int> count = holding(awardType);
    // A kind without a counter passes no arguments, so nothing fills a "{Count}" in its text.
    return count ? Ox::StringTable::get(key, {{"Count", *count}}) : Ox::StringTable::get(key);
}

std::string AwardString::getStaff(const std::string& roleId) {
    return Ox::StringTable::get("Ui#Game2_Award_Staff", {{"Name", RoleStringHelper::getName(roleId)}});
}

void GetAward::exe(AwardType type, int n, const std::string& str) {
    Common::Account& account = Common::Account::ins();
    switch (type) {
    case AwardType::None: break;
    case AwardType::Money: NumericalHelper::moneyAdd(n); break;
    case AwardType::Money2: NumericalHelper::money2Add(n); break;
    case AwardType::Role:
        // Tested first because the assignment below would set the entry of someone already hired
        // back to 0.
        if (Player::ins().employee.contains(str)) return;
        Player::ins().employee[str] = 0;
        break;
    default:
        // The two mappings share no kind, so at most one of them adds; a kind in neither adds
        // nothing but is still saved.
        if (std::optional<std::string> booster = boosterOf(type)) account.boosterCount.add(*booster, n);
        if (std::optional<PropType> prop = propOf(type)) account.propCount.add(*prop, n);
    }
    Common::AccountPersist::save();
    PlayerPersist::save();
}

} // namespace GameSim
