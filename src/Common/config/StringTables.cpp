/*
 * Reads the text sheet of each listed workbook into the shared string table, and only then picks
 * the language to show. The stored choice counts only if the settings were loaded beforehand.
 */
#include "Common/config/StringTables.h"

#include "Common/config/SettingsData.h"
#include "Engine/core/Log.h"
#include "Ox/text/StringTable.h"

namespace Common::CfgStringTableLoader {

void exe() {
    for (const char* name : Files) loadTableFromFile(name);
    if (!Ox::StringTable::data().contains(SettingsData::lang)) {
        Engine::Log::warning("no string table has the stored language \"{}\", so {} is shown", SettingsData::lang,
                             SettingsData::DefaultLang);
        // Only the variable in memory changes here; the stored value stays as it was until the
        // next save.
        SettingsData::lang = SettingsData::DefaultLang;
    }
    Ox::StringTable::setCurrentTableName(SettingsData::lang);
}

void loadTableFromFile(const std::string& name) {
    const Ox::Workbook book = Ox::Workbook::load(name);
    loadTable(book.grid(Sheet), book.where(Sheet));
}

void loadTable(const Ox::Grid& grid, const std::string& origin) {
    Ox::StringTable::merge(Ox::StringTableLoader::parse(grid, Ox::Workbook::HeaderRow, KeyColumn), origin);
}

} // namespace Common::CfgStringTableLoader
