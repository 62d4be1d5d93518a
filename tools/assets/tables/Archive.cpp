/*
 * Files below "config" are collected under their paths relative to the content folder, tables
 * being converted on the way, and the set is then zipped with one fixed date for every entry.
 */
#include "assets/tables/Archive.h"

#include <zip.h>

#include <memory>

#include "Engine/core/Markup.h"
#include "assets/tables/Spreadsheet.h"

namespace Assets {

FileSet configFiles(const Path& content) {
    FileSet files;
    for (const Path& file : filesBelow(content / "config")) {
        Path name = file.lexically_relative(content);
        std::string bytes = readFile(file);
        if (name.extension() == ".tsv") {
            bytes = toSpreadsheet(bytes, name);
            name.replace_extension(".xml");
        }
        // Conversion can make two names meet: "a.tsv" and "a.xml" would both ship as "a.xml".
        if (!files.emplace(name, std::move(bytes)).second)
            throw Engine::ContentError(file.string() + ": another file also ships as " + name.string());
    }
    return files;
}

void writeZip(const Path& archive, const FileSet& files) {
    // The DOS date format counts years from 1980 above bit 8, with the month from bit 5 and the
    // day below it.
    constexpr zip_uint16_t FirstOfJanuary1980 = 1 << 5 | 1;
    const auto require = [&](bool succeeded) {
        if (!succeeded) throw std::runtime_error(archive.string() + ": cannot be written");
    };
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    require(zip != nullptr);
    const auto fixDate = [&](zip_int64_t entry) {
        require(entry >= 0 && zip_file_set_dostime(zip.get(), entry, 0, FirstOfJanuary1980, 0) == 0);
    };
    // libzip writes no file at all for an archive without entries.
    fixDate(zip_dir_add(zip.get(), "config", 0));
    for (const auto& [name, bytes] : files) {
        // The zero leaves the bytes owned by the file set, which must live until zip_close reads
        // them.
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        fixDate(zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8));
    }
    require(zip_close(zip.get()) == 0);
    // A successful close has freed the handle; after a failed one, zip_discard still has to.
    static_cast<void>(zip.release());
}

} // namespace Assets
