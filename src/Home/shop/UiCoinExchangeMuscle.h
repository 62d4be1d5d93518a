// The stamina shop of the pre-level popup: a full refill for coins, or one point for a video.
#pragma once

#include "Engine/scene/Component.h"
#include "Ox/ui/UiPopup.h"

namespace Home {

/// Owned by its node, which the pre-level popup keeps under its own root and shows again each time.
class UiCoinExchangeMuscle : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Ui/CoinExchangeMuscle";
    static constexpr const char* NodeName = "CoinExchangeMuscle";
    /// Coins for a full refill; a full stamina is not sold again.
    static constexpr int Price = 900;
    /// Stamina points for a watched video, above the maximum too.
    static constexpr int AdReward = 1;

    /// Bound and active at the origin, with no parent; hidden, not destroyed, when it closes.
    static Engine::Ref<UiCoinExchangeMuscle> create();
    void init(Engine::NodeRef node);
    void show() { popup.Show(); }
    void onClick_Buy();
    void onClick_Ad() const;

    Engine::NodeRef root;
    Ox::UiPopup popup;
    /// Left for a caller that wants to hear of a purchase; nothing sets it yet.
    Engine::Action onCompleteBuy;
};

} // namespace Home
