// The counters of the four currencies. Each binds a node with the children "Icon", "Text" and "ClickRegion", and
// its owner refreshes it after every change of its currency.
#pragma once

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

/// Gems of the merge board.
class UiMoney3 : public UiMoney {
public:
    void refresh() override;
};

/// Tokens paid by merge goals.
class UiMoney4 : public UiMoney {
public:
    void refresh() override;
};

} // namespace Common
