// The daily sign-in popup: seven day cells with their rewards, and the claim, once or twice over after a video.
#pragma once

#include <vector>

#include "Common/account/Award.h"
#include "Common/account/Sign.h"
#include "Common/ui/SignDayCard.h"
#include "Engine/Engine.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {
using namespace Engine;

class UiSignItemAward {
public:
    void init(NodeRef trans);
    void refresh(const Award& awardData) const;

    NodeRef root;
    Ref<Image> icon;
    Ref<Text> txtCount;
};

class UiSignItem {
public:
    void init(NodeRef node);
    /// The day's number and reward.
    void refresh() const;
    void refreshState(Common::Sign::SignState state) const;

    int idx = 0;
    Award awardData;
    NodeRef root;
    Ref<Text> txtDay;
    UiSignItemAward award;
    Common::SignDayCard card;
};

/// Built at every opening and destroyed by its close or by a claim.
class UiSign : public Component {
public:
    static constexpr const char* TemplatePath = "Game2/Ui/Sign";

    /// Bound, not parented and not shown.
    static Ref<UiSign> create();
    void init(NodeRef node);
    void show();
    void refresh() const;
    void onClick_Sign();
    void onClick_Ad();
    /// Grants day `idx`'s reward `multiple` times over, shows it and closes.
    void getAward(int idx, int multiple) const;
    void initDebug() {}

    NodeRef root;
    Ref<Button> btnSign, btnAd;
    Ox::UiPopup popup;
    std::vector<UiSignItem> items;
};

} // namespace GameSim
