// The menu: every dish, on one tab for each kind of cooking device.
#pragma once

#include "GameSim/management/config/CfgFood.h"
#include "GameSim/ui/Panel.h"

namespace GameSim {

class UiFoodListItem : public Widget {
public:
    void init(const CfgFood::Item& dish);
    /// Of the dishes not yet learned, all but the next of each device are locked.
    void refresh(bool isNextToLearn);
    void playAnimGet() const;
    void playAnimUpgrade() const;
    /// Effects do not wait for the list to open again.
    void onHide() override { root->find("Effects")->destroyChildren(); }

    const CfgFood::Item* cfgItem = nullptr;

private:
    void onClick();
    void pulseIcon(float stepSeconds) const;
    void playEffect(const std::string& name) const;

    bool locked = false;
};

/// Made at the first opening and only hidden after that, so it comes back where it was left.
class UiFoodList : public Panel {
public:
    static Ref<UiFoodList> createAndShowIns();
    void init();
    void refresh() const;
    /// Scrolls to a dish and draws attention to it.
    void hint(const std::string& id) const;

    static inline Ref<UiFoodList> ins;

private:
    void showPage(int idx) const;

    NodeRef sv;
    UiTabHeader tabHeader;
    std::vector<Ref<UiFoodListItem>> items;
};

} // namespace GameSim
