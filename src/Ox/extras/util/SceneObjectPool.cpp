/*
 * Parks objects under one node per key, with the scene tree itself holding them: Put makes the
 * key's node on first use, and Get reads that node's first child.
 */
#include "Ox/extras/util/SceneObjectPool.h"

#include "Engine/scene/Scenes.h"

namespace Ox {

void SceneObjectPool::Init() {
    if (Root) return;
    Root = Engine::Node::create(RootName);
    Engine::Scenes::keep(Root);
}

void SceneObjectPool::Put(const std::string& key, const Engine::NodeRef& go) {
    Engine::NodeRef& keyNode = m_kv[key];
    if (!keyNode) keyNode = Engine::Node::create(key, Root);
    go->setParent(keyNode, Engine::Keep::World);
    go->setActive(false);
}

Engine::NodeRef SceneObjectPool::Get(const std::string& key) const {
    // Looked up with find, so that asking for an unknown key adds no entry.
    const auto found = m_kv.find(key);
    if (found == m_kv.end() || found->second->childCount() == 0) return {};
    Engine::NodeRef go = found->second->child(0);
    go->setActive(true);
    return go;
}

} // namespace Ox
