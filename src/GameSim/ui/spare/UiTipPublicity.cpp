/*
 * Places a bubble over an article whose button opens the publicity panel, and separately shows a
 * dialog with the publicity range text; the caller receives the bubble and can keep hold of it.
 */
#include "GameSim/ui/spare/UiTipPublicity.h"

#include "Common/audio/Sound.h"
#include "Common/ui/Dialogs.h"
#include "GameSim/management/articles/Article.h"
#include "GameSim/ui/Widget.h"
#include "GameSim/ui/boosts/Boosts.h"

namespace GameSim::UiTipPublicity {

Ref<ButtonBubble> createAndShow(const Ref<Article>& article) {
    constexpr Vec2 OverArticle{0, 120};
    auto bubble = bindWidget<ButtonBubble>(Bubble::instantiate("Publicity"));
    Common::ButtonClickSoundSetter::add(bubble->root);
    bubble->placeOver(article, OverArticle);
    bubble->btn->onClick.add(UiPublicity::createAndShow);
    return bubble;
}

void ad() { Common::UiDialog::createAndShow(UiPublicity::withRange("Ui#Game2_Publicity_Range")); }

} // namespace GameSim::UiTipPublicity
