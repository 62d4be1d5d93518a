// Every sheet of a spreadsheet kept as records whose cells are typed by a description row or column.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>
#include <variant>

#include "Ox/extras/table/TableConvert.h"

namespace Ox {

/// Besides the parameters that `TableConvert` reads, cell A1 names "HeaderParamIndex": the row (landscape) or
/// column (portrait) whose cells describe their fields in lines of "Type:..." ("string", "int", "float", "double",
/// "bool") and "Format:...".
class ConfigManager {
public:
    /// One cell after its field's type.
    class Data {
    public:
        /// A number or flag that does not parse is 0 or false; an unknown type keeps the text. `format` is unused.
        void Init(const std::string& str, const std::string& type, const std::string& format);
        // Each throws `TableError` unless the cell is of its type.
        int ToInt() const;
        float ToFloat() const;
        bool ToBool() const;
        /// Any type, numbers and flags written out.
        std::string ToString() const;

    private:
        std::variant<std::string, int, float, double, bool> m_Value;
    };

    using Description = tsl::ordered_map<std::string, std::string>;
    /// Sheet name, record id, field name.
    using TableMap = tsl::ordered_map<std::string, tsl::ordered_map<std::string, tsl::ordered_map<std::string, Data>>>;

    static ConfigManager& Instance();

    /// Adds every sheet but "type_description", replacing cells already there. Throws `TableError`.
    void ParseExcelXml(std::string_view var);
    /// Field name to its description, "Type" and "Format" filled in where missing.
    static tsl::ordered_map<std::string, Description> GetTypeDescriptionFromHeader(const Grid& rawTable);

    const TableMap& Tables() const { return m_Tables; }

private:
    TableMap m_Tables;
};

} // namespace Ox
