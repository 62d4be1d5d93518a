// Rewards as the player sees them: a row of cells that explain themselves when tapped, and the popup of rewards
// just received.
#pragma once

#include <memory>
#include <vector>

#include "Common/account/Award.h"
#include "Engine/Engine.h"

namespace GameSim {
using namespace Engine;

/// A member of the panel that holds its node "Award". Cells beyond the first are copies made on demand and are
/// only ever hidden.
class UiAwardList {
public:
    class UiItem {
    public:
        void init(NodeRef trans);
        void refresh() const;

        /// None until the cell is first filled.
        Award award;
        NodeRef root;
        Ref<Image> icon;
        Ref<Text> val;
        Ref<Button> btn;
    };

    void init(NodeRef trans);
    void refresh(const std::vector<Award>& awardList);
    void setItemCount(int count);
    void hideAllItems() const;

    NodeRef root;
    std::vector<std::unique_ptr<UiItem>> items;
};

/// Placed over the whole restaurant; a tap anywhere takes it away. It grants nothing: the caller has.
class UiGetAward : public Component {
public:
    static constexpr const char* TemplatePath = "Game2/Ui/GetAward";

    /// Shown with its sound; the caller fills `award` and may add to `btn`, whose listeners run after the popup's.
    static Ref<UiGetAward> createAndShow();
    void init(NodeRef trans);
    /// Goes, and brings in the first member of staff that it listed.
    void onClick() const;

    NodeRef root;
    UiAwardList award;
    Ref<Button> btn;
};

} // namespace GameSim
