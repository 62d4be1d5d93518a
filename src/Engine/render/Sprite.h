// Pictures in the shipped atlases, by resource path.
#pragma once

#include <string>
#include <string_view>

#include "Engine/core/Math.h"

namespace Engine {

class Element;

struct Sprite {
    std::string name;
    /// Natural size in canvas units.
    Vec2 size{0};
    /// The point that stands on a node's origin, as a fraction from the bottom left.
    Vec2 pivot{0.5f};
    /// Nine-slice borders in canvas units; all zero for a plain picture.
    Insets border;
    int atlas = 0;
    /// From the bottom left corner to the top right, on a page whose v runs downward.
    Rect uv;
};

namespace Sprites {
/// Sprites live for the whole process. A missing one is logged as an error and yields null.
const Sprite* get(std::string_view path);
bool exists(std::string_view path);
/// As `get` for a path that content gives: the error names its file and line, and an empty path is no sprite.
const Sprite* namedIn(const Element& element, std::string_view path);
} // namespace Sprites

} // namespace Engine
