// Spreadsheet XML files: their sheets as grids, and a grid as records.
//
//     for (const Record& row : Workbook::load("config/misc/shop.xml").list("ShopProp")) row.integer("Money");
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>
#include <vector>

#include "Ox/table/Record.h"

namespace Ox {

/// Rows of cell texts.
using Grid = std::vector<std::vector<std::string>>;
using RecordList = std::vector<Record>;
/// By the column "id", in row order.
using RecordMap = tsl::ordered_map<std::string, Record>;

namespace ExcelXmlDataParser {
/// Grids by sheet name; the rows of a grid are equally long. Throws `TableError`.
tsl::ordered_map<std::string, Grid> Parse(std::string_view text);
} // namespace ExcelXmlDataParser

/// `origin` is how errors name the grid.
namespace TableConvert2 {
/// Rows without an id are skipped; a repeated id is an error.
RecordMap exe(const Grid& table, int headerIdx, std::string_view origin = "table");
void exe(const Grid& table, int headerIdx, RecordMap& ret, std::string_view origin = "table");
/// Rows whose named cells are all empty are skipped.
void exe(const Grid& table, int headerIdx, RecordList& ret, std::string_view origin = "table");
} // namespace TableConvert2

/// The road that every table takes. A missing file or sheet is a `TableError`.
class Workbook {
public:
    static constexpr int HeaderRow = 2;

    /// `path` starts at the data folder, such as "config/game/entity.xml".
    static Workbook load(std::string path);

    bool has(const std::string& sheet) const { return sheets.contains(sheet); }
    std::vector<std::string> sheetNames() const;
    const Grid& grid(const std::string& sheet) const;
    RecordList list(const std::string& sheet) const;
    RecordMap map(const std::string& sheet) const;
    /// `config/misc/shop.xml, sheet "ShopProp"`.
    std::string where(const std::string& sheet) const;

private:
    std::string file;
    tsl::ordered_map<std::string, Grid> sheets;
};

} // namespace Ox
