#include "GameSim/ui/bubbles/spare/UiTipPublicity.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/ui/Dialogs.h"
#include "GameSim/ui/UiMain.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/FirstButton.h"

namespace GameSim {
namespace {

/// How many guests a promotion brings, from and to.
constexpr int GuestsFrom = 20, GuestsTo = 25;

} // namespace

Ref<UiTipPublicity> UiTipPublicity::create() { return makeBubble<UiTipPublicity>("Game2/Ui/Tip/Publicity"); }

Ref<UiTipPublicity> UiTipPublicity::createAndShow(const Article& article) {
    constexpr Vec2 OverArticle{0, 120};
    Ref<UiTipPublicity> bubble = create();
    BubbleLayer::add(bubble->root);
    BubbleLayer::placeOver(bubble->root, article, OverArticle, true);
    return bubble;
}

void UiTipPublicity::init(const NodeRef& node) {
    Common::ButtonClickSoundSetter::add(node);
    btn = Ox::firstButton(node);
}

void UiTipPublicity::ad() {
    Common::UiDialog::createAndShow(
        UiMain::ins().root,
        Ox::StringTable::get("Ui#Game2_PublicityRange", {{"Range1", GuestsFrom}, {"Range2", GuestsTo}}));
}

} // namespace GameSim
