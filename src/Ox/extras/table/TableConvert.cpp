#include "Ox/extras/table/TableConvert.h"

#include <fmt/core.h>

#include "Engine/core/Strings.h"

namespace Ox::TableConvert {

const std::string& Cell(const Grid& table, int row, int column) {
    if (row < 0 || row >= static_cast<int>(table.size()) || column < 0 || column >= static_cast<int>(table[row].size()))
        throw TableError(fmt::format("the sheet has no cell at row {}, column {}", row, column));
    return table[row][column];
}

namespace {

TableRecords ProcessLandscape(const Grid& table, int keyColIdx, int headerIdx, int recordStartIdx) {
    TableRecords records;
    const int rows = static_cast<int>(table.size());
    if (rows < 3 || recordStartIdx >= rows) return records;
    for (int r = recordStartIdx; r < rows; ++r) {
        TableFields fields;
        for (int c = 0; c < static_cast<int>(table[r].size()); ++c) fields[Cell(table, headerIdx, c)] = table[r][c];
        records[Cell(table, r, keyColIdx)] = std::move(fields);
    }
    return records;
}

TableRecords ProcessPortrait(const Grid& table, int keyIdx, int headerIdx, int recordStartIdx) {
    TableRecords records;
    const int rows = static_cast<int>(table.size());
    if (rows < 2) return records;
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) names.push_back(Cell(table, r, headerIdx));
    for (int c = recordStartIdx; c < static_cast<int>(table[1].size()); ++c) {
        const std::string& key = Cell(table, keyIdx, c);
        if (key.empty()) continue;
        for (int r = 1; r < rows; ++r)
            if (!names[r].empty()) records[key][names[r]] = Cell(table, r, c);
    }
    return records;
}

} // namespace

tsl::ordered_map<std::string, std::string> GetParams(std::string_view str, char separator1, char separator2) {
    tsl::ordered_map<std::string, std::string> params;
    for (const std::string& line : Engine::split(str, separator1)) {
        if (line.empty()) continue;
        std::vector<std::string> pieces = Engine::split(line, separator2);
        std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
        if (pieces.size() < 2) throw TableError(fmt::format("the parameter line \"{}\" has no value", line));
        params[pieces[0]] = pieces[1];
    }
    return params;
}

int IndexParam(const tsl::ordered_map<std::string, std::string>& params, const std::string& key) {
    const auto found = params.find(key);
    if (found == params.end()) throw TableError(fmt::format("the sheet's parameters lack \"{}\"", key));
    const std::string& text = found->second;
    const std::optional<int> value = Engine::tryParseInt(text);
    if (!value) throw TableError(fmt::format("the sheet's parameter \"{}\" is \"{}\", not a whole number", key, text));
    return *value;
}

TableRecords ToWithKey(const Grid& table) {
    const auto params = GetParams(Cell(table, 0, 0), '\n', '=');
    const auto orientation = params.find("FieldOrientation");
    if (orientation == params.end()) throw TableError("the sheet's parameters lack \"FieldOrientation\"");
    const int headerIdx = IndexParam(params, "HeaderIndex");
    const int recordStartIdx = IndexParam(params, "RecordStartIndex");
    IndexParam(params, "KeyIndex");
    if (orientation->second == "Landscape") return ProcessLandscape(table, 0, headerIdx, recordStartIdx);
    if (orientation->second == "Portrait") return ProcessPortrait(table, 1, headerIdx, recordStartIdx);
    return {};
}

} // namespace Ox::TableConvert
