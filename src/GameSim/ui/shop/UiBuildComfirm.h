// The sheet on which the player decides about one grade of a location, while the world previews it.
#pragma once

#include "GameSim/management/articles/Building.h"
#include "GameSim/ui/Widget.h"

namespace GameSim {

class UiBuildComfirm : public Widget {
public:
    static Ref<UiBuildComfirm> createAndShow(const CfgBuildLocItem& loc, int idx);
    void init(const CfgBuildLocItem& loc, int gradeIdx);

private:
    void showInfo() const;
    void showButton() const;
    void onClick_OK();
    void onClick_Cancel();
    bool putBack() const;
    bool buy();
    void giveUp();

    const CfgBuildLocItem* cfgBuildLocItem = nullptr;
    int idx = 0;
    BuildIndicate buildIndicate;
};

} // namespace GameSim
