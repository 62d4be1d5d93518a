#include "GameMerge/config/CfgEntity.h"

#include "Engine/core/Strings.h"

namespace GameMerge {

const Ox::Record* CfgEntity::find(std::string_view id) {
    const auto found = data.find(std::string(id));
    return found == data.end() ? nullptr : &found->second;
}

EmitOutputs CfgEntity::parseEmit(std::string_view cell) {
    EmitOutputs outputs;
    for (const std::string& item : Engine::splitNonEmpty(cell, ",\n")) {
        const std::vector<std::string> parts = Engine::split(item, '=');
        if (parts.size() < 2) continue;
        const std::string id(Engine::trim(parts[0]));
        if (id.empty()) continue;
        outputs[id] = Engine::parseInt(parts[1]);
    }
    return outputs;
}

void CfgEntityLoader::exe() {
    CfgEntity::data = Ox::Workbook::load(CfgEntity::Path).map("Main");
    // An emitter's numbers are read when it is made; a fault in them is found here, where it names its cell.
    for (const auto& [id, row] : CfgEntity::data) {
        if (!row.filled("Emit")) continue;
        row.parse("Emit", CfgEntity::parseEmit);
        row.integer("EmitCount");
    }
}

} // namespace GameMerge
