// A sprite, or a plain colour, over its node's rectangle: for panels and for things in the world alike.
#pragma once

#include <string_view>

#include "Engine/render/Sprite.h"
#include "Engine/ui/Graphic.h"

namespace Engine {

/// A sprite with borders is nine-sliced. In content, an image without a size takes its sprite's size and pivot.
class Image : public Copyable<Image, Graphic> {
public:
    /// The side from which `fillAmount` of the picture shows; `Radial` runs clockwise from the top.
    enum class Fill { None, Left, Right, Bottom, Top, Radial };

    void setSprite(std::string_view path) { sprite = Sprites::get(path); }
    /// Gives the node the sprite's natural size.
    void setNativeSize();

    const Sprite* sprite = nullptr;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// Fits the sprite inside the rectangle without distorting it.
    bool preserveAspect = false;
    /// Repeats the sprite at its natural size.
    bool tiled = false;
    /// Adds light instead of covering.
    bool additive = false;
    /// Scales the nine-slice borders.
    float borderScale = 1;

    Vec2 preferredSize() const override;
    void load(const Element& element) override;
    void draw(DrawList& list) override;
};

} // namespace Engine
