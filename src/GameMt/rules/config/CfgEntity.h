// The entity table: every kind of piece and obstacle, as the rows that the entity factory reads.
#pragma once

#include "Ox/table/Workbook.h"

namespace GameMt {

struct CfgEntity {
    static CfgEntity& ins() {
        static CfgEntity table;
        return table;
    }
    /// By kind id, in row order.
    Ox::RecordMap items;
};

} // namespace GameMt
