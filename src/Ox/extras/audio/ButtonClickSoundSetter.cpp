#include "Ox/extras/audio/ButtonClickSoundSetter.h"

#include "Engine/ui/Button.h"
#include "Ox/util/Hierarchy.h"

namespace Ox::ButtonClickSoundSetter {
namespace {

/// Remembers the listener on its button's node, so that wiring it again replaces it; a copy of the node has none.
struct Wired : Engine::Component {
    int listener = 0;
};

void PlayClick() {
    if (const auto play = OnClick) play();
}

void PlayClosePage() {
    if (const auto play = OnClosePage) play();
}

} // namespace

void SetupAll(const Engine::NodeRef& root) {
    if (!root) return;
    Traversal::TraverseDfs(root, [](const Engine::NodeRef& node) {
        const Engine::Ref<Engine::Button> button = node->tryGet<Engine::Button>();
        if (!button) return;
        const Engine::Ref<Wired> wired = node->getOrAdd<Wired>();
        button->onClick.remove(wired->listener);
        wired->listener = button->onClick.add(node->name == "btnClose" ? PlayClosePage : PlayClick);
    });
}

} // namespace Ox::ButtonClickSoundSetter
