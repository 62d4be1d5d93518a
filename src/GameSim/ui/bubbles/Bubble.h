// What every bubble over the restaurant's world shares: it is a component on its own copy of a template, placed in
// the interface's bubble layer, and pops in when shown.
#pragma once

#include <string_view>

#include "Engine/Engine.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {
using namespace Engine;

struct Article;
struct Role;

class Bubble : public Component {
public:
    void onAttach() override { root = node(); }

    NodeRef root;
};

/// An active copy of the template at `path`, or of its `child`, as a root of the scene.
NodeRef copyTemplate(std::string_view path, std::string_view child = {});

/// Makes `T` on a copy of the template, and binds it with `init`.
template <class T>
Ref<T> makeBubble(std::string_view path, std::string_view child = {}) {
    Ref<T> bubble = copyTemplate(path, child)->template add<T>();
    bubble->init(bubble->root);
    return bubble;
}

namespace BubbleLayer {
/// Puts the bubble in the layer, keeping its own layout.
void add(const NodeRef& bubble);
/// Where a node stands, in the layer's space.
Vec3 positionOf(const NodeRef& node);
/// The bubble layer and the world's layers pan together, so a position in the one holds in the other. With `keepZ`
/// false the bubble is put at depth 0.
void placeOver(const NodeRef& bubble, const Article& article, Vec2 offset, bool keepZ);
/// Over a role's feet, at depth 0.
void placeOver(const NodeRef& bubble, const Role& role, Vec2 offset);
} // namespace BubbleLayer

/// The pop-in and fade-in of a bubble that comes into view.
struct BubbleShow {
    void init(const NodeRef& root);
    void show();

    Ox::UiBehaviorShow behaviorShow;
    Ox::UiBehaviorFade behaviorFade;
};

} // namespace GameSim
