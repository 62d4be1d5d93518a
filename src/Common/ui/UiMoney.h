// The counters of the four currencies. Each binds a node with the children "Icon", "Text" and "ClickRegion".
#pragma once

#include "Common/time/DailyCount.h"
#include "Engine/Engine.h"

namespace Common {
using namespace Engine;

/// Coins.
class UiMoney : public Object {
public:
    virtual void init(NodeRef node);
    void refresh() const { val->setText(amount()); }

    NodeRef root;
    Ref<Image> icon;
    Ref<Text> val;
    Ref<Button> btn;

private:
    virtual int amount() const;
};

class UiMoney2 : public UiMoney {
    int amount() const override;
};

/// Gems; a click offers some for a video.
class UiMoney3 : public UiMoney {
public:
    void init(NodeRef node) override;
    void onClick();

    DailyCount dailyCount{.countMax = 10, .cd = 0};

private:
    int amount() const override;
    void onAdComplete();
    void moneyFly() const;
};

class UiMoney4 : public UiMoney {
    int amount() const override;
};

} // namespace Common
