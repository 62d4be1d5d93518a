/*
 * Opens and locks the folder for the player's data, finds the shipped files, and reads and
 * replaces whole files. Raw system calls sit behind a small descriptor owner, and their failures
 * become exceptions inside the save path, where they are caught, logged and turned into a false
 * result. The data folder has no path until it has been opened and locked, so that step comes
 * before anything that builds paths from it.
 */
#include "Engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "Engine/core/Log.h"

namespace Engine::Files {

namespace fs = std::filesystem;

namespace {

// Owns one file descriptor. Copying is forbidden, since two owners would close the same number
// twice.
class Descriptor {
public:
    // O_CLOEXEC keeps started programs from inheriting the descriptor. A child holding the lock
    // file's descriptor would keep the folder locked after the game had ended.
    Descriptor(const fs::path& file, int flags) : number(::open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number);
    }
    bool isOpen() const { return number >= 0; }

    const int number;
};

fs::path data;
/// Held for the life of the process; the system lets go of it however the process ends.
std::optional<Descriptor> dataLock;
bool flushToDisk = true;

// Reads errno, so it has to follow the system call directly, with nothing between that could
// change it.
void check(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

void writeWhole(const fs::path& file, std::string_view bytes) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    check(out.isOpen());
    // The system may take fewer bytes than offered: of 10 bytes with 4 written, the next turn
    // offers the last 6. An interrupted call writes nothing and is tried again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(out.number, bytes.data(), bytes.size());
        check(written >= 0 || errno == EINTR);
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    // The bytes must reach the disk before the caller renames the file; otherwise a power cut
    // could leave the final name on incomplete contents.
    if (flushToDisk) check(::fdatasync(out.number) == 0);
}

} // namespace

void openDataFolder(const fs::path& folder) {
    const auto refuse = [&](std::string_view why) {
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), why));
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) refuse(error.message());
    if (::access(folder.c_str(), W_OK) != 0) refuse(std::strerror(errno));

    dataLock.emplace(folder / "lock", O_RDWR | O_CREAT);
    if (!dataLock->isOpen()) refuse(std::strerror(errno));
    // LOCK_NB makes a second copy of the game fail here at once instead of waiting for the first
    // to end.
    if (::flock(dataLock->number, LOCK_EX | LOCK_NB) != 0) refuse("the game is already running on it");
    // Made absolute, so a later change of working directory does not move it, and set last, so a
    // refused folder is not taken over.
    data = fs::absolute(folder);
}

const fs::path& dataFolder() { return data; }

fs::path defaultDataFolder(std::string_view name) {
    // A relative path in the variable is ignored, as is an empty one.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return fs::path(dataHome) / name;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / name;
}

namespace {

fs::path& shippedFiles() {
    // Two parents up from the program: "/opt/game/bin/play" leads to "/opt/game/share/bistro".
    static fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/bistro";
    return folder;
}

} // namespace

const fs::path& shippedFolder() { return shippedFiles(); }

void setShippedFolder(const fs::path& folder) { shippedFiles() = folder; }

std::optional<std::string> read(const fs::path& file) {
    const Descriptor in(file, O_RDONLY);
    if (!in.isOpen()) return std::nullopt;
    std::string bytes;
    for (char block[1 << 16];;) {
        const ssize_t count = ::read(in.number, block, sizeof block);
        // A count of zero is the end of the file, so an empty file gives an empty string and not
        // nullopt.
        if (count == 0) return bytes;
        if (count > 0)
            bytes.append(block, static_cast<size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
}

bool write(const fs::path& file, std::string_view bytes) {
    // The temporary file lies in the same folder, hence normally on the same file system, where a
    // rename replaces the old file in one step.
    const fs::path beside = fs::path(file) += ".writing";
    try {
        // Filesystem errors derive from std::system_error, so a failure here ends in the same
        // handler as a failed write.
        if (file.has_parent_path()) fs::create_directories(file.parent_path());
        writeWhole(beside, bytes);
        fs::rename(beside, file);
        return true;
    } catch (const std::system_error& error) {
        ::unlink(beside.c_str());
        Log::error("cannot save {}: {}", file.string(), error.code().message());
        return false;
    }
}

void setAside(const fs::path& file, std::string_view reason) {
    std::error_code error;
    fs::path aside = fs::path(file) += ".unreadable";
    // Tries ".unreadable", then ".unreadable2", ".unreadable3" and so on, so earlier kept files
    // stay untouched.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fs::path(file) += fmt::format(".unreadable{}", number);

    fs::rename(file, aside, error);
    if (error)
        Log::error("{} cannot be read ({}) nor set aside: {}", file.string(), reason, error.message());
    else
        Log::error("{} cannot be read ({}); it is kept as {}", file.string(), reason, aside.filename().string());
}

void setFlushToDisk(bool flush) { flushToDisk = flush; }

} // namespace Engine::Files
