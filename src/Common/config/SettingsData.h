// The stored choice of language for the string tables.
#pragma once

#include <string>

namespace Common {

namespace SettingsData {
/// The device's own language is not consulted.
inline constexpr const char* DefaultLang = "Chinese";
/// "Chinese" or "English"; empty until loaded.
inline std::string lang;
} // namespace SettingsData

/// "Lang" among the stored settings.
namespace SettingsDataPersist {
void load();
/// Stores and flushes.
void save();
} // namespace SettingsDataPersist

} // namespace Common
