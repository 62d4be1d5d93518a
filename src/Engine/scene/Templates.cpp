/*
 * Reads markup files on demand and turns them into template trees or scene roots. A lookup goes
 * through findEntry, which reads the file if need be; get() then builds the tree once, and
 * instantiate() copies it. Scenes are read afresh for each build. checkAll drives the same steps
 * over the shipped content and gathers the errors logged on the way.
 */
#include "Engine/scene/Templates.h"

#include <map>
#include <set>

#include "Engine/core/Log.h"
#include "Engine/platform/Files.h"
#include "Engine/scene/NodeBuilder.h"
#include "Engine/scene/NodeStore.h"

namespace Engine::Templates {

namespace fs = std::filesystem;

namespace {

/// A template is described when its file is read, and built when it is first asked for.
struct Entry {
    Element description;
    NodeRef root;
};

// A map keeps its entries in place as others are added, so the pointer from findEntry stays good
// while more files are read.
std::map<std::string, Entry, std::less<>> entries;
std::set<std::string> filesRead;

fs::path fileOf(std::string_view folder, std::string_view path) {
    return Files::shippedFolder() / folder / path += ".xml";
}

void readFile(const std::string& path) {
    const fs::path file = fileOf("templates", path);
    if (filesRead.contains(path) || !fs::is_regular_file(file)) return;

    Element root = shippedMarkup().load(file);
    if (root.tag == "templates") {
        for (Element& each : root.children) {
            const std::string name = each.required("name");
            // The template "Dialog" in "Common/Ui.xml" gets the key "Common/Ui/Dialog".
            const std::string key = fmt::format("{}/{}", path, name);
            if (entries.contains(key)) each.fail(fmt::format("\"{}\" is there twice", name));
            entries[key].description = std::move(each);
        }
    } else if (root.tag != "library") {
        // A file with a single template is keyed by its path alone, and its root is named after
        // the file unless it has a name.
        if (!root.has("name")) root.set("name", file.stem().string());
        entries[path].description = std::move(root);
    }
    filesRead.insert(path);
}

Entry* findEntry(std::string_view path) {
    if (!entries.contains(path)) readFile(std::string(path));
    // "Common/Ui/Dialog" may be a file of its own or a part of "Common/Ui.xml", tried in that
    // order. Without a slash this is the same path again, which does no harm.
    if (!entries.contains(path)) readFile(std::string(path.substr(0, path.rfind('/'))));
    const auto found = entries.find(path);
    return found != entries.end() ? &found->second : nullptr;
}

NodeRef buildTemplate(const Element& description) {
    NodeRef root = NodeStore::createTemplateRoot(description.tag);
    buildNode(*root, description);
    return root;
}

Element readScene(std::string_view name) {
    Element scene = shippedMarkup().load(fileOf("scenes", name));
    if (scene.tag != "scene") scene.fail("a scene file begins with <scene>");
    return scene;
}

/// The resource paths of the markup files below a shipped folder.
std::set<std::string> pathsIn(std::string_view folder) {
    const fs::path top = Files::shippedFolder() / folder;
    std::set<std::string> paths;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code missingFolder;
    for (const auto& file : fs::recursive_directory_iterator(top, missingFolder))
        if (file.path().extension() == ".xml") paths.insert(file.path().lexically_relative(top).replace_extension());
    return paths;
}

} // namespace

NodeRef get(std::string_view path) {
    Entry* entry = findEntry(path);
    if (!entry) {
        Log::error("there is no template \"{}\"", path);
        return nullptr;
    }
    if (!entry->root) {
        entry->root = buildTemplate(entry->description);
        // The description is dropped once the tree stands. If building throws, it is still there
        // and the next call tries again.
        entry->description = {};
    }
    return entry->root;
}

bool exists(std::string_view path) { return findEntry(path) != nullptr; }

NodeRef instantiate(std::string_view path, const NodeRef& parent) {
    // Checked here because get() logs a missing template and returns null, which could not be
    // copied.
    if (!exists(path)) throw ContentError(fmt::format("there is no template \"{}\"", path));
    return get(path)->copy(parent);
}

void buildScene(std::string_view name) {
    // The scene is a variable of the loop because its children are read from it throughout;
    // looping over the children of a temporary could leave them dangling.
    for (const Element scene = readScene(name); const Element& root : scene.children)
        buildNode(*Node::create(root.tag), root);
}

std::vector<std::string> checkAll(const std::function<void(const Node& root)>& visit) {
    std::vector<std::string> faults;
    std::string checking;
    // The listener refers to the locals above, so it has to be removed before they go. `checking`
    // names the content at work, which gives faults such as "Common/Ui: ...".
    const int listener = Log::addListener([&](const Log::Entry& entry) {
        if (entry.level >= Log::Level::Error) faults.push_back(checking + ": " + entry.message);
    });
    const auto check = [&](const std::string& path, const Action& work) {
        checking = path;
        Log::guarded("checking content", work);
    };

    for (const std::string& path : pathsIn("templates")) check(path, [&] { readFile(path); });
    const auto seen = [&](const NodeRef& root) {
        if (root && visit) visit(*root);
    };
    // Building may read further files and add entries during this loop, which a map's iterators
    // survive.
    for (const auto& entry : entries) check(entry.first, [&] { seen(get(entry.first)); });
    for (const std::string& name : pathsIn("scenes")) {
        check(name, [&] {
            // Scene roots are built as templates here, so their components do not join the
            // updates.
            for (const Element scene = readScene(name); const Element& root : scene.children) seen(buildTemplate(root));
        });
    }
    Log::removeListener(listener);
    return faults;
}

} // namespace Engine::Templates
