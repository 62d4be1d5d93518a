/*
 * Shows a speech bubble at a given place and destroys it, instead of hiding it, when its time is
 * up.
 */
#include "GameMt/view/prop/PropSpeak.h"

#include "Common/ui/UiSpeak.h"
#include "Engine/tween/Tween.h"

namespace GameMt {

void PropSpeak::show(std::string text, float seconds, const Engine::NodeRef& parent, Engine::Vec3 pos) {
    const Engine::Ref<Common::UiSpeak> bubble = Common::UiSpeak::create(std::move(text));
    const Engine::NodeRef root = bubble->root;
    root->setParent(parent);
    root->setPosition(pos);
    bubble->show();
    // The delay is tied to the bubble's own node.
    Engine::after(root, seconds, [root] { root->destroy(); });
}

} // namespace GameMt
