// The device's stored settings: "settings.xml" in the data folder.
#pragma once

#include <string>
#include <string_view>

namespace Engine::Prefs {

/// The fallback stands for a missing key and for a value of another kind.
std::string getString(std::string_view key, std::string_view fallback = {});
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
bool has(std::string_view key);

void setString(std::string_view key, std::string value);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void remove(std::string_view key);
void clear();

/// Writes what changed. The frame loop also does so at the end of every frame.
void save();
/// Forgets what is in memory; the next use reads the file again.
void reload();

} // namespace Engine::Prefs
