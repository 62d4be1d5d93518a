// The shared tables of "config/misc" and the string tables, loaded once.
#pragma once

#include <map>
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
        /// String keys.
        std::string name, description;
        int num = 0;
        int money = 0;
    };

    static CfgSale& ins();
    tsl::ordered_map<std::string, CfgSaleItem> data;
};

/// Row i is sign-in day i + 1: "Award" for the restaurant, "Type" and "Count" for the world map.
struct CfgSign {
    static CfgSign& ins();
    Ox::RecordList data;
};

/// The segments of the lucky wheel; an id is its row's index.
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
        /// A string key, or the line itself.
        std::string str;
        /// The string key of the speaker's name.
        std::string nameId;
        /// The resource path of a template or a sprite; may be empty.
        std::string avatarId;
        /// "l" or "left" in any case is the left side, and anything else the right.
        std::string rolePos;
    };

    static CfgDialogue& ins();
    /// One conversation for each group id.
    std::map<std::string, std::vector<Item>> data;
};

struct CfgDialogueTrigger {
    static CfgDialogueTrigger& ins();
    std::optional<std::string> getGroupId(const std::string& levelId, const std::string& triggerPoint) const;

    /// By level id + "_" + trigger point.
    std::map<std::string, Ox::Record> data;
};

namespace CfgStringTableLoader {
/// Loads every string table and selects the stored language.
void exe();
void loadTableFromFile(const std::string& path);
/// Throws on a key that an earlier table has; `origin` is how the error names this one.
void loadTable(const Ox::Grid& grid, const std::string& origin);
} // namespace CfgStringTableLoader

namespace ConfigLoader {
/// Only the first call loads.
void exe();
} // namespace ConfigLoader

} // namespace Common

namespace Home {

/// The timed gift's rewards ("Type", "Count") by the id of a lucky-wheel row.
struct GiftCfg {
    static GiftCfg& ins();
    Ox::RecordMap data;
};

} // namespace Home
