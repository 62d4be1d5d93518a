// One dish: what it takes and earns, and the button that learns or upgrades it.
#pragma once

#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Refusal.h"
#include "GameSim/ui/Panel.h"

namespace GameSim {

class UiFoodListItem;

class UiFoodDetail : public Panel {
public:
    /// The cell that opened it celebrates a purchase.
    static Ref<UiFoodDetail> createAndShow(const Ref<UiFoodListItem>& cell);
    void init(const Ref<UiFoodListItem>& cell);

private:
    void showFoodInfo() const;
    void showProperty() const;
    void showCost() const;
    void onClick_OK() const;
    void explain(Refusal refusal) const;

    Ref<UiFoodListItem> foodListItem;
    FoodState::Ret state;
};

} // namespace GameSim
