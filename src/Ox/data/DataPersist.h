// Small stored values by key, in the device's settings or in a file of the data folder. A set is durable once `save`
// has run. A missing key yields the fallback; so does, in the device's settings, a value of another kind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Ox::DataPersist {

enum class Mode { Mode_CustomFile, Mode_PlatformPrefs };
inline Mode mode = Mode::Mode_CustomFile;

std::string getString(std::string_view key, std::string_view fallback = {});
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
void setString(std::string_view key, std::string value);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void save();
void load();

} // namespace Ox::DataPersist

/// The backend of `Mode_CustomFile`: one XML file in the data folder. Numbers are kept as text, and a text that is no
/// number throws `Engine::ParseError` when it is read as one.
namespace Ox::DataPersist_File {

std::string path();
std::string getString(std::string_view key, std::string_view fallback = {});
int getInt(std::string_view key, int fallback = 0);
uint64_t getUInt64(std::string_view key, uint64_t fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
void setString(std::string_view key, std::string value);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
/// A failure is logged and leaves the old file.
void save();
/// Lays the file's entries over those in memory; a file that cannot be read is set aside and changes nothing.
void load();

} // namespace Ox::DataPersist_File
