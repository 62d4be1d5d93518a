#include "Common/scene/spare/Curtain1.h"

#include "Engine/anim/Animator.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "Engine/tween/Tween.h"

namespace GameMt {

using namespace Engine;

void UiGameLoading1::init() {
    root = Templates::instantiate("Ui/GameLoading", Scenes::find("Canvas"));
    root->setActive(false);
    animator = root->get<Animator>();
}

void UiGameLoading1::show(Action onCompleteShow) {
    root->setActive(true);
    animator->play("Show");
    // Unlike the drapes, this curtain lives in the scene, so the scene's end may as well take its wait with it.
    if (onCompleteShow)
        after(root, FadeFrames / FramesPerSecond / FadeSpeed + ShowSettleSeconds, std::move(onCompleteShow));
}

void UiGameLoading1::hide(Action onCompleteHide) {
    animator->play("Hide");
    if (onCompleteHide) after(root, HideSeconds, std::move(onCompleteHide));
}

} // namespace GameMt
