/*
 * Takes a light image from the pool, lays it behind the main layer's other children and starts its
 * fade.
 */
#include "GameMt/view/board/TileEffect.h"

#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/ImageCache.h"

namespace GameMt {

Engine::NodeRef TileEffect::light() {
    const Engine::Ref<Engine::Image> image = ImageCache::ins().get(Light);
    if (!image) return nullptr;
    Engine::NodeRef node = image->node();
    node->setParent(MapNode::ins().entityLayer0);
    node->moveToBack();
    // The image returns to the pool after the fade, so callers must not keep the node.
    Engine::sequence(MapNode::ins().root).then(Engine::fadeTo(image, 1, FadeSeconds)).call([image] {
        if (image) ImageCache::ins().put(image, Light);
    });
    return node;
}

} // namespace GameMt
