// Keeps the level's most used templates loaded from its first frame: the cache that the level start warms.
#pragma once

#include <map>
#include <span>
#include <string>

#include "Engine/scene/Node.h"

namespace GameMt {

struct ResourcesCache {
    static ResourcesCache& ins() {
        static ResourcesCache cache;
        return cache;
    }

    /// Loaded once; a path that has no template is remembered as none.
    Engine::NodeRef get(const std::string& path);
    /// Forgets everything and lets the engine drop what nothing holds any more.
    void clear();

    std::map<std::string, Engine::NodeRef> data;
};

namespace Preload {
/// The plain pieces, their break effects, the special pieces and their effects.
void exe();
void load(std::span<const std::string> ids);
} // namespace Preload

} // namespace GameMt
