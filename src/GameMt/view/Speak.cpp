/*
 * Puts up a copy of the bubble template, fills in its line and removes it after a delay; a placed
 * bubble can also be nudged back inside the canvas. `Speak::show` does no placing itself, so the
 * caller sets parent and position first and only then calls `keepOnScreen`, which measures from
 * both.
 */
#include "GameMt/view/Speak.h"

#include "Engine/scene/Scenes.h"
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
    Engine::Ref<UiSpeak> speak = copy->add<UiSpeak>();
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

void Speak::keepOnScreen(UiSpeak& bubble) {
    const Engine::NodeRef canvas = Engine::Scenes::tryFind("Canvas");
    const Engine::NodeRef parent = bubble.root->parent();
    if (!canvas || !parent) return;
    // Measured at its full size, which the pop-in only reaches later.
    const Engine::Rect& own = bubble.root->rect();
    const Engine::Vec3 at = bubble.root->position();
    const float left = parent->toWorld(at + Engine::Vec3(own.min.x, 0, 0)).x;
    const float right = parent->toWorld(at + Engine::Vec3(own.max.x, 0, 0)).x;
    const Engine::Rect screen = canvas->worldRect();
    float shift = 0;
    if (right > screen.max.x) shift = screen.max.x - right;
    // Tested with the right side's shift applied, so the left edge wins when the bubble is wider
    // than the screen. On a screen from -360 to 360, a bubble from -380 to 400 first gets a shift
    // of -40, then 20, and so starts exactly at -360.
    if (left + shift < screen.min.x) shift = screen.min.x - left;
    if (shift == 0) return;
    const Engine::Vec3 world = parent->toWorld(at) + Engine::Vec3(shift, 0, 0);
    bubble.root->setPosition(parent->toLocal(world));
}

} // namespace GameMt
