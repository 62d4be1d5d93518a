/*
 * Moves the chosen language between the stored settings and the shared variable; an empty stored
 * value becomes the default, so loading never leaves it empty.
 */
#include "Common/config/SettingsData.h"

#include "Ox/data/DataPersist.h"

namespace Common::SettingsDataPersist {

namespace {
constexpr const char* LangKey = "Lang";
}

void load() {
    SettingsData::lang = Ox::DataPersist::getString(LangKey);
    if (SettingsData::lang.empty()) SettingsData::lang = SettingsData::DefaultLang;
}

void save() {
    Ox::DataPersist::setString(LangKey, SettingsData::lang);
    Ox::DataPersist::save();
}

} // namespace Common::SettingsDataPersist
