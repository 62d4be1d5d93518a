/*
 * Reads whole files into strings, and writes them through a temporary neighbour that is renamed
 * into place. Writing first compares with what the disk holds, and replacing a folder relies on
 * that to leave unchanged files alone.
 */
#include "assets/build/Disk.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace Assets {

namespace fs = std::filesystem;

std::optional<std::string> tryReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    // The stream was opened at its end, so its position is the size of the file.
    std::string bytes(in.tellg(), '\0');
    if (!in.seekg(0).read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

std::string readFile(const Path& file) {
    auto bytes = tryReadFile(file);
    if (!bytes) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    return std::move(*bytes);
}

void writeFile(const Path& file, std::string_view bytes) {
    // A missing file gives an empty optional, which differs even from an empty string, so empty
    // files still get created.
    if (tryReadFile(file) == bytes) return;
    fs::create_directories(fs::absolute(file).parent_path());
    // The thread id keeps two threads that write the same file apart, and staying in the same
    // folder lets the rename replace the file in one step.
    const Path beside = fmt::format("{}.{}.part", file.string(), gettid());
    std::ofstream out(beside, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so the check has to come after it to catch a full disk.
    out.close();
    if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    fs::rename(beside, file);
}

void replaceFolder(const Path& folder, const FileSet& files) {
    fs::create_directories(folder);
    for (const Path& old : filesBelow(folder))
        if (!files.contains(old.lexically_relative(folder).string())) fs::remove(old);
    for (const auto& [name, bytes] : files) writeFile(folder / name, bytes);
}

std::vector<Path> filesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> found;
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const Path& file = entry.path();
        const bool wanted = extension.empty() || file.extension() == extension;
        if (wanted && entry.is_regular_file() && !file.filename().string().starts_with('.')) found.push_back(file);
    }
    std::ranges::sort(found);
    return found;
}

// `art/ui/ok.xml` below `art` gives `ui/ok`.
std::string resourcePath(const Path& file, const Path& folder) {
    return file.lexically_relative(folder).replace_extension().string();
}

} // namespace Assets
