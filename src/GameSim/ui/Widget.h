// What the restaurant's panels and bubbles have in common: each is a component on its own root node.
#pragma once

#include "Engine/Engine.h"

namespace GameSim {
using namespace Engine;

class Widget : public Component {
public:
    void onAttach() override { root = node(); }

    NodeRef root;
};

/// Puts a `T` on the node and binds it with `T::init(args...)`.
template <class T, class... Args>
Ref<T> bindWidget(const NodeRef& node, Args&&... args) {
    Ref<T> widget = node->add<T>();
    widget->init(std::forward<Args>(args)...);
    return widget;
}

/// A shown copy of a hidden model node, beside it.
NodeRef copyBeside(const NodeRef& model);

/// Shows another image's picture within this one's box; none shows nothing.
void setIcon(const Ref<Image>& icon, const Ref<Image>& source);
/// The portrait of a role; the "Unknown" one for a role without.
Ref<Image> portraitOf(const std::string& roleId);
/// The first text at or below the node shows this string from now on, in whichever language is selected.
void setKey(const NodeRef& node, std::string key);

} // namespace GameSim
