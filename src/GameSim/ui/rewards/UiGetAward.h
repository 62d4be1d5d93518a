// Showing rewards: as a row of cells, and in the popup that follows a grant.
#pragma once

#include <span>

#include "Common/account/Award.h"
#include "GameSim/ui/Widget.h"

namespace GameSim {

/// The count of an award, or the name of a member of staff.
std::string awardCaption(const Award& award);

/// Copies of its child "Item". A tap on one explains the award.
class UiAwardList {
public:
    void init(const NodeRef& trans);
    void refresh(std::span<const Award> awardList);

    std::vector<Award> awards;

private:
    void addCell(const NodeRef& cell);

    std::vector<NodeRef> items;
};

/// It grants nothing. It works in any scene, but a staff award needs the restaurant to walk into.
class UiGetAward : public Widget {
public:
    static Ref<UiGetAward> createAndShow(std::span<const Award> awards);
    void init(std::span<const Award> awards);

    /// Dismisses the popup, before a caller's listeners run.
    Ref<Button> btn;

private:
    void onClick() const;

    UiAwardList award;
};

} // namespace GameSim
