// The shop: a fixed list of emitters and a drawn list of six items, all for gems. What is bought waits in the
// delivery queue.
#pragma once

#include <vector>

#include "Common/time/DailyCount.h"
#include "Engine/Engine.h"
#include "GameMerge/config/CfgShop.h"
#include "GameMerge/ui/UiEntity.h"
#include "Ox/ui/UiPopup.h"

namespace GameMerge {

class UiShopItem : public UiEntity {
public:
    /// Its "Info" button explains the item: its merge line, or the item alone when it has no line to show.
    void init(Engine::NodeRef node);
    void refreshCost() const;

    CfgShop::Item cfg;
    /// The first text under "Cost" of the buy button.
    Engine::Ref<Engine::Text> price;
};

class UiShopList {
public:
    /// The template row is the node's child "Item", the first of its parent.
    void init(Engine::NodeRef node);
    void refresh(const std::vector<CfgShop::Item>& list);
    static void onClick_Buy(const UiShopItem& item);

    Engine::NodeRef root;
    std::vector<UiShopItem> items;
    Engine::NodeRef pfItem;
};

/// The drawn list, which stays the same across visits until a video redraws it, up to ten times a day.
class UiShopNormal {
public:
    static constexpr int Drawn = 6;
    static constexpr int RefreshesPerDay = 10;
    static constexpr const char* CountKey = "GameMerge_ShopNormalRefreshBtn";
    static constexpr const char* ListKey = "GameMerge_ShopNormalList";

    UiShopNormal();
    void init(Engine::NodeRef node);
    /// Reads the day's quota and shows the stored list, or draws one.
    void init();
    bool listLoad();
    void refreshList();
    /// `n` different items, each drawn by weight from those not drawn yet.
    static std::vector<CfgShop::Item> getListData(int n);
    void listSave() const;
    void refreshUi() const;
    void onClick_RefreshList();
    /// After a watched video.
    void redraw();

    Engine::NodeRef root;
    UiShopList shopList;
    Engine::Ref<Engine::Text> cdCountdown;
    Engine::Ref<Engine::Button> btnRefresh;
    Engine::Ref<Engine::Text> refreshLimit;
    Common::DailyCount dailyCount;
};

class UiShop : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "GameMerge/Ui/Shop";

    /// A new shop under `parent`, shown; it is destroyed when closed.
    static Engine::Ref<UiShop> create(const Engine::NodeRef& parent);
    void init(Engine::NodeRef node);

    Engine::NodeRef root;
    Ox::UiPopup popup;
    UiShopList shopEmitter;
    UiShopNormal shopNormal;
};

} // namespace GameMerge
