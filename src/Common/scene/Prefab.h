// The shared templates that any scene copies from, such as the effects that fly to a counter.
#pragma once

#include "Engine/scene/Node.h"

namespace Common {

class Prefab {
public:
    /// The resource path of the holder.
    static constexpr const char* Path = "Common/Misc/Prefab";

    static Prefab& ins();

    /// Loads the holder the first time; later calls do nothing.
    void init();

    /// Copied from by path, such as "Effect/MoneyFly"; never itself in a scene.
    Engine::NodeRef root;
    bool initFlag = false;

private:
    Prefab() = default;
};

} // namespace Common
