// The frame that the restaurant's and the world map's sign-in popups share: a popup that waits shut until shown and
// is gone once closed, a row of day cells, and the claim and claim-twice-for-a-video buttons.
#pragma once

#include <functional>

#include "Engine/scene/Node.h"
#include "Engine/ui/Button.h"
#include "Ox/ui/UiPopup.h"

namespace Common::SignPopupFrame {

struct Buttons {
    Engine::Ref<Engine::Button> sign, ad;
};

/// Sets `popup` on `root`, hands each child of "Items" to `initDay` with its index, gives every button the click
/// sound and wires "BtnList/btnSign" and "BtnList/btnAd" to `onSign` and `onAd`.
Buttons init(const Engine::NodeRef& root, Ox::UiPopup& popup,
             const std::function<void(size_t idx, const Engine::NodeRef& day)>& initDay, Engine::Action onSign,
             Engine::Action onAd);

} // namespace Common::SignPopupFrame
