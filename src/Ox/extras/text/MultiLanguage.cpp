#include "Ox/extras/text/MultiLanguage.h"

namespace Ox {

namespace {
constexpr int LanguageNameRow = 2;
constexpr int FirstLanguageColumn = 2;
} // namespace

MultiLanguage& MultiLanguage::Instance() {
    static MultiLanguage m_Ins;
    return m_Ins;
}

void MultiLanguage::ParseExcelXml(std::string_view var) {
    const auto sheets = ExcelXmlDataParser::Parse(var);
    const auto sheet = sheets.find("Language");
    if (sheet == sheets.end()) throw TableError("the language table has no sheet \"Language\"");
    const Grid& grid = sheet->second;
    m_StringTable = TableConvert::ToWithKey(grid);
    TableConvert::Cell(grid, LanguageNameRow, 0);
    for (int c = FirstLanguageColumn; c < static_cast<int>(grid[LanguageNameRow].size()); ++c)
        if (!grid[LanguageNameRow][c].empty()) m_LoadedLanguageNames.push_back(grid[LanguageNameRow][c]);
}

std::optional<std::string> MultiLanguage::GetString(std::string_view key) const {
    const auto record = m_StringTable.find(std::string(key));
    if (record == m_StringTable.end()) return std::nullopt;
    const auto text = record->second.find(m_LanguageName);
    if (text == record->second.end()) return std::nullopt;
    return text->second;
}

} // namespace Ox
