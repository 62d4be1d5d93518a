// Hands out rectangles of a texture, row by row.
#pragma once

#include <optional>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

class ShelfPacker {
public:
    explicit ShelfPacker(Vec2i pixels) : area(pixels) {}

    /// The corner of a free rectangle of this size, or nothing when there is no room.
    std::optional<Vec2i> place(Vec2i size) {
        for (Shelf& shelf : shelves)
            if (size.y <= shelf.height && size.y * 3 >= shelf.height * 2 && shelf.used + size.x <= area.x)
                return Vec2i((shelf.used += size.x) - size.x, shelf.y);
        const int y = usedHeight();
        if (size.x > area.x || y + size.y > area.y) return std::nullopt;
        shelves.push_back({y, size.y, size.x});
        return Vec2i(0, y);
    }
    int usedHeight() const { return shelves.empty() ? 0 : shelves.back().y + shelves.back().height; }

private:
    struct Shelf {
        int y, height, used;
    };
    Vec2i area;
    std::vector<Shelf> shelves;
};

} // namespace Engine
