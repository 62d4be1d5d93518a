// A scene's one interface root: made afresh, and bound, at each start of the scene, and let go at its release, so that
// nothing of one visit's nodes outlives it.
#pragma once

#include <memory>

namespace Common {

/// Gives `Root` (which derives from it and has `init()`) its process-wide instance.
template <class Root>
class SceneRoot {
public:
    /// The root of the scene that is up; an unbound one before the first start and after a release.
    static Root& ins() { return *instance(); }
    /// A fresh root for a new start, bound to the scene: nothing of the last visit's is kept.
    static Root& create() {
        instance() = std::make_unique<Root>();
        ins().init();
        return ins();
    }
    /// For the scene's release: an unbound root in place of the last one, so that nothing holds the scene's nodes.
    static void release() { instance() = std::make_unique<Root>(); }

private:
    static std::unique_ptr<Root>& instance() {
        static auto root = std::make_unique<Root>();
        return root;
    }
};

} // namespace Common
