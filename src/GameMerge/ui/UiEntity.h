// An item as a panel shows it: its icon, a number, a button and an optional background and flag. The goal entries,
// the shop rows and the merge-line entries are all made of it.
#pragma once

#include <string>

#include "Engine/Engine.h"

namespace GameMerge {

class UiEntity {
public:
    /// Binds the children and gives every button the click sound.
    void init(Engine::NodeRef node);
    /// The picture of `idEntity`'s view.
    void refreshIcon() const;

    std::string idEntity;
    Engine::NodeRef root;
    /// The child "bg", when there is one.
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Image> icon;
    /// The first text, emptied.
    Engine::Ref<Engine::Text> txt;
    Engine::Ref<Engine::Button> btn;
    /// The child "Flag", when there is one.
    Engine::NodeRef flag;
};

} // namespace GameMerge
