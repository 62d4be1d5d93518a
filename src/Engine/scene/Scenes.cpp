/*
 * Holds the active scene's name and lifetime object, and swaps scenes in two steps: load() notes a
 * request, and swapIfRequested() later tears down the old roots and builds the new ones. Lookups
 * go straight to the store's root list, which also holds kept roots.
 */
#include "Engine/scene/Scenes.h"

#include <optional>

#include "Engine/core/Log.h"
#include "Engine/core/Signal.h"
#include "Engine/platform/Files.h"
#include "Engine/scene/NodeStore.h"
#include "Engine/scene/Templates.h"

namespace Engine::Scenes {

namespace {

struct Request {
    std::string name;
    Action onLoaded;
};

std::optional<Request> requested;
std::string currentName;
std::unique_ptr<Object> current = std::make_unique<Object>();

} // namespace

void load(std::string name, Action onLoaded) {
    if (!exists(name)) return Log::error("there is no scene \"{}\"", name);
    requested = {std::move(name), std::move(onLoaded)};
}

bool exists(std::string_view name) {
    // `/` binds tighter than `+=`, so the ending is added to the finished path.
    return std::filesystem::exists(Files::shippedFolder() / "scenes" / name += ".xml");
}

const std::string& activeName() { return currentName; }

Ref<Object> active() { return current.get(); }

NodeRef find(std::string_view path) {
    NodeRef found = tryFind(path);
    if (!found) throw std::out_of_range(fmt::format("the scene {} has no \"{}\"", currentName, path));
    return found;
}

NodeRef tryFind(std::string_view path) {
    // "Canvas/World" looks for "World" below a root "Canvas". Roots may share a name, so a miss
    // below one goes on to the next.
    const size_t slash = path.find('/');
    for (Node* root : NodeStore::get().sceneRoots) {
        if (root->name != path.substr(0, slash)) continue;
        if (NodeRef found = slash == std::string_view::npos ? root : root->tryFind(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

std::vector<NodeRef> roots() {
    const std::vector<Node*>& all = NodeStore::get().sceneRoots;
    return {all.begin(), all.end()};
}

void keep(const NodeRef& node) {
    node->setParent(nullptr);
    NodeStore::keepAcrossScenes(*node);
}

void swapIfRequested() {
    if (!requested) return;
    // Taken out first, so that a load() called during the swap is kept for the next one.
    const Request request = *std::exchange(requested, std::nullopt);

    NodeStore::get().destroyRoots(false);
    // Replaced after the old roots are gone, so their onDestroy still sees the old active() and
    // name.
    current = std::make_unique<Object>();
    currentName = request.name;
    Log::guarded("loading a scene", [&] {
        Templates::buildScene(request.name);
        // Within the same guard, so it is not called when building throws.
        notify(request.onLoaded);
    });
}

} // namespace Engine::Scenes
