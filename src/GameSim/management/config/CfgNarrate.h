// The table of story scripts.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

namespace GameSim {

// Story rows grouped by script id; the loader appends, so rows that share an id keep their order
// in the sheet.
struct CfgNarrate {
    struct Row {
        std::string command;
        std::string params;
    };

    static CfgNarrate& ins() {
        static CfgNarrate table;
        return table;
    }

    tsl::ordered_map<std::string, std::vector<Row>> data;
};

} // namespace GameSim
