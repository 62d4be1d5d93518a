// The world map's sign-in popup: the week's seven days with their rewards, a claim, and a claim twice over for a
// video. A claimed reward is shown in the reward popup and granted when the player confirms it.
#pragma once

#include <vector>

#include "Common/account/Sign.h"
#include "Common/ui/SignDayCard.h"
#include "Engine/scene/Component.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"
#include "Ox/ui/UiPopup.h"

namespace Home {

/// One day of the week: its number, its reward and one of four faces.
class UiSignItem {
public:
    void init(Engine::NodeRef node);
    /// The day's number and reward.
    void refresh() const;
    /// The picture of the day's reward and its count, in minutes for a window of time.
    void refreshIcon() const;
    void refreshState(Common::Sign::SignState type) const;

    Engine::NodeRef root;
    Engine::Ref<Engine::Text> txtDay;
    /// Its faces, its tick and its pointer.
    Common::SignDayCard card;
    int idx = 0;
};

/// Owned by its node, which closing destroys.
class UiSign : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Ui/Sign";

    /// Bound, hidden and not parented.
    static Engine::Ref<UiSign> create();
    void init(Engine::NodeRef node);
    void show();
    void refresh() const;
    void onClick_Sign();
    void onClick_Ad();
    /// Shows day `idx`'s reward, `multiple` times over, in a reward popup of the scene's popup layer.
    static void getAward(int idx, int multiple);
    /// Claims day `idx` once, today; no control of the popup offers it.
    void onClick_Item(int idx) const;
    /// With the developer switch on, a button moves the calendar on by a day.
    void initDebug();

    Engine::NodeRef root;
    Engine::Ref<Engine::Button> btnSign, btnAd;
    Ox::UiPopup popup;
    std::vector<UiSignItem> items;

private:
    int fakeDays = 0;
};

} // namespace Home
