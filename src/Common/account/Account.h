// The one player account, which travels through every scene. Whoever changes it saves it at once.
#pragma once

#include <map>
#include <string>

#include "Common/account/Counts.h"
#include "Common/account/PropType.h"

namespace Common {

struct GameProgress {
    struct PassResult {
        int star = 0;
    };
    struct Linear {
        /// The next level to play, from 1.
        int idx = 1;
        /// By level number; not saved.
        std::map<int, PassResult> passResults;
    };

    Linear linear1;
};

struct Account {
    static Account& ins();
    /// What a new player has.
    Account();

    /// Coins.
    int money = 500;
    /// Stars: one for each won level, spent in the restaurant.
    int money2 = 0;
    /// Gems of the merge mode.
    int money3 = 0;
    /// Tokens that merge goals pay and dishes cost.
    int money4 = 0;
    /// Stamina, which may stand above its maximum.
    CurrentMax muscle;
    GameProgress progress;
    ObjectCount<GameMt::PropType> propCount;
    ObjectCount<std::string> boosterCount;
};

/// "user/account.xml".
namespace AccountPersist {
void save();
/// What is missing or malformed keeps the value of a new account.
void load();
} // namespace AccountPersist

} // namespace Common
