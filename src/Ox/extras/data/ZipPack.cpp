#include "Ox/extras/data/ZipPack.h"

#include <zip.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace Ox::ZipPack {

namespace {

constexpr size_t ReadChunkBytes = 4096;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

[[noreturn]] void fail(const std::string& what, zip_error_t* error) {
    const std::string why = zip_error_strerror(error);
    zip_error_fini(error);
    throw std::runtime_error(what + ": " + why);
}

[[noreturn]] void fail(const std::string& what, zip_t* archive) {
    throw std::runtime_error(what + ": " + zip_strerror(archive));
}

/// The whole content of a memory source that an archive was written into.
std::string contentOf(zip_source_t* source) {
    if (zip_source_open(source) < 0) fail("cannot read the packed archive", zip_source_error(source));
    std::string bytes;
    char chunk[ReadChunkBytes];
    for (zip_int64_t count; (count = zip_source_read(source, chunk, sizeof chunk)) != 0;) {
        if (count < 0) {
            zip_source_close(source);
            fail("cannot read the packed archive", zip_source_error(source));
        }
        bytes.append(chunk, static_cast<size_t>(count));
    }
    zip_source_close(source);
    return bytes;
}

} // namespace

std::string pack(const std::vector<Entry>& entries, const std::string& password, int compressionLevel) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!memory) fail("cannot make an archive", &error);
    // The archive frees its source when it closes; the written bytes are read from it afterwards.
    zip_source_keep(memory);
    const Source keep(memory, zip_source_free);
    Archive archive(zip_open_from_source(memory, ZIP_TRUNCATE, &error), zip_discard);
    if (!archive) {
        zip_source_free(memory);
        fail("cannot make an archive", &error);
    }
    zip_error_fini(&error);

    for (const Entry& entry : entries) {
        zip_source_t* data = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
        if (!data) fail("cannot add " + entry.name, archive.get());
        const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            fail("cannot add " + entry.name, archive.get());
        }
        const auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive.get(), at, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(compressionLevel)) <
            0)
            fail("cannot deflate " + entry.name, archive.get());
        if (!password.empty() && zip_file_set_encryption(archive.get(), at, ZIP_EM_TRAD_PKWARE, password.c_str()) < 0)
            fail("cannot protect " + entry.name, archive.get());
    }
    if (zip_close(archive.get()) < 0) fail("cannot write the archive", archive.get());
    // Closing freed the archive.
    static_cast<void>(archive.release());
    return contentOf(memory);
}

namespace {

/// The entry of that name, or the first entry when there is no name.
std::string readEntry(std::string_view bytes, const std::string* name, const std::string& password) {
    // libzip takes no bytes at all for an archive without entries.
    if (bytes.empty()) throw std::runtime_error("not a zip archive: it is empty");
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) fail("not a zip archive", &error);
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error), zip_discard);
    if (!archive) {
        zip_source_free(source);
        fail("not a zip archive", &error);
    }
    zip_error_fini(&error);

    const char* secret = password.empty() ? nullptr : password.c_str();
    const std::string label = name ? *name : "the first entry";
    const File file(name ? zip_fopen_encrypted(archive.get(), name->c_str(), 0, secret)
                         : zip_fopen_index_encrypted(archive.get(), 0, 0, secret),
                    zip_fclose);
    if (!file) fail("cannot open " + label, archive.get());
    std::string content;
    char chunk[ReadChunkBytes];
    for (zip_int64_t count; (count = zip_fread(file.get(), chunk, sizeof chunk)) != 0;) {
        if (count < 0) throw std::runtime_error("cannot read " + label + ": " + zip_file_strerror(file.get()));
        content.append(chunk, static_cast<size_t>(count));
    }
    return content;
}

} // namespace

std::string read(std::string_view bytes, const std::string& name, const std::string& password) {
    return readEntry(bytes, &name, password);
}

std::string readFirst(std::string_view bytes, const std::string& password) {
    return readEntry(bytes, nullptr, password);
}

} // namespace Ox::ZipPack
