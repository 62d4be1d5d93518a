// The menu: the dishes by cooking device, one cell each; only the next dish of a device can be learned.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Engine.h"
#include "Engine/ui/ScrollView.h"
#include "GameSim/management/config/ArticleType.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/ui/menu/FoodCells.h"
#include "GameSim/ui/shop/ShopWidgets.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {

class UiFoodListItem {
public:
    /// On a celebration's effect: a list closed before the effect ends takes the effect with it.
    class DestrySelf : public Component {
    public:
        void onHide() override { node()->destroy(); }
    };

    void init(NodeRef trans);
    void refresh();
    void refreshState();
    void onClick();
    void playHint() const;
    void playAnimGet() const;
    void playAnimUpgrade() const;
    void playEffect(const std::string& name) const;

    const CfgFood::Item* cfgItem = nullptr;
    NodeRef root;
    Ref<Image> icon;
    NodeRef hint;
    Ref<Image> bg;
    NodeRef locked;
    Ref<Text> price;
    FoodState::Ret state;
    UiFoodGrade grade;
};

class UiFoodList : public Component {
public:
    /// Made once and then kept, hidden, between openings; the scene's end takes it.
    static inline Ref<UiFoodList> ins;

    static Ref<UiFoodList> createAndShowIns();
    /// Bound but not shown.
    static Ref<UiFoodList> createAndShow();
    void init(NodeRef trans);
    void initList();
    void show();
    void refresh();
    /// Tabs in order: roaster, coffee maker, ice-cream maker.
    void showPage(int idx);
    void showClass(ArticleType type);
    /// Locks every dish that is not next for its device.
    void refreshOrder();
    /// Turns to the dish's tab, scrolls it into view and makes it wave.
    void hint(const std::string& id);
    UiFoodListItem* item(const std::string& id) const;

    NodeRef root;
    UiTabHeader tabHeader;
    Ref<ScrollView> sr;
    NodeRef svContent;
    Ox::UiPopup popup;
    std::vector<std::unique_ptr<UiFoodListItem>> items;
};

} // namespace GameSim
