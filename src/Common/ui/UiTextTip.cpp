#include "Common/ui/UiTextTip.h"

#include "Common/scene/SceneLayers.h"
#include "Engine/scene/Templates.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Text.h"

namespace Common {

namespace {

/// The tip rises this far while it stays, and fades out over the last stretch.
constexpr float RiseUnits = 60;
constexpr float FadeSeconds = 0.3f;

} // namespace

Engine::NodeRef UiTextTip::createAndShow(std::string text, float seconds, float dockBottom) {
    Engine::NodeRef tip = Engine::Templates::instantiate(TemplatePath, SceneLayers::popupLayer());
    tip->get<Engine::Text>("Text")->setText(std::move(text));
    tip->setAnchors({0.5f, 0}, {0.5f, 0});
    tip->setAnchoredPosition({0, dockBottom});
    tip->hit = false;
    tip->blocksPointer = false;
    Engine::moveBy(tip, {0, RiseUnits, 0}, seconds + FadeSeconds);
    Engine::sequence(tip).wait(seconds).then(Engine::fadeTo(tip, 0, FadeSeconds)).call([tip] { tip->destroy(); });
    return tip;
}

} // namespace Common
