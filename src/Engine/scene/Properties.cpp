/*
 * Keeps a copy of the whole element and marks the source's attributes as read.
 */
#include "Engine/scene/Properties.h"

namespace Engine {

void Properties::load(const Element& source) {
    for (const Element::Attribute& attribute : source.attributes) attribute.read = true;
    element = std::make_shared<Element>(source);
}

} // namespace Engine
