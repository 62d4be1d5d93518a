/*
 * Derives merge lines and an item's emitters from `CfgEntity::data`, which must be loaded first.
 * The reverse indexes are kept after their first use, so they don't follow later changes to the
 * table.
 */
#include "GameMerge/config/MergeLines.h"

#include <algorithm>

#include "GameMerge/config/CfgEntity.h"

namespace GameMerge {

std::vector<std::string> EntityMergePath::getPath(std::string_view id) {
    // The lines are chains without cycles.
    std::vector<std::string> path{std::string(id)};
    // Climbs from `id` to the top; for a chain a, b, c and id b the path is now b, c.
    for (const Ox::Record* row = CfgEntity::find(id); row && row->filled("idMerged");
         row = CfgEntity::find(path.back()))
        path.push_back(row->text("idMerged"));
    if (previous.empty())
        for (const auto& [rowId, row] : CfgEntity::data)
            if (row.filled("idMerged")) previous[row.text("idMerged")] = rowId;
    // Then descends, putting each lower level in front: a, b, c.
    for (auto below = previous.find(path.front()); below != previous.end(); below = previous.find(path.front()))
        path.insert(path.begin(), below->second);
    return path;
}

int EntityMergePath::grade(std::string_view id) {
    const std::vector<std::string> path = getPath(id);
    // `getPath` starts from `id` itself, so the search finds it; b has index 1 and grade 2.
    return static_cast<int>(std::ranges::find(path, id) - path.begin()) + 1;
}

const std::vector<std::string>* EntityFormInfo::get(std::string_view idE) {
    if (data.empty())
        for (const auto& [emitterId, row] : CfgEntity::data)
            for (const auto& output : CfgEntity::parseEmit(row.text("Emit", "")))
                data[output.first].push_back(emitterId);
    const auto found = data.find(std::string(idE));
    return found == data.end() ? nullptr : &found->second;
}

} // namespace GameMerge
