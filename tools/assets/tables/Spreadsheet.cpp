/*
 * The text is first read into named sheets, with each error giving the source and line, and the
 * sheets are then written out as worksheets. All cells are written as strings, so numbers are left
 * for the reader to interpret.
 */
#include "assets/tables/Spreadsheet.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/core/Strings.h"
#include "assets/build/Xml.h"

namespace Assets {
namespace {

using namespace Engine;
using Row = std::vector<std::string>;

struct Sheet {
    std::string name;
    /// The column names, then the records.
    std::vector<Row> rows;
};

Row cellsOf(const std::string& line) {
    // A backslash and an n in the file become a line break inside the cell, which works because
    // the lines are already split. Empty cells at the end are dropped, so the line must hold at
    // least one that is not empty.
    Row cells = split(replaceAll(line, "\\n", "\n"), '\t');
    while (cells.back().empty()) cells.pop_back();
    return cells;
}

std::vector<Sheet> readSheets(std::string_view tsv, const std::string& source) {
    std::vector<Sheet> sheets;
    int lineNumber = 0;
    const auto fail = [&](const std::string& problem) {
        throw ContentError(fmt::format("{}:{}: {}", source, lineNumber, problem));
    };
    for (const std::string& line : split(replaceAll(std::string(tsv), "\r\n", "\n"), '\n')) {
        ++lineNumber;
        const std::string_view bare = trim(line);
        // A comment needs a space after its "#", or nothing at all: "#id" is data.
        if (bare.empty() || line == "#" || line.starts_with("# ")) continue;
        // A tab inside the brackets makes the line a record instead of a heading.
        if (line.starts_with('[') && bare.ends_with(']') && bare.find('\t') == bare.npos) {
            const std::string name(bare.substr(1, bare.size() - 2));
            if (std::ranges::count(sheets, name, &Sheet::name)) fail("a second sheet named " + name);
            sheets.push_back({name});
            continue;
        }
        if (sheets.empty()) fail("a table begins with the [Name] of its first sheet");
        std::vector<Row>& rows = sheets.back().rows;
        rows.push_back(cellsOf(line));
        // The first row is compared with itself and so sets the width. Under three columns a
        // record of two cells passes, since its empty end may have been dropped, and one of four
        // fails.
        if (rows.back().size() > rows.front().size())
            fail(fmt::format("{} cells, but only {} columns", rows.back().size(), rows.front().size()));
    }
    return sheets;
}

std::string rowXml(const Row& row) {
    std::string xml = "<Row>";
    // An empty cell is still written, to keep those after it in their columns.
    for (const std::string& cell : row)
        xml += cell.empty() ? "<Cell/>" : "<Cell><Data ss:Type=\"String\">" + escapeXml(cell) + "</Data></Cell>";
    return xml + "</Row>\n";
}

std::string sheetXml(const Sheet& sheet, const std::string& source) {
    std::string xml = fmt::format("<Worksheet ss:Name=\"{}\">\n<Table ss:ExpandedColumnCount=\"{}\">\n",
                                  escapeXml(sheet.name), sheet.rows.empty() ? 1 : sheet.rows.front().size());
    // These two rows come before the column names, which are therefore the third row of the
    // worksheet. A sheet without rows still has these two, hence its width of 1.
    xml += rowXml({sheet.name}) + rowXml({"Built from " + source});
    for (const Row& row : sheet.rows) xml += rowXml(row);
    return xml + "</Table>\n</Worksheet>\n";
}

} // namespace

std::string toSpreadsheet(std::string_view tsv, const std::string& source) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<?mso-application progid="Excel.Sheet"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
)";
    for (const Sheet& sheet : readSheets(tsv, source)) xml += sheetXml(sheet, source);
    return xml + "</Workbook>\n";
}

} // namespace Assets
