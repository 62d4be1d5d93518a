// The counters of the four currencies. Each binds a node with the children "Icon", "Text" and "ClickRegion", and
// its owner refreshes it after every change of its currency.
#pragma once

#include "Common/time/DailyCount.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"

namespace Common {

/// Coins, and the base of the other currencies' counters.
class UiMoney : public Engine::Object {
public:
    /// Binds the node and shows the amount.
    virtual void init(Engine::NodeRef trans);
    virtual void refresh();
    /// Every counter whose node is still there. The shared popups that pay or take coins are opened in every scene,
    /// and show the new amount on whichever counters that scene has.
    static void refreshShown();

    Engine::NodeRef root;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> val;
    Engine::Ref<Engine::Button> btn;
};

/// Stars, one for each won level.
class UiMoney2 : public UiMoney {
public:
    void refresh() override;
};

/// Gems of the merge board; a click offers three for a video, ten times a day.
class UiMoney3 : public UiMoney {
public:
    static constexpr int AdReward = 3;
    static constexpr int AdsPerDay = 10;
    /// The day's quota, as `DailyCount` writes it.
    static constexpr const char* AdCountKey = "GameMerge_Money3Ad";
    /// Units a second.
    static constexpr float FlySpeed = 700;
    /// The flying gems start within this square around the layer's centre: [-200, 200).
    static constexpr int FlySpread = 200;

    UiMoney3();
    /// Binds the counter and reads the day's quota again.
    void init(Engine::NodeRef trans) override;
    void refresh() override;
    void onClick();
    void onAdComplete();
    void moneyFly();

    DailyCount dailyCount;
};

/// Tokens paid by merge goals.
class UiMoney4 : public UiMoney {
public:
    void refresh() override;
};

} // namespace Common
