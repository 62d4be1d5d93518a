// The one player account, which travels through every scene. Whoever changes it saves it at once.
#pragma once

#include <filesystem>
#include <string>

#include "Common/account/Counts.h"
#include "Common/account/Progress.h"
#include "Common/account/PropType.h"

namespace Common {

struct Account {
    /// Made at first use and never replaced.
    static Account& ins();
    /// What a new player has.
    Account();

    /// Coins.
    int money = 500;
    /// One for each won match-three level, spent in the restaurant.
    int money2 = 0;
    /// Gems of the merge mode.
    int money3 = 0;
    /// Paid by merge goals, spent on the restaurant's dishes.
    int money4 = 0;
    /// Stamina. Its maximum is never saved and always that of a new account; the current may stand above it.
    CurrentMax muscle;
    GameProgress progress;
    ObjectCount<GameMt::PropType> propCount;
    /// By booster id.
    ObjectCount<std::string> boosterCount;
};

/// The account's file, "user/account.xml" in the data folder.
namespace AccountPersist {
std::filesystem::path path();
/// Replaces the file with the whole account. A failure is logged and leaves the old file.
void save();
/// Lays the file over the account. A missing file leaves it as it is, and so does a missing or malformed value.
/// A file that cannot be read is set aside, so that the next save does not overwrite it.
void load();
} // namespace AccountPersist

} // namespace Common
