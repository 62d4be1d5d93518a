/*
 * Builds a speech bubble from its template, hidden until `show` starts the pop and the fade
 * together.
 */
#include "Common/ui/UiSpeak.h"

#include "Engine/scene/Templates.h"
#include "Ox/util/Hierarchy.h"

namespace Common {

using namespace Engine;

namespace {
constexpr float FadeInSeconds = 0.2f;
}

Ref<UiSpeak> UiSpeak::create(std::string str) {
    const NodeRef root = Templates::instantiate(TemplatePath);
    root->setActive(false);
    Ref<UiSpeak> bubble = root->add<UiSpeak>();
    // Works only after `add`, whose call of `onAttach` has set `text` by now.
    bubble->text->setText(std::move(str));
    return bubble;
}

void UiSpeak::onAttach() {
    root = node();
    text = Ox::Finder::FindBfs(root, "Text")->get<Text>();
    behaviorShow.Root = root;
    behaviorFade.Init(root);
}

void UiSpeak::show() {
    behaviorShow.Show();
    behaviorFade.fadeIn(FadeInSeconds);
}

} // namespace Common
