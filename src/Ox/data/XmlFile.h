// Save files: XML documents under the element "Root". It brings in pugixml, so include it from sources only.
#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>

namespace Ox::XmlFile {

using Visit = std::function<void(pugi::xml_node root)>;

/// Hands the file's root to `read`; a relative path starts at the data folder. Returns false when there is no file,
/// or when it is unreadable or `read` throws: such a file is set aside, so that no later save overwrites it.
bool load(const std::string& path, const Visit& read, const char* rootName = "Root");
/// Replaces the file with the document that `write` fills. A failure is logged and leaves the old file.
bool save(const std::string& path, const Visit& write, const char* rootName = "Root");

} // namespace Ox::XmlFile
