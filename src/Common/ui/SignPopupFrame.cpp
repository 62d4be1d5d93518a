/*
 * Prepares a popup hidden, lets the caller fill the day cells and returns both claim buttons for
 * later use.
 */
#include "Common/ui/SignPopupFrame.h"

#include "Common/audio/ButtonClickSoundSetter.h"

namespace Common::SignPopupFrame {

using namespace Engine;

Buttons init(const NodeRef& root, Ox::UiPopup& popup,
             const std::function<void(size_t idx, const NodeRef& day)>& initDay, Action onSign, Action onAd) {
    root->setActive(false);
    popup.Init(root).setDestroyIfClose();
    const std::vector<NodeRef> days = root->find("Items")->children();
    // `initDay` runs only during this loop, so it may refer to the caller's locals; `onSign` and
    // `onAd` are kept by the buttons and outlive this call.
    for (size_t i = 0; i < days.size(); ++i) initDay(i, days[i]);
    ButtonClickSoundSetter::add(root);
    const Buttons buttons{root->get<Button>("BtnList/btnSign"), root->get<Button>("BtnList/btnAd")};
    buttons.sign->onClick.add(std::move(onSign));
    buttons.ad->onClick.add(std::move(onAd));
    return buttons;
}

} // namespace Common::SignPopupFrame
