// The data folder, and whole text files in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ox::PathHelper {
/// Always ends in "/".
std::string GetPersistentDataPath();
} // namespace Ox::PathHelper

namespace Ox::FileStringIO {
/// UTF-8, whatever encoding a byte-order mark names; nothing when the file cannot be read.
std::optional<std::string> read(const std::string& filePath);
/// Creates missing folders. A failure is logged, leaves the old file and returns false.
bool write(const std::string& path, std::string_view text);
} // namespace Ox::FileStringIO
