// A pool of the small images of the shared template tree (cell lights and the like), reused within a level.
#pragma once

#include <string>

#include "Engine/ui/Image.h"
#include "Ox/util/Pool.h"

namespace GameMt {

struct ImageCache {
    static ImageCache& ins() {
        static ImageCache cache;
        return cache;
    }

    /// An idle image of the piece at `id` in the shared tree, else a new copy; shown, at scale 1 and opaque white.
    /// None while the tree has no such piece.
    Engine::Ref<Engine::Image> get(const std::string& id);
    /// Stops and hides it; the caller gives the key it used for `get`.
    void put(const Engine::Ref<Engine::Image>& image, const std::string& id);
    void clear() { pool.clear(); }
    /// A new copy, a root of the scene until the caller places it.
    static Engine::Ref<Engine::Image> create(const std::string& id);

    Ox::PoolClassified<Engine::Ref<Engine::Image>> pool;
};

} // namespace GameMt
