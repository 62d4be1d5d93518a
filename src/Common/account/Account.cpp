#include "Common/account/Account.h"

#include <map>

#include "Common/account/XmlHelper.h"
#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"
#include "Ox/data/XmlFile.h"

namespace Common {

namespace {

constexpr int NewMuscle = 5;
constexpr int NewPropCount = 3;
constexpr int NewBoosterCount = 3;

/// Lays the counts of a map element over `counts`; an item whose key or count cannot be read is left out.
template <class Key>
void readCounts(pugi::xml_node list, ObjectCount<Key>& counts, const auto& keyNamed) {
    XmlHelper::read(list, [&](const std::string& name, const std::string& value) {
        const std::optional<Key> key = keyNamed(name);
        const std::optional<int> count = Engine::tryParseInt(value);
        if (key && count)
            counts.data[*key] = *count;
        else
            Engine::Log::warning("<{}> holds the item k=\"{}\" v=\"{}\", which is left out", list.name(), name, value);
    });
}

/// The stars of won levels, as a map element of level numbers to stars.
std::map<int, int> starsOf(const std::map<int, GameProgress::PassResult>& passResults) {
    std::map<int, int> stars;
    for (const auto& [level, result] : passResults) stars[level] = result.star;
    return stars;
}

/// Lays the stars of a map element over `passResults`; an item whose level or stars cannot be read is left out.
void readStars(pugi::xml_node list, std::map<int, GameProgress::PassResult>& passResults) {
    XmlHelper::read(list, [&](const std::string& level, const std::string& star) {
        const std::optional<int> number = Engine::tryParseInt(level), stars = Engine::tryParseInt(star);
        if (number && stars)
            passResults[*number] = {*stars};
        else
            Engine::Log::warning("<{}> holds the item k=\"{}\" v=\"{}\", which is left out", list.name(), level, star);
    });
}

} // namespace

Account& Account::ins() {
    static Account account;
    return account;
}

Account::Account() {
    muscle.setCurrentAndMax(NewMuscle);
    using enum GameMt::PropType;
    for (GameMt::PropType prop : {Hammer, AttackH, AttackV, AttackPath, Rearrange, Rollback})
        propCount.set(prop, NewPropCount);
    for (const char* booster : {"BombH", "BombArea", "Rainbow"}) boosterCount.set(booster, NewBoosterCount);
}

std::filesystem::path AccountPersist::path() { return Engine::Files::dataFolder() / "user/account.xml"; }

void AccountPersist::save() {
    const Account& account = Account::ins();
    Ox::XmlFile::save(path().string(), [&](pugi::xml_node root) {
        XmlHelper::create(root, "Money", account.money);
        XmlHelper::create(root, "Money2", account.money2);
        XmlHelper::create(root, "Money3", account.money3);
        XmlHelper::create(root, "Money4", account.money4);
        XmlHelper::create(root, "Mt_ProgressIndex", account.progress.linear1.idx);
        XmlHelper::create(root, "Mt_MuscleCurrent", account.muscle.current);
        XmlHelper::create(root, "Mt_PropCount", account.propCount.data);
        XmlHelper::create(root, "Mt_BoosterCount", account.boosterCount.data);
        // Kept so that the map still shows what a player earned after a restart; a player without a win has none.
        if (!account.progress.linear1.passResults.empty())
            XmlHelper::create(root, "Mt_PassResults", starsOf(account.progress.linear1.passResults));
    });
}

void AccountPersist::load() {
    Account& account = Account::ins();
    Ox::XmlFile::load(path().string(), [&](pugi::xml_node root) {
        account.money = XmlHelper::readInt(root, "Money", account.money);
        account.money2 = XmlHelper::readInt(root, "Money2", account.money2);
        account.money3 = XmlHelper::readInt(root, "Money3", account.money3);
        account.money4 = XmlHelper::readInt(root, "Money4", account.money4);
        account.progress.linear1.idx = XmlHelper::readInt(root, "Mt_ProgressIndex", account.progress.linear1.idx);
        account.muscle.current = XmlHelper::readInt(root, "Mt_MuscleCurrent", account.muscle.current);
        readCounts(root.child("Mt_PropCount"), account.propCount, GameMt::propTypeNamed);
        readCounts(root.child("Mt_BoosterCount"), account.boosterCount,
                   [](const std::string& id) { return std::optional<std::string>(id); });
        readStars(root.child("Mt_PassResults"), account.progress.linear1.passResults);
    });
}

} // namespace Common
