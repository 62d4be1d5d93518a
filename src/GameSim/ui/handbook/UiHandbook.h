// The handbook of customers: who there is, what they like to eat, and what brings them in.
#pragma once

#include "GameSim/ui/Panel.h"

namespace GameSim {

/// Hidden when closed, and filled anew for the next customer.
class UiCustomerDetail : public Panel {
public:
    void init();
    void show(const std::string& roleId) const;

private:
    void showFoodPreference(const std::string& roleId) const;

    NodeRef foodModel;
};

class UiHandbook : public Panel {
public:
    static Ref<UiHandbook> createAndShow();
    void init();

private:
    void addCustomer(const NodeRef& cell, const std::string& roleId) const;

    Ref<UiCustomerDetail> customerDetail;
};

} // namespace GameSim
