/*
 * Draws a sprite, or a plain colour without one, whole, partly filled, tiled, in nine slices or as
 * a sector. `draw` settles the area and the part that shows and puts both in a `Brush`, whose
 * `piece` cuts whatever sticks out. Tiles and slices go through `piece`, so a straight fill works
 * for them too, while a sector makes its own triangles. `load` also sizes the node after its
 * sprite when the markup leaves that open.
 */
#include "Engine/ui/Image.h"

#include "Engine/core/Markup.h"
#include "Engine/render/DrawList.h"
#include "Engine/scene/Node.h"

namespace Engine {
namespace {

const Rect Whole{Vec2(0), Vec2(1)};

// An inverted rectangle counts as empty too.
bool isEmpty(const Rect& rect) { return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y; }

bool hasBorder(const Sprite& sprite) {
    return sprite.border.left + sprite.border.bottom + sprite.border.right + sprite.border.top > 0;
}

Rect partOf(const Rect& area, const Rect& fractions) {
    return {area.min + area.size() * fractions.min, area.min + area.size() * fractions.max};
}

// In fractions of the area: `Right` at 0.25 gives x from 0.75 to 1. A radial fill gets the whole,
// since `sector` does its own cutting.
Rect filledPart(Image::Fill fill, float amount) {
    switch (fill) {
    case Image::Fill::Left: return {{0, 0}, {amount, 1}};
    case Image::Fill::Right: return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::Bottom: return {{0, 0}, {1, amount}};
    case Image::Fill::Top: return {{0, 1 - amount}, {1, 1}};
    default: return Whole;
    }
}

Rect fitted(Vec2 natural, const Rect& area) {
    // The smaller ratio fits both ways: 100 by 50 in 200 by 200 allows 2 and 4, and becomes 200 by
    // 100 in the middle.
    const Vec2 scale = area.size() / natural;
    return Rect::around(area.center(), natural * std::min(scale.x, scale.y));
}

/// Draws pieces of one picture, each cut to the part of the image that shows.
struct Brush {
    void piece(const Rect& area, const Picture& part) const {
        const Rect cut = area.intersection(shown);
        if (isEmpty(cut)) return;
        if (cut == area) return list.rect(area, part, paint);
        // The picture is cropped by the same fractions as the area, so it is cut off and not
        // squeezed: a piece 100 wide of which 25 show uses a quarter of its picture.
        list.rect(cut, part.cropped({(cut.min - area.min) / area.size(), (cut.max - area.min) / area.size()}), paint);
    }

    void tiles(const Rect& area, Vec2 tileSize) const {
        // Rounded up, so that a part of a tile still counts: 250 over tiles of 100 gives 3, and
        // `piece` cuts the last in half.
        const Vec2i count(glm::ceil(area.size() / tileSize));
        for (int y = 0; y < count.y; ++y)
            for (int x = 0; x < count.x; ++x)
                piece({area.min + tileSize * Vec2(x, y), area.min + tileSize * Vec2(x + 1, y + 1)}, picture);
    }

    void nineSlices(const Rect& area, const Sprite& sprite, float borderScale) const {
        const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
        // Borders too large for the area shrink on both axes alike, so that round corners stay round.
        for (int axis : {0, 1})
            if (const float both = low[axis] + high[axis]; both * borderScale > area.size()[axis])
                borderScale = area.size()[axis] / both;

        // Four lines on each axis, here in the area and below as fractions of the sprite. Borders
        // of 20 and 20 in a width of 30 have been scaled to 0.75 by now; the middle column then
        // has no width, and `piece` skips it.
        const Vec2 at[] = {area.min, area.min + low * borderScale, area.max - high * borderScale, area.max};
        const Vec2 from[] = {Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                piece({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                      picture.cropped({{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}}));
    }

    /// An eighth of the turn at a time, each of which ends on one side of the rectangle.
    void sector(const Rect& area, float turn) const {
        const auto corner = [&](Vec2 fraction) {
            return Corner{{area.min + area.size() * fraction, 0}, picture.uvAt(fraction), paint};
        };
        // Zero points straight up and two eighths to the right. Dividing by the larger component
        // pushes the point out to the edge: one eighth gives (1, 1), the corner itself.
        const auto onEdge = [&](float eighths) {
            const float angle = glm::radians(eighths * 45);
            const Vec2 direction(std::sin(angle), std::cos(angle));
            return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        };
        const Corner center = corner(Vec2(0.5f));
        // Each eighth is a triangle, written as a quad with the centre twice. A turn of 0.3 is 2.4
        // eighths: two full ones and one that stops at 2.4.
        for (float eighth = 0; eighth < turn * 8; ++eighth)
            list.localQuad({center, onEdge(eighth), onEdge(std::min(eighth + 1, turn * 8)), center}, picture.texture);
    }

    DrawList& list;
    Picture picture;
    Paint paint;
    Rect shown;
};

} // namespace

void Image::setNativeSize() {
    if (sprite) owner().setSize(sprite->size);
}

Vec2 Image::preferredSize() const { return sprite ? sprite->size : Vec2(0); }

void Image::load(const Element& element) {
    sprite = Sprites::namedIn(element, element.string("sprite"));
    color = element.color("color", color);
    fill = element.choice("fill", {"none", "left", "right", "bottom", "top", "radial"}, fill);
    fillAmount = element.number("fillAmount", fillAmount);
    preserveAspect = element.flag("preserveAspect", preserveAspect);
    tiled = element.flag("tiled", tiled);
    additive = element.flag("additive", additive);
    borderScale = element.number("borderScale", borderScale);

    // A size or stretch given in the markup wins over the sprite's own size.
    if (!sprite || element.has("size") || element.has("stretch")) return;
    const bool stretchX = element.has("stretchX"), stretchY = element.has("stretchY");
    const Vec2 delta = owner().sizeDelta();
    if (!element.has("pivot") && !stretchX && !stretchY) owner().setPivot(sprite->pivot);
    // A stretched axis keeps its delta; only the other one takes the sprite's size.
    owner().setSizeDelta({stretchX ? delta.x : sprite->size.x, stretchY ? delta.y : sprite->size.y});
}

void Image::draw(DrawList& list) {
    Rect area = owner().rect();
    if (color.a <= 0 || isEmpty(area)) return;
    // Done before the shown part is worked out, so that a fill measures the picture and not the
    // space around it.
    if (sprite && preserveAspect) area = fitted(sprite->size, area);

    const float amount = glm::clamp(fillAmount, 0.0f, 1.0f);
    const Brush brush{list, Picture(sprite), list.paint(color, additive),
                      fill == Fill::None ? area : partOf(area, filledPart(fill, amount))};
    // The first match decides: a radial fill ignores tiling and borders, and tiling goes before
    // borders. Visibility is asked only where several pieces may follow.
    if (fill == Fill::Radial)
        brush.sector(area, amount);
    else if (!sprite || !(tiled || hasBorder(*sprite)))
        brush.piece(area, brush.picture);
    else if (!list.isVisible(area))
        return;
    else if (tiled)
        brush.tiles(area, sprite->size);
    else
        brush.nineSlices(area, *sprite, borderScale);
}

} // namespace Engine
