// The build confirmation: one location and one grade, previewed in the world while the player decides whether to
// buy it, to switch the location to it, or to leave things as they are.
#pragma once

#include "GameSim/management/building/Building.h"
#include "GameSim/ui/shop/UiBuildList.h"

namespace GameSim {

/// One for each cell tapped; it goes when it closes.
class UiBuildComfirm : public Component {
public:
    static constexpr const char* TemplatePath = "Game2/Ui/BuildComfirm";

    /// The caller then sets the list, the location and the grade, and refreshes it.
    static Ref<UiBuildComfirm> createAndShow();
    void init(const NodeRef& trans);
    void refresh();
    void onClick_OK();
    void onClick_Cancel();
    /// Coins, then gems, then the store grade; the first that falls short is told and stops the build.
    bool check();

    const CfgBuildLocItem* cfgBuildLocItem = nullptr;
    int idx = 0;
    NodeRef root;
    Ref<Button> btnOK, btnCancel, btnBg;
    BuildIndicate buildIndicate;
    Ref<UiBuildList> uiBuildList;
    const CfgBuildItem::Grade* cfgGrade = nullptr;

private:
    /// Ends the preview, and the boss's thoughts of the spot.
    void leave();
    /// The way out of the store grade refusal: the detail of the store grade instead of the list.
    void leaveForStoreGrade();
};

} // namespace GameSim
