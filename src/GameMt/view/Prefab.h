// The level's shared templates, as far as the rules look them up; the level's view loads them.
#pragma once

#include <map>
#include <string>

#include "Engine/scene/Component.h"

namespace GameMt {

struct Prefab {
    static Prefab& ins() {
        static Prefab prefab;
        return prefab;
    }
    /// Effect templates by name.
    std::map<std::string, Engine::NodeRef> effect;
};

} // namespace GameMt
