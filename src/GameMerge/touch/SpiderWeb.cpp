/*
 * Greys an item's pictures and lays a web copy over them, then undoes both over one second when
 * the item is freed.
 */
#include "GameMerge/touch/SpiderWeb.h"

#include "Engine/Engine.h"
#include "GameMerge/scene/EntityPrefab.h"

namespace GameMerge {
namespace {

constexpr Engine::Color Greyed{0.7f, 0.7f, 0.7f, 1};
constexpr float FreeSeconds = 1;

} // namespace

void SpiderWeb::add(const EntityPtr& e) {
    const Engine::NodeRef& view = e->presentation.root;
    for (const Engine::Ref<Engine::Image>& image : view->allBelow<Engine::Image>(true)) image->color = Greyed;
    // Copied after the greying, so the web keeps its own colours.
    e->presentation.spiderWeb = EntityPrefab::spiderWeb->copy(view);
}

void SpiderWeb::remove(const EntityPtr& e) {
    const Engine::NodeRef view = e->presentation.root;
    // The field is emptied at once, so the item no longer refers to the web while it is still
    // fading.
    const Engine::NodeRef web = std::exchange(e->presentation.spiderWeb, nullptr);
    if (!view) return;
    for (const Engine::Ref<Engine::Image>& image : view->allBelow<Engine::Image>(true)) {
        // The web's own pictures lie under the same view; they fade out below instead of turning
        // white.
        if (web && image->node()->isInside(*web)) continue;
        Engine::tintTo(image, Engine::White, FreeSeconds).target(view);
    }
    if (!web) return;
    Engine::Sequence fading = Engine::sequence(view);
    for (const Engine::Ref<Engine::Image>& image : web->allBelow<Engine::Image>(true))
        fading = fading.with(Engine::fadeTo(image, 0, FreeSeconds));
    fading.call([web] {
        // The view may have gone during the fade and taken the web with it, hence the check.
        if (web) web->destroy();
    });
}

} // namespace GameMerge
