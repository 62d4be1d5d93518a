/*
 * Loads spreadsheet XML and turns its sheets into records. `Workbook::load` reads the file and
 * `Parse` builds one grid per sheet, in which a cell's position equals its place in the
 * spreadsheet, gaps included. `list` and `map` then pass a grid to `TableConvert2`, which takes
 * column names from the header row and makes a `Record` of each later row it does not skip.
 * Indices are zero-based in code and one-based in the XML and in messages. Errors gain their place
 * on the way: the sheet parser knows sheet and row, and `load` adds the file.
 */
#include "Ox/table/Workbook.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "Engine/core/Strings.h"
#include "Ox/data/FileStringIO.h"

namespace Ox {

namespace {

using Row = std::vector<std::string>;

/// The whole number in the attribute `name`, when the node has one.
std::optional<int> numberAttribute(pugi::xml_node node, const char* name, std::string_view where) {
    const pugi::xml_attribute attribute = node.attribute(name);
    // An absent attribute is normal and gives no value; one that is present but malformed is an
    // error.
    if (!attribute) return std::nullopt;
    const std::optional<int> index = Engine::tryParseInt(attribute.value());
    if (!index) throw TableError(fmt::format("{}: {}=\"{}\" is not a whole number", where, name, attribute.value()));
    return index;
}

/// All text below the node, joined.
void appendInnerText(pugi::xml_node node, std::string& text) {
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            appendInnerText(child, text);
    }
}

void insertBlankRows(pugi::xml_node row, Grid& table, std::string_view where) {
    const std::optional<int> index = numberAttribute(row, "ss:Index", where);
    // The file leaves out blank rows and gives the next row its one-based number. With 2 rows read
    // and an index of 5, the grid grows to 4 rows, so the row about to be appended becomes the
    // fifth. An index that is not ahead of the grid changes nothing.
    if (index && *index - 1 > static_cast<int>(table.size())) table.resize(static_cast<size_t>(*index - 1));
}

/// Rich text is written with the prefix, and the prefix names the same namespace as the default.
pugi::xml_node dataOf(pugi::xml_node cell) {
    const pugi::xml_node plain = cell.child("Data");
    return plain ? plain : cell.child("ss:Data");
}

Row parseRow(pugi::xml_node row, std::string_view where) {
    Row cells;
    int column = 0;
    for (const pugi::xml_node cell : row.children("Cell")) {
        if (const std::optional<int> index = numberAttribute(cell, "ss:Index", where)) {
            // Checked before the subtraction, because a negative column would turn into a huge
            // `size_t` below.
            if (*index < 1) throw TableError(fmt::format("{}: a cell at column {}", where, *index));
            column = *index - 1;
        }
        if (const pugi::xml_node data = dataOf(cell)) {
            // The row grows only as far as a cell with data: a first cell with index 4 gives
            // column 3 and a size of 4, with three empty cells before it.
            if (cells.size() <= static_cast<size_t>(column)) cells.resize(static_cast<size_t>(column) + 1);
            std::string& text = cells[static_cast<size_t>(column)];
            // An index may step back to a column that is already filled; the later cell then
            // replaces the text instead of adding to it.
            text.clear();
            appendInnerText(data, text);
        }
        // A cell without data still takes up its column, so the next one without an index lands to
        // its right.
        ++column;
    }
    return cells;
}

void fillCells(Grid& table) {
    size_t width = 0;
    // Rows end at their last cell with data, and blank rows have no cells at all. Padding them to
    // the widest row lets `cellOf` reach each header column in every row.
    for (const Row& row : table) width = std::max(width, row.size());
    for (Row& row : table) row.resize(width);
}

std::pair<std::string, Grid> parseSheet(pugi::xml_node sheet) {
    const pugi::xml_attribute name = sheet.attribute("ss:Name");
    if (!name) throw TableError("a Worksheet without ss:Name");
    const std::string where = fmt::format("sheet \"{}\"", name.value());
    const pugi::xml_node table = sheet.child("Table");
    if (!table) throw TableError(where + " has no Table");
    // Nothing relies on the column count, but a table without a sound one was not written by a spreadsheet.
    if (!numberAttribute(table, "ss:ExpandedColumnCount", where))
        throw TableError(where + ": the Table has no ss:ExpandedColumnCount");

    Grid grid;
    for (const pugi::xml_node row : table.children("Row")) {
        // Must come before `parseRow`, whose place is counted from the grid's size after the blank
        // rows are in.
        insertBlankRows(row, grid, where);
        grid.push_back(parseRow(row, fmt::format("{}, row {}", where, grid.size() + 1)));
    }
    fillCells(grid);
    return {name.value(), std::move(grid)};
}

using Header = tsl::ordered_map<std::string, size_t>;

const Row& headerRow(const Grid& table, int headerIdx, std::string_view origin) {
    // The sign is tested first, since the cast would make a negative index huge. The callers rely
    // on this check when they cast `headerIdx` themselves.
    if (headerIdx < 0 || static_cast<size_t>(headerIdx) >= table.size())
        throw TableError(fmt::format("{}: there is no header in row {}", origin, headerIdx + 1));
    return table[static_cast<size_t>(headerIdx)];
}

/// Column names to their places; a name given twice means its last column.
Header processHeader(const Row& header) {
    Header columns;
    for (size_t column = 0; column < header.size(); ++column)
        if (const std::string_view name = Engine::trim(header[column]); !name.empty())
            columns[std::string(name)] = column;
    return columns;
}

std::string rowPlace(std::string_view origin, size_t row) { return fmt::format("{}, row {}", origin, row + 1); }

const std::string& cellOf(const Row& row, size_t column, const std::string& place) {
    if (column >= row.size()) throw TableError(fmt::format("{}: the row ends before column {}", place, column + 1));
    return row[column];
}

Record makeRecord(const Header& header, const Row& row, std::string place) {
    Record::Cells cells;
    cells.reserve(header.size());
    // `place` is still needed for errors in this loop, so it may be moved only afterwards.
    for (const auto& [name, column] : header) cells.emplace_back(name, cellOf(row, column, place));
    return {std::move(cells), std::move(place)};
}

bool isIgnore(const Header& header, const Row& row, const std::string& place) {
    const auto id = header.find("id");
    if (id == header.end()) throw TableError(place + ": the table has no column \"id\"");
    // The id is tested untrimmed, so one made of blanks counts as an id. The size test matters
    // just for grids with uneven rows, as those from `Parse` are padded.
    return cellOf(row, id->second, place).empty() || row.size() < header.size();
}

bool isRowEmpty(const Header& header, const Row& row, const std::string& place) {
    // With no named column at all this is true for every row, and the list stays empty.
    return std::ranges::all_of(header, [&](const auto& named) { return cellOf(row, named.second, place).empty(); });
}

} // namespace

