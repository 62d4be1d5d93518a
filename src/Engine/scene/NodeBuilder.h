// Turns markup into nodes and components.
#pragma once

#include "Engine/core/Markup.h"
#include "Engine/scene/Node.h"

namespace Engine {

/// Gives a new node everything that `element` describes. Throws `ContentError`.
void buildNode(Node& node, const Element& element);

/// Reads an anchor-like attribute: "x,y" or a word such as "topLeft".
Vec2 readFraction(const Element& element, std::string_view name, Vec2 fallback);

/// The reader of the shipped markup, which knows the shared styles.
Markup& shippedMarkup();

} // namespace Engine
