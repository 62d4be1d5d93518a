// Idle scene objects kept by key under one root that outlives scenes.
#pragma once

#include <map>
#include <string>

#include "Engine/scene/Node.h"

namespace Ox {

class SceneObjectPool {
public:
    static constexpr const char* RootName = "{SceneObjectPool}";

    /// Makes the kept root "{SceneObjectPool}" unless the caller set `Root`.
    void Init();
    /// Parents `go` under the key's node, where it is hidden, keeping its place in the world.
    void Put(const std::string& key, const Engine::NodeRef& go);
    /// The key's first object, shown again, or none. It stays in the pool until the caller gives it another parent.
    Engine::NodeRef Get(const std::string& key) const;

    Engine::NodeRef Root;

private:
    std::map<std::string, Engine::NodeRef> m_kv;
};

} // namespace Ox