tsl::ordered_map<std::string, Grid> ExcelXmlDataParser::Parse(std::string_view text) {
    pugi::xml_document document;
    // A cell of blanks is a cell of blanks, not an empty one.
    const pugi::xml_parse_result parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!parsed) throw TableError(fmt::format("{} at byte {}", parsed.description(), parsed.offset));

    tsl::ordered_map<std::string, Grid> sheets;
    for (const pugi::xml_node sheet : document.document_element().children("Worksheet")) {
        auto [name, grid] = parseSheet(sheet);
        // Of two sheets with the same name the later one replaces the earlier.
        sheets[name] = std::move(grid);
    }
    return sheets;
}

RecordMap TableConvert2::exe(const Grid& table, int headerIdx, std::string_view origin) {
    RecordMap records;
    exe(table, headerIdx, records, origin);
    return records;
}

void TableConvert2::exe(const Grid& table, int headerIdx, RecordMap& ret, std::string_view origin) {
    // Cleared before anything can throw, so after an error `ret` holds no records from an earlier
    // call, though it may hold rows read before the fault.
    ret.clear();
    const Header header = processHeader(headerRow(table, headerIdx, origin));
    // Records start right below the header: with `HeaderRow` 2 the first has index 3 and is called
    // row 4.
    for (size_t row = static_cast<size_t>(headerIdx) + 1; row < table.size(); ++row) {
        std::string place = rowPlace(origin, row);
        if (isIgnore(header, table[row], place)) continue;
        Record record = makeRecord(header, table[row], std::move(place));
        // A copy, because `text` returns a reference into the record that is moved away next.
        // `place` has been moved too, so the error below builds it again.
        const std::string id = record.text("id");
        if (!ret.emplace(id, std::move(record)).second)
            throw TableError(fmt::format("{}: the id \"{}\" is taken by an earlier row", rowPlace(origin, row), id));
    }
}

void TableConvert2::exe(const Grid& table, int headerIdx, RecordList& ret, std::string_view origin) {
    ret.clear();
    const Header header = processHeader(headerRow(table, headerIdx, origin));
    for (size_t row = static_cast<size_t>(headerIdx) + 1; row < table.size(); ++row) {
        std::string place = rowPlace(origin, row);
        // Unlike the map form this needs no "id" column and accepts repeated ids.
        if (!isRowEmpty(header, table[row], place)) ret.push_back(makeRecord(header, table[row], std::move(place)));
    }
}

Workbook Workbook::load(std::string path) {
    Workbook book;
    book.file = std::move(path);
    // The two parts are joined without a separator between them. Messages use the short path
    // alone.
    const std::optional<std::string> text = FileStringIO::read(PathHelper::GetPersistentDataPath() + book.file);
    if (!text) throw TableError(book.file + " is missing or cannot be read");
    try {
        // `Parse` sees only the text, so the file name is put in front of its errors here.
        book.sheets = ExcelXmlDataParser::Parse(*text);
    } catch (const TableError& e) {
        throw TableError(fmt::format("{}: {}", book.file, e.what()));
    }
    return book;
}

std::vector<std::string> Workbook::sheetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, grid] : sheets) names.push_back(name);
    return names;
}

const Grid& Workbook::grid(const std::string& sheet) const {
    const auto found = sheets.find(sheet);
    if (found == sheets.end()) throw TableError(fmt::format("{} has no sheet \"{}\"", file, sheet));
    // The reference points into this workbook and must not outlive it.
    return found->second;
}

RecordList Workbook::list(const std::string& sheet) const {
    RecordList records;
    // `where` gives a temporary string that lasts until the call ends; each record gets its own
    // copy of the place.
    TableConvert2::exe(grid(sheet), HeaderRow, records, where(sheet));
    return records;
}

RecordMap Workbook::map(const std::string& sheet) const {
    return TableConvert2::exe(grid(sheet), HeaderRow, where(sheet));
}

std::string Workbook::where(const std::string& sheet) const { return fmt::format("{}, sheet \"{}\"", file, sheet); }

} // namespace Ox
