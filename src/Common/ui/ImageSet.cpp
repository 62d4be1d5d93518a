/*
 * Gives a UI image another picture, then resizes its node so that the picture is not stretched.
 * Each `set` changes the sprite first and lets `ImageOriginalProportion::exe` correct one side of
 * the node from the other. Images and sources must not be null, as only a missing sprite is
 * checked for.
 */
#include "Common/ui/ImageSet.h"

#include "Engine/scene/Node.h"

namespace Common {

using namespace Engine;

namespace {

void copyLook(const Ref<Image>& image, const Ref<Image>& source) {
    image->sprite = source->sprite;
    image->color = source->color;
    if (source->node()->scale().x < 0) {
        const NodeRef node = image->node();
        Vec3 scale = node->scale();
        scale.x = -scale.x;
        node->setScale(scale);
    }
}

float aspect(const Sprite& sprite) { return sprite.size.x / sprite.size.y; }

} // namespace

namespace ImageSet {

void set(const Ref<Image>& image, const Ref<Image>& source) {
    copyLook(image, source);
    ImageOriginalProportion::exe(image);
}

// Only one side of `size` survives the fit: with 80 x 80, a 200 x 100 sprite ends at 80 x 40 and a
// 50 x 100 one at 40 x 80.
void set(const Ref<Image>& image, const Ref<Image>& source, Vec2i size) {
    copyLook(image, source);
    image->node()->setSize(Vec2(size));
    ImageOriginalProportion::exe(image);
}

// A null sprite is stored too, and the node then keeps its size.
void set(const Ref<Image>& image, const Sprite* sprite) {
    image->sprite = sprite;
    ImageOriginalProportion::exe(image);
}

} // namespace ImageSet

namespace ImageOriginalProportion {

void exe(const Ref<Image>& image) {
    if (!image->sprite) return;
    if (image->sprite->size.x > image->sprite->size.y)
        fixWidth(image);
    else
        fixHeight(image);
}

void fixWidth(const Ref<Image>& image) {
    if (!image->sprite) return;
    const NodeRef node = image->node();
    const float width = node->size().x;
    node->setSize({width, width / aspect(*image->sprite)});
}

void fixHeight(const Ref<Image>& image) {
    if (!image->sprite) return;
    const NodeRef node = image->node();
    const float height = node->size().y;
    node->setSize({aspect(*image->sprite) * height, height});
}

} // namespace ImageOriginalProportion

} // namespace Common
