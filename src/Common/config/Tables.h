// The shared tables of "config/misc": the coin shop, the sign-in rewards, the lucky wheel, the timed gift and the
// dialogues. Each is loaded once per process, at the shared start-up, and never again.
#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <vector>

#include "Common/account/Award.h"
#include "Ox/table/Workbook.h"

namespace Common {

/// The coin shop of props and boosters.
struct CfgSale {
    struct CfgSaleItem {
        /// A prop's name or a booster's id.
        std::string id;
        /// The title shown.
        std::string name;
        std::string description;
        /// How many one purchase gives.
        int num = 0;
        /// The price in coins.
        int money = 0;
    };

    static CfgSale& ins();
    tsl::ordered_map<std::string, CfgSaleItem> data;
};

/// Row i is the reward of sign-in day i + 1: "Type" and "Count" for the world map, "Award" for the restaurant.
struct CfgSign {
    static CfgSign& ins();
    Ox::RecordList data;
};

/// The segments of the lucky wheel, in order; a row's id is its index, which the weighted draw hands back.
struct CfgLottery {
    struct Item {
        std::string id;
        GameSim::Award award;
        int probability = 0;
    };

    static CfgLottery& ins();
    std::vector<Item> data;
};

struct CfgDialogue {
    struct Item {
        /// The line as it is shown, when it has no key.
        std::string str;
        /// The string key of the speaker's name.
        std::string nameId;
        /// The resource path of the speaker's portrait template; may be empty.
        std::string avatarId;
        /// "l", "r", or another side in lower case, which the window shows on the right.
        std::string rolePos;
        /// The string key of the line, read as the line is shown so that it follows the language: the table's lines
        /// have one, and the lines that stories build in code have their text instead.
        std::string strId;
    };

    static CfgDialogue& ins();
    /// One conversation for each group id, in the order the groups first appear.
    tsl::ordered_map<std::string, std::vector<Item>> data;
};

/// Which conversation a level plays at a moment of its own, such as "Home_Win".
struct CfgDialogueTrigger {
    static CfgDialogueTrigger& ins();
    /// Nothing when no row names that level and moment.
    std::optional<std::string> getGroupId(const std::string& levelId, const std::string& triggerPoint) const;

    /// By level id + "_" + trigger point.
    tsl::ordered_map<std::string, Ox::Record> data;
};

namespace CfgSaleLoader {
void exe();
}
namespace CfgSignLoader {
void exe();
}
namespace CfgLotteryLoader {
void exe();
}

/// Configuration is trusted: a missing file, sheet or column, a number that is none or an unknown reward type throws
/// a `Ox::TableError` that names its place, and the start-up stops there.
namespace ConfigLoader {
/// False until the first `exe`.
inline bool isExe = false;
/// Loads every shared table and the string tables; only the first call does anything.
void exe();
/// The timed gift's rewards and its cooldown.
void HomeGift();
void dialogue();
} // namespace ConfigLoader

} // namespace Common

namespace Home {

/// The timed gift's rewards ("Type", "Count") by the id of a lucky-wheel row, which the gift draws by its weights.
struct GiftCfg {
    static GiftCfg& ins();
    Ox::RecordMap data;
};

} // namespace Home
