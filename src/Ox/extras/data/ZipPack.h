// Small archives built and read in memory, their entries deflated and protected with the zip format's traditional
// password, as the packed sound samples are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ox::ZipPack {

struct Entry {
    std::string name;
    std::string bytes;
};

/// The lowest and highest deflate levels.
constexpr int FastestLevel = 1;
constexpr int SmallestLevel = 9;

/// The archive's bytes. An empty password leaves the entries unprotected. Throws std::runtime_error when libzip
/// refuses an entry or the level.
std::string pack(const std::vector<Entry>& entries, const std::string& password, int compressionLevel);
/// The bytes of the entry `name`. Throws std::runtime_error for bytes that are no archive, a missing entry, a wrong
/// password or damaged data.
std::string read(std::string_view archive, const std::string& name, const std::string& password);
/// The bytes of the first entry, failing as `read` does.
std::string readFirst(std::string_view archive, const std::string& password);

} // namespace Ox::ZipPack
