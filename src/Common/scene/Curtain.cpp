/*
 * Closes and opens a curtain that is kept across scenes, starting two animators and a sound for
 * each movement. The end of a clip on the first animator runs the callback given for that
 * movement. The initialisation must come first, since it builds the node that the movements use.
 */
#include "Common/scene/Curtain.h"

#include "Common/audio/Sound.h"
#include "Engine/anim/Animator.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"

namespace GameMt {

using namespace Engine;

UiGameLoading& UiGameLoading::ins() {
    static UiGameLoading curtain;
    return curtain;
}

void UiGameLoading::init() {
    if (std::exchange(isInited, true)) return;
    impl2.init();
}

void UiGameLoading2::init() {
    root = Templates::instantiate("Ui/GameLoading3");
    Scenes::keep(root);
    root->setActive(false);
    sg = root->get<Animator>("Main");
    sg->speed = DrapeSpeed;
    animator = root->get<Animator>();
    sg->onEnd.add([this](const std::string& clip) { onClipEnd(clip); });
}

void UiGameLoading2::show(Action onClosed) {
    root->setActive(true);
    // Both movements share this one slot, so starting another before the clip ends replaces the
    // waiting callback.
    onComplete = std::move(onClosed);
    sg->play("Close", false);
    animator->play("Show");
    Common::Sound::ins().sceneChange1();
}

void UiGameLoading2::hide(Action onOpened) {
    root->setActive(true);
    onComplete = std::move(onOpened);
    sg->play("Open", false);
    animator->play("Hide");
    Common::Sound::ins().sceneChange2();
}

void UiGameLoading2::onClipEnd(const std::string& clip) {
    // After "Close" the node stays active, so the curtain remains on the screen until it is
    // opened.
    if (clip == "Open") root->setActive(false);
    // Taken before the call, since the callback may well start the next clip with a callback of its own.
    notify(std::exchange(onComplete, {}));
}

} // namespace GameMt
