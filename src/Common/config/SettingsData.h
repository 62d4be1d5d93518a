// The stored choice of language.
#pragma once

#include <string>

namespace Common {

namespace SettingsData {
inline constexpr const char* DefaultLang = "Chinese";
/// A language of the string tables; empty until loaded.
inline std::string lang;
} // namespace SettingsData

namespace SettingsDataPersist {
void load();
void save();
} // namespace SettingsDataPersist

} // namespace Common
