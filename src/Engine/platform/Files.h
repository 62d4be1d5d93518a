// Where files live, and the one safe way to save them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

/// Creates and locks the data folder. Throws, with a line fit for the player, when it is unwritable or in use.
void openDataFolder(const std::filesystem::path& folder);
const std::filesystem::path& dataFolder();
/// `$XDG_DATA_HOME/name`.
std::filesystem::path defaultDataFolder(std::string_view name);
/// What the asset build made: "share/bistro" beside the program's "bin".
const std::filesystem::path& shippedFolder();
/// For tests that bring content of their own: the shipped files are read from `folder`. Call it before anything
/// shipped is read, since fonts, sprites and markup are read once.
void setShippedFolder(const std::filesystem::path& folder);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> read(const std::filesystem::path& file);
/// Writes beside the file, flushes, and renames over it, creating folders as needed.
/// A failure is logged as an error, leaves the old file, and returns false.
bool write(const std::filesystem::path& file, std::string_view bytes);
/// Moves a save that cannot be read to an unused name, so that it is never overwritten, and logs why.
void setAside(const std::filesystem::path& file, std::string_view reason);
/// Tools that save thousands of times a second can do without waiting for the disk.
void setFlushToDisk(bool flush);

} // namespace Engine::Files
