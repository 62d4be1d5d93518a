#include "GameSim/management/tasks/Awards.h"

#include <optional>

#include "Common/account/Account.h"
#include "Common/account/PropType.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/table/SimpleParsers.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

/// The kinds for match-three are named for what they give: "MtBoosterRainbow", "MtPropHammer".
std::optional<std::string> nameAfter(std::string_view prefix, AwardType type) {
    std::string_view name = nameOf(type);
    if (!name.starts_with(prefix)) return std::nullopt;
    return std::string(name.substr(prefix.size()));
}

std::optional<std::string> boosterOf(AwardType type) { return nameAfter("MtBooster", type); }

std::optional<GameMt::PropType> propOf(AwardType type) {
    auto name = nameAfter("MtProp", type);
    return name ? GameMt::propTypeNamed(*name) : std::nullopt;
}

std::optional<int> holding(AwardType type) {
    const auto& account = Common::Account::ins();
    if (type == AwardType::Money) return account.money;
    if (type == AwardType::Money2) return account.money2;
    if (auto booster = boosterOf(type)) return account.boosterCount.get(*booster);
    if (auto prop = propOf(type)) return account.propCount.get(*prop);
    return std::nullopt;
}

} // namespace

std::vector<Award> AwardParser::parseList(const std::string& str) {
    std::vector<Award> awards;
    Ox::SimpleStringKvParser::parse(str, {"|", ",", "\n"}, "=", [&](const std::string& kind, const std::string& value) {
        auto type = tryParseEnum<AwardType>(kind);
        if (!type) Log::error("解析奖励配置出错：{}", kind);
        awards.push_back(
            {.awardType = type.value_or(AwardType::None), .n = tryParseInt(value).value_or(0), .str = value});
    });
    return awards;
}

Ref<Image> AwardIcon::get(AwardType awardType, const std::string& arg) {
    // The world map shows awards too, perhaps before the restaurant has ever been entered.
    Prefab& library = Prefab::ins();
    library.init();
    std::string key = awardType == AwardType::Role ? arg : std::string(nameOf(awardType));
    for (const ImagesByName* icons : {&library.matchThree, &library.money, &library.roleIcon})
        if (icons->contains(key)) return icons->at(key);
    return nullptr;
}

std::string AwardString::getDescription(AwardType awardType) {
    std::string key = fmt::format("NumericalDescr#{}", nameOf(awardType));
    auto count = holding(awardType);
    return count ? Ox::StringTable::get(key, {{"Count", *count}}) : Ox::StringTable::get(key);
}

void GetAward::exe(AwardType type, int n, const std::string& str) {
    // Only a staff reward touches the restaurant's file: outside the restaurant it may not even have been read.
    if (type == AwardType::Role) {
        if (Player::ins().employee.emplace(str, 0).second) PlayerPersist::save();
    } else if (type == AwardType::Money) {
        NumericalHelper::moneyAdd(n);
    } else if (type == AwardType::Money2) {
        NumericalHelper::money2Add(n);
    } else {
        if (auto booster = boosterOf(type)) Common::Account::ins().boosterCount.add(*booster, n);
        if (auto prop = propOf(type)) Common::Account::ins().propCount.add(*prop, n);
        Common::AccountPersist::save();
    }
}

} // namespace GameSim
