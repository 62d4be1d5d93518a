// The reward popup straight onto the canvas, for a scene that names no layer of its own for popups.
#include "Common/scene/SceneLayers.h"
#include "Home/award/UiGetAward.h"

namespace Home {

Engine::Ref<UiGetAward> UiGetAward::createAndShow() {
    Engine::Ref<UiGetAward> popup = create();
    popup->root->setParent(Common::SceneLayers::canvas(), Engine::Keep::Local);
    return popup;
}

} // namespace Home
