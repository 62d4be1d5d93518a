// The delivery button: the next bought item's icon, hidden while nothing waits.
#pragma once

#include <string>

#include "Engine/Engine.h"

namespace GameMerge {

class UiEntityQueue {
public:
    /// Hidden; its first button delivers.
    void init(Engine::NodeRef node);
    /// The item's icon, popping in.
    void show(const std::string& id) const;

    Engine::NodeRef root;
    Engine::Ref<Engine::Image> icon;
    /// The icon's size as laid out, given back before every new picture.
    Engine::Vec2 size{0};
};

} // namespace GameMerge
