#include "GameMt/view/Speak.h"

#include "Engine/tween/Tween.h"
#include "GameMt/view/Prefab.h"
#include "Ox/util/Hierarchy.h"

namespace GameMt {

void UiSpeak::init(const Engine::NodeRef& node) {
    root = node;
    const Engine::NodeRef label = Ox::Finder::FindBfs(root, "Text");
    text = label ? label->tryGet<Engine::Text>() : nullptr;
    popup.Init(root);
}

void UiSpeak::show() { popup.Show(); }

Engine::Ref<UiSpeak> Speak::show(const std::string& str, float duration) {
    const Engine::NodeRef copy = Prefab::ins().copy(Template, {});
    if (!copy) return nullptr;
    copy->setActive(false);
    const Engine::Ref<UiSpeak> speak = copy->add<UiSpeak>();
    speak->init(copy);
    if (speak->text) speak->text->setText(str);
    speak->show();
    // Not tied to the bubble, so that a bubble closed early is still destroyed when its time is up.
    Engine::after({}, duration, [speak, copy] {
        if (speak) speak->popup.Close();
        if (copy) copy->destroy();
    });
    return speak;
}

} // namespace GameMt
