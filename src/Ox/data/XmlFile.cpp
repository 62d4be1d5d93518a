/*
 * Loads and saves XML files of the data folder, leaving the content to a visitor that gets the
 * root node. Load returns true only if the visitor ran to its end; a file that exists but fails on
 * the way is set aside with the reason.
 */
#include "Ox/data/XmlFile.h"

#include <filesystem>
#include <sstream>

#include "Engine/core/Log.h"
#include "Engine/platform/Files.h"

namespace Ox::XmlFile {

namespace {

// An absolute path replaces the folder instead of being appended to it.
std::filesystem::path inDataFolder(const std::string& path) { return Engine::Files::dataFolder() / path; }

} // namespace

bool load(const std::string& path, const Visit& read, const char* rootName) {
    const std::filesystem::path file = inDataFolder(path);
    std::error_code error;
    // A missing file is no failure, so nothing is set aside.
    if (!std::filesystem::exists(file, error)) return false;

    const std::optional<std::string> bytes = Engine::Files::read(file);
    if (!bytes) {
        Engine::Files::setAside(file, "it cannot be opened");
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes->data(), bytes->size());
    if (!parsed) {
        Engine::Files::setAside(file, fmt::format("{} at byte {}", parsed.description(), parsed.offset));
        return false;
    }
    const pugi::xml_node root = document.child(rootName);
    if (!root) {
        Engine::Files::setAside(file, fmt::format("it has no {}", rootName));
        return false;
    }
    // An exception from the visitor counts against the file, like malformed XML.
    try {
        read(root);
        return true;
    } catch (const std::exception& e) {
        Engine::Files::setAside(file, e.what());
        return false;
    }
}

bool save(const std::string& path, const Visit& write, const char* rootName) {
    pugi::xml_document document;
    // The visitor finishes before the file is written, so an exception from it leaves the old file
    // alone.
    write(document.append_child(rootName));
    std::ostringstream text;
    document.save(text, "  ");
    return Engine::Files::write(inDataFolder(path), text.view());
}

} // namespace Ox::XmlFile
