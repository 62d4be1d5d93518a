// The three popups through which the player boosts the bistro: publicity that sends a wave of customers, a top-up
// of the attraction power, and the collection of the income earned while away.
#pragma once

#include "Common/time/Countdown.h"
#include "Engine/Engine.h"
#include "GameSim/ui/shop/ShopWidgets.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {

class UiPublicity;

/// The one way to advertise: a video, then a wave of customers; then a rest that survives restarts.
class UiPublicityItemAd {
public:
    static constexpr int CooldownSeconds = 120;
    static constexpr float ArrivalSeconds = 0.5f;
    static constexpr int BarrageLines = 8;
    static constexpr float BarrageSeconds = 0.5f;

    UiPublicityItemAd() : cdPersist("Game2PublicityAd", CooldownSeconds) {}

    void init(NodeRef trans);
    void refresh() const;
    void refreshCd() const;
    void startRefreshCd() const;
    void stopRefreshCd() const;
    void onClick();

    /// The customers sent, from and to.
    int clientRange1 = 20, clientRange2 = 25;
    UiPublicity* publicity = nullptr;
    NodeRef root;
    Ref<Button> btn;
    UiCd cd;
    Common::CountdownPersistent cdPersist;
};

class UiPublicity : public Component {
public:
    static constexpr const char* TemplatePath = "Game2/Ui/Publicity";

    static Ref<UiPublicity> createAndShow();
    void init(NodeRef trans);

    NodeRef root;
    Ox::UiPopup popup;
    UiPublicityItemAd item;
};

class UiCustomerAttractPowerAdd : public Component {
public:
    static constexpr const char* TemplatePath = "Game2/Ui/CustomerAttractPowerAdd";
    static constexpr int PowerAdd = 20;

    static Ref<UiCustomerAttractPowerAdd> createAndShow();
    void init(NodeRef trans);
    void onClick_Ad();
    /// Brings the attraction bubble to the centre and counts its label up to the new power.
    static void addComplete();

    NodeRef root;
    Ox::UiPopup popup;
};

/// Its close hides it; collecting destroys it.
class UiAutoIncomeReceive : public Component {
public:
    static constexpr const char* TemplatePath = "Game2/Ui/AutoIncomeReceive";

    static Ref<UiAutoIncomeReceive> createAndShow();
    void init(NodeRef trans);
    void refresh() const;
    void onClickReceive() const;
    void onClickReceiveAd();
    void get(int multiple) const;

    NodeRef root;
    Ox::UiPopup popup;
    Ref<Text> val;
    Ref<Button> btnOK;
};

} // namespace GameSim
