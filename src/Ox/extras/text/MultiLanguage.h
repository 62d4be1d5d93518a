// The older text table: texts by key and language, from the sheet "Language" of a spreadsheet.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Ox/extras/table/TableConvert.h"

namespace Ox {

/// The sheet's records are its rows keyed by column 0, and each language is a column that row 2 names.
class MultiLanguage {
public:
    static MultiLanguage& Instance();

    /// Replaces the table and appends the names of its languages to `LoadedLanguageNames`, also those already
    /// listed. Throws `TableError`, also when there is no sheet "Language".
    void ParseExcelXml(std::string_view var);
    /// Nothing when the key or the selected language's column is missing.
    std::optional<std::string> GetString(std::string_view key) const;

    const std::string& LanguageName() const { return m_LanguageName; }
    void setLanguageName(std::string name) { m_LanguageName = std::move(name); }
    const std::vector<std::string>& LoadedLanguageNames() const { return m_LoadedLanguageNames; }

private:
    std::vector<std::string> m_LoadedLanguageNames;
    std::string m_LanguageName;
    TableRecords m_StringTable;
};

} // namespace Ox
