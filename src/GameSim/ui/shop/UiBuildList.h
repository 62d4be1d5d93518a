// The shop's build list: one tab per classification of build locations, one row per location, one cell per grade,
// each cell with its picture, its price, whether it is owned or in use, and a dot when it can be bought now.
#pragma once

#include <vector>

#include "Engine/ui/ScrollView.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/ui/shop/ShopWidgets.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {

/// One grade of one location.
class UiBuildListItem {
public:
    void init(const NodeRef& trans);
    void refresh() const;

    NodeRef root;
    const CfgBuildLocItem* cfgBuildLocItem = nullptr;
    int idx = -1;
    Ref<Image> icon;
    NodeRef flagUpgrade;
    NodeRef flagMaxGrade;
    Ref<Button> btn;
    UiCost cost;
    Ref<Image> bg;
    NodeRef flagUsing;
    /// Bought, but another grade stands.
    NodeRef flagOwned;
    NodeRef hint;
};

/// Built once a scene from the tables, then hidden between visits, so a visit opens where the last one ended.
class UiBuildList : public Component {
public:
    static constexpr const char* TemplatePath = "Game2/Ui/BuildList";
    /// Where the go-to of a task brings the cell's row, in units below the top of the view.
    static constexpr float HintRowDepth = 300;
    /// Where a tab brings its classification's header.
    static constexpr float PageHeaderDepth = 33;

    /// None before the first visit of the scene.
    static inline Ref<UiBuildList> ins;

    static Ref<UiBuildList> createAndShowIns();
    static Ref<UiBuildList> createAndShow();
    void init(const NodeRef& trans);
    void show();
    /// Every cell; the list has no use for refreshing one location alone.
    void refresh(const CfgBuildLocItem* cfgBuildLocItem = nullptr) const;
    void showPage(int idx) const;
    /// Scrolls to the cell of the location's grade and makes it blink and wiggle; the list must hold it.
    void hint(const std::string& buildId, int idx) const;
    void onClick_Item(const CfgBuildLocItem& cfgBuildLocItem, int idx);

    NodeRef root;
    Ox::UiPopup popup;
    UiTabHeader tabHeader;
    Ref<ScrollView> sr;
    NodeRef svContent;
    std::vector<NodeRef> classification;
    std::vector<UiBuildListItem> items;

private:
    void initList();
    void createClassificationHeader(const std::string& id);
    void createBuildLoc(const CfgBuildLocItem& cfgBuildLocItem);
    /// How far below the top of the content the node's top edge stands.
    float depthInContent(const NodeRef& node) const;
    /// Scrolls so that the node's top edge stands `depth` below the top of the view.
    void scrollTo(const NodeRef& node, float depth) const;

    /// The content's height when its top meets the top of the view.
    float contentTopY = 0;

    struct Templates {
        NodeRef classificationName, list, buildName, item, separator;
    } templates;
};

} // namespace GameSim
