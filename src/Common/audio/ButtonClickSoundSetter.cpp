#include "Common/audio/ButtonClickSoundSetter.h"

#include "Common/audio/Sound.h"
#include "Engine/ui/Button.h"
#include "Ox/util/Hierarchy.h"

namespace Common::ButtonClickSoundSetter {

using namespace Engine;

namespace {

/// Which listener of its node's button is the click sound. Not copied with the node: the copy's button starts with
/// no listeners.
class ClickSoundListener : public Component {
public:
    int id = 0;
};

void removeFrom(const NodeRef& node) {
    const Ref<Button> button = node->tryGet<Button>();
    const Ref<ClickSoundListener> listener = node->tryGet<ClickSoundListener>();
    if (button && listener) button->onClick.remove(listener->id);
}

} // namespace

void add(const NodeRef& node) {
    for (const Ref<Button>& button : node->allBelow<Button>(true)) {
        const NodeRef owner = button->node();
        removeFrom(owner);
        owner->getOrAdd<ClickSoundListener>()->id = button->onClick.add([] { Sound::ins().btnClick(); });
    }
}

void remove(const NodeRef& node) { Ox::Traversal::TraverseDfs(node, removeFrom); }

} // namespace Common::ButtonClickSoundSetter
