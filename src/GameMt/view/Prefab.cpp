/*
 * Keeps the shared template tree and copies pieces out of it by path, giving null when the tree or
 * the piece is absent.
 */
#include "GameMt/view/Prefab.h"

#include "Engine/core/Log.h"
#include "GameMt/view/ResMgr.h"

namespace GameMt {

void Prefab::init() {
    Engine::Log::info("Prefab.init 1");
    root = ResMgr::getGo(Path);
    Engine::Log::info("Prefab.init 4");
}

void Prefab::initKv(const Engine::NodeRef& node, std::map<std::string, Engine::NodeRef>& kv) {
    kv.clear();
    // Only the second level down is indexed. `emplace` keeps the first of two items with the same
    // name, even across groups.
    for (const Engine::NodeRef& group : node->children())
        for (const Engine::NodeRef& item : group->children()) kv.emplace(item->name, item);
}

Engine::NodeRef Prefab::copy(const std::string& path, const Engine::NodeRef& parent) const {
    if (!root) return nullptr;
    const Engine::NodeRef piece = root->tryFind(path);
    return piece ? piece->copy(parent) : nullptr;
}

} // namespace GameMt
