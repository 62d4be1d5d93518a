/*
 * Builds string-table keys from item ids; names and descriptions use the whole id, a merge line
 * only its key.
 */
#include "GameMerge/board/EntityStringHelper.h"

#include "Ox/text/StringTable.h"

namespace GameMerge::EntityStringHelper {

std::string getName(std::string_view id) { return Ox::StringTable::get(std::string("GameMerge_EntityName#") += id); }

std::string getDescr(std::string_view id) { return Ox::StringTable::get(std::string("GameMerge_EntityDescr#") += id); }

std::string getMergeLineName(std::string_view id) {
    return Ox::StringTable::get("GameMerge_MergeLine#" + mergeLineKey(id));
}

// Without a "_", `find` gives npos and `substr` takes the whole id; "cup_2_x" gives "cup".
std::string mergeLineKey(std::string_view id) { return std::string(id.substr(0, id.find('_'))); }

} // namespace GameMerge::EntityStringHelper
