/*
 * Fills the weighted items, keyed by id, and the emitter list from two sheets of one workbook.
 */
#include "GameMerge/config/CfgShop.h"

#include "Engine/core/Strings.h"
#include "Ox/table/Workbook.h"

namespace GameMerge {

void CfgShopLoader::exe() {
    const Ox::Workbook book = Ox::Workbook::load(CfgShop::Path);
    CfgShop::normal.clear();
    for (const auto& [id, row] : book.map("Normal")) {
        // A blank or unreadable weight counts as 0, which drops the row before its price is read.
        const int weight = Engine::tryParseInt(row.text("Weight", "")).value_or(0);
        if (weight <= 0) continue;
        CfgShop::normal[id] = {id, row.integer("Price"), weight};
    }
    CfgShop::emitter.clear();
    for (const auto& [id, row] : book.map("Emitter")) CfgShop::emitter.push_back({id, row.integer("Price"), 0});
}

} // namespace GameMerge
