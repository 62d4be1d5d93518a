// The shop: a row for every build location, and in it a cell for every grade.
#pragma once

#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/ui/Panel.h"

namespace GameSim {

/// A price: an "Icon" and a "Val".
namespace UiCost {
/// Of two prices only the one in coins is shown; with none the label is hidden.
void refresh(const NodeRef& label, int costMoney, int costMoney2);
} // namespace UiCost

struct UiBuildListItem {
    void refresh() const;

    NodeRef root;
    const CfgBuildLocItem* cfgBuildLocItem;
    int idx;
};

/// Made at the first opening and only hidden after that, so it comes back where it was left.
class UiBuildList : public Panel {
public:
    static Ref<UiBuildList> createAndShowIns();
    void init();
    void show() const;
    /// Scrolls to a grade of a location and draws attention to it.
    void hint(const std::string& buildId, int idx) const;

    static inline Ref<UiBuildList> ins;

private:
    NodeRef addCopy(std::string_view model, std::string name) const;
    void createClassificationHeader(const std::string& id);
    void createBuildLoc(const CfgBuildLocItem& loc);
    void showPage(int idx) const;
    void onClick_Item(const CfgBuildLocItem& loc, int idx) const;

    NodeRef sv, svContent;
    UiTabHeader tabHeader;
    /// The header of each tab's part of the list.
    std::vector<NodeRef> classification;
    std::vector<UiBuildListItem> items;
};

} // namespace GameSim
