// Reading sources and writing results. Every failure throws, naming the file.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Assets {

using Path = std::filesystem::path;
/// Bytes by relative path.
using FileSet = std::map<std::string, std::string>;

std::optional<std::string> tryReadFile(const Path& file);
std::string readFile(const Path& file);
/// Nobody ever sees half a file, and one that already holds these bytes keeps its date.
void writeFile(const Path& file, std::string_view bytes);
/// Makes `folder` hold these files and no others.
void replaceFolder(const Path& folder, const FileSet& files);

/// Every file below `folder` but hidden ones, sorted; none when the folder is missing.
std::vector<Path> filesBelow(const Path& folder, std::string_view extension = {});
/// The path of `file` below `folder`, without its extension.
std::string resourcePath(const Path& file, const Path& folder);

} // namespace Assets
