#include "GameMt/view/ImageCache.h"

#include "Engine/tween/Tween.h"
#include "GameMt/view/Prefab.h"

namespace GameMt {

Engine::Ref<Engine::Image> ImageCache::get(const std::string& id) {
    Engine::Ref<Engine::Image> image = pool.get(id);
    // An image that went with a parent destroyed since is dead in the pool, not empty: it is passed over.
    while (!image && image.identity()) image = pool.get(id);
    if (!image) image = create(id);
    if (!image) return nullptr;
    image->node()->setScale(1.0f);
    image->color = Engine::White;
    image->enabled = true;
    image->node()->setActive(true);
    return image;
}

void ImageCache::put(const Engine::Ref<Engine::Image>& image, const std::string& id) {
    Engine::killTweens(image->node());
    Engine::killTweens(image);
    image->node()->setActive(false);
    pool.put(image, id);
}

Engine::Ref<Engine::Image> ImageCache::create(const std::string& id) {
    const Engine::NodeRef copy = Prefab::ins().copy(id, {});
    return copy ? copy->tryGet<Engine::Image>() : nullptr;
}

} // namespace GameMt
