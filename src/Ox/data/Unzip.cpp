/*
 * Unpacks the shipped archive into the data folder when the version in the marker file differs
 * from the wanted one. UnzipStreamingToPersistent::Exe fills in the check, asks it, and either
 * unpacks or finishes at once. Unzip reads the archive into memory, extracts entry by entry, and
 * records the new version only if every entry succeeded. Trouble with a single entry is logged and
 * turns the result false, while an archive that cannot be opened throws. Both normal ways end in
 * finish, which sets IsDone and calls OnComplete.
 */
#include "Ox/data/Unzip.h"

#include <zip.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"
#include "Ox/data/FileStringIO.h"

namespace Ox {

namespace fs = std::filesystem;

namespace {

constexpr const char* MarkerFile = "user/update/unzip_flag.txt";
constexpr const char* VersionKey = "ResourceVer";
constexpr size_t CopyChunkBytes = 2048;

using ZipArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

ZipArchive openArchive(std::string_view bytes) {
    // libzip takes no bytes at all for an archive without entries.
    if (bytes.empty()) throw std::runtime_error("not a zip archive: it is empty");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads `bytes` in place, so they must outlive
    // the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // An opened archive owns its source; after a failed open it still belongs to this
        // function.
        if (source) zip_source_free(source);
        // Copied before zip_error_fini, which releases the text that zip_error_strerror returned.
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("not a zip archive: " + why);
    }
    zip_error_fini(&error);
    // The archive is only read, so closing it by discarding is enough.
    return {archive, zip_discard};
}

/// Whether the entry stays below the folder it is unpacked into.
bool staysInside(std::string_view name) {
    if (name.starts_with('/')) return false;
    // Compares whole parts of the name: "a/../b" is refused although it would end up inside, while
    // "a..b/c" passes.
    for (const std::string& part : Engine::split(name, '/'))
        if (part == "..") return false;
    return true;
}

/// Throws what libzip says when the entry's data is damaged.
std::string readEntry(zip_t* archive, zip_uint64_t index) {
    const ZipEntry entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry) throw std::runtime_error(zip_strerror(archive));
    std::string bytes;
    char chunk[CopyChunkBytes];
    for (zip_int64_t count; (count = zip_fread(entry.get(), chunk, sizeof chunk)) != 0;) {
        if (count < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
        bytes.append(chunk, static_cast<size_t>(count));
    }
    return bytes;
}

/// Logs what went wrong and returns false.
bool extractEntry(zip_t* archive, zip_uint64_t index, const std::string& dirBase) {
    const std::string name = zip_get_name(archive, index, 0);
    if (!staysInside(name)) {
        Engine::Log::error("the archive entry {} would land outside {}; it is left out", name, dirBase);
        return false;
    }
    const size_t slash = name.rfind('/');
    // With the base "/data/", the entry "a/b/c.txt" gives the folder "/data/a/b/" and the file
    // name "c.txt". The base must end in a slash, which ExtractAll sees to.
    const std::string folder = dirBase + (slash == std::string::npos ? "" : name.substr(0, slash + 1));
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Engine::Log::error("cannot unpack {}: {}", name, error.message());
        return false;
    }
    const std::string fileName = slash == std::string::npos ? name : name.substr(slash + 1);
    // A name such as "a/b/" stands for a folder, which now exists.
    if (fileName.empty()) return true;

    try {
        // The entry is read in full before the write starts, so damaged data throws while the
        // target file is still untouched.
        return Engine::Files::write(folder + fileName, readEntry(archive, index));
    } catch (const std::runtime_error& e) {
        Engine::Log::error("cannot unpack {}: {}", name, e.what());
        return false;
    }
}

} // namespace

std::optional<std::string> StreamingAssetReader::read(const std::string& path) {
    return Engine::Files::read(Engine::Files::shippedFolder() / path);
}

std::optional<std::string> StreamingAssetReader::read_WebRequest(const std::string& path) { return read(path); }

std::string StreamingAssetReader::getUrl(const std::string& path) {
    return "file://" + PathHelper::GetPersistentDataPath() + path;
}

bool ZipHelper::ExtractAll(std::string_view bytes, const std::string& dirBase) {
    const std::string base = dirBase.ends_with('/') ? dirBase : dirBase + '/';
    const ZipArchive archive = openArchive(bytes);
    // Every entry is tried: &= evaluates the call even after an earlier failure, where a
    // short-circuiting && would skip the rest.
    bool whole = true;
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < entries; ++index)
        whole &= extractEntry(archive.get(), static_cast<zip_uint64_t>(index), base);
    return whole;
}

bool UnzipStreamingToPersistent::UnzipCheck::Exe() {
    // Load merges into what is there, so a repeated check has to start empty.
    marker = {};
    try {
        marker.Load(FlagFilePath);
    } catch (const Engine::ParseError& e) {
        Engine::Log::warning("the unpack marker is unreadable, so the resources are unpacked again: {}", e.what());
        // Entries read before the error may already be in the marker, and Save would write them
        // back.
        marker = {};
        return true;
    }
    const auto installed = marker.String.find(VersionKey);
    // Any difference counts, not just a newer version: with "2021.10.29" installed, a wanted
    // "2020.01.06" unpacks as well.
    return installed == marker.String.end() || installed->second != Ver;
}

void UnzipStreamingToPersistent::UnzipCheck::Save() {
    marker.String[VersionKey] = Ver;
    marker.Save(FlagFilePath);
}

bool UnzipStreamingToPersistent::Exe() {
    IsDone = false;
    // Replaces the check's default version and sets its path; Check.Save in Unzip depends on both.
    Check.Ver = Version;
    Check.FlagFilePath = PathHelper::GetPersistentDataPath() + MarkerFile;
    if (Check.Exe()) {
        Unzip();
        return true;
    }
    finish();
    return false;
}

void UnzipStreamingToPersistent::Unzip() {
    const std::optional<std::string> bytes = StreamingAssetReader::read(Archive);
    if (!bytes) throw std::runtime_error("the shipped " + Archive + " cannot be read");
    bool whole = false;
    try {
        whole = ZipHelper::ExtractAll(*bytes, PathHelper::GetPersistentDataPath());
    } catch (const std::runtime_error& failure) {
        // What is wrong says little to a player who is not told which file it is wrong with.
        throw std::runtime_error("the shipped " + Archive + " is damaged: " + failure.what());
    }
    // The version is recorded after the extraction, so an unpack that is cut short does not pass
    // for a complete one.
    if (whole)
        Check.Save();
    else
        Engine::Log::warning("{} was not unpacked whole; the next start unpacks it again", Archive);
    // Also reached after a partial unpack. The exceptions above skip it, so IsDone stays false and
    // OnComplete is not called.
    finish();
}

void UnzipStreamingToPersistent::finish() {
    IsDone = true;
    if (OnComplete) {
        // Calls a copy, so that the callback can replace OnComplete while it runs.
        const Engine::Action onComplete = OnComplete;
        onComplete();
    }
}

} // namespace Ox
