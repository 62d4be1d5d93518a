// One row of a table, read cell by cell. Every fault is a `TableError` that names file, sheet, row and column.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ox {

struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Record {
public:
    /// Column name and cell text, in column order.
    using Cells = std::vector<std::pair<std::string, std::string>>;

    Record() = default;
    Record(Cells cells, std::string place) : allCells(std::move(cells)), origin(std::move(place)) {}

    bool hasColumn(std::string_view column) const { return findCell(column) != nullptr; }
    /// Whether the column exists and its cell is not blank.
    bool filled(std::string_view column) const;

    // Without a fallback the column must exist and hold a value; the fallback stands for a cell that is not `filled`.
    /// Untrimmed, and possibly empty.
    const std::string& text(std::string_view column) const;
    std::string text(std::string_view column, std::string_view fallback) const;
    int integer(std::string_view column) const;
    int integer(std::string_view column, int fallback) const;
    float number(std::string_view column) const;
    float number(std::string_view column, float fallback) const;
    /// "true" or "false" in any case, "1" or "0".
    bool flag(std::string_view column) const;
    bool flag(std::string_view column, bool fallback) const;
    /// The cell's trimmed pieces between any of `separators`, empty ones dropped.
    std::vector<std::string> list(std::string_view column, std::string_view separators = ",") const;
    std::vector<int> integers(std::string_view column, std::string_view separators = ",") const;

    /// The enumerator whose position in `names` the cell has.
    template <class Enum, class Names>
    Enum choice(std::string_view column, const Names& names) const {
        auto found = std::find(std::begin(names), std::end(names), text(column));
        if (found == std::end(names)) fail(column, "\"" + text(column) + "\" is no known name");
        return static_cast<Enum>(found - std::begin(names));
    }
    /// `parser(cell text)`; whatever it throws gains the cell's place.
    template <class Parser>
    auto parse(std::string_view column, Parser&& parser) const {
        const std::string& cell = text(column);
        try {
            return parser(cell);
        } catch (const std::exception& e) {
            fail(column, e.what());
        }
    }

    [[noreturn]] void fail(std::string_view column, std::string_view problem) const;
    /// `config/misc/shop.xml, sheet "ShopProp", row 4`.
    const std::string& where() const { return origin; }
    const Cells& cells() const { return allCells; }

private:
    const std::string* findCell(std::string_view column) const;

    Cells allCells;
    std::string origin;
};

} // namespace Ox
