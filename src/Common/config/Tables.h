// The shared tables; so far the conversations of the dialogue table, by group, each line in sheet order.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

namespace Common {

struct CfgDialogue {
    /// One line of a conversation; the story scripts make them in code too.
    struct Item {
        /// The line shown.
        std::string str;
        /// The string-table key of the speaker's name.
        std::string nameId;
        /// The template of the speaker's portrait; empty for none.
        std::string avatarId;
        /// "l" or "left" for the left side; anything else is the right.
        std::string rolePos;
    };

    static CfgDialogue& ins() {
        static CfgDialogue table;
        return table;
    }

    tsl::ordered_map<std::string, std::vector<Item>> data;
};

} // namespace Common
