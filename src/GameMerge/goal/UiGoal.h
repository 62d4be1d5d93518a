// The goal bar: up to three goals with the items each asks for, a complete button once the board holds them free of
// webs, and the flight of those items into the goal that pays its reward.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Engine.h"
#include "GameMerge/config/CfgGoal.h"
#include "GameMerge/ui/UiEntity.h"

namespace GameMerge {

/// One item that a goal asks for, with how many.
class UiGoalEntityItem : public UiEntity {
public:
    /// Its button opens the item's merge line.
    void init(Engine::NodeRef node);

    /// Shown while the board holds enough.
    Engine::NodeRef flagComplete;
    int nTarget = 0;
};

class UiGoalItem : public std::enable_shared_from_this<UiGoalItem> {
public:
    /// How wide a goal is for each item it asks for.
    static constexpr float WidthPerEntity = 80;

    void init(Engine::NodeRef node);
    /// The reward and one entry for each item asked for.
    void refresh();
    void onClick_Complete();
    /// Takes the items off the board at once and flies them into their entries.
    void entityFly();
    void entityFlyComplete();
    void disappear();

    /// Whether the board holds every item asked for, free of webs.
    bool isMet() const;

    CfgGoal::Item cfgGoalItem;
    Engine::NodeRef root;
    Engine::Ref<Engine::Button> btnComplete;
    Engine::Ref<Engine::Text> add;
    Engine::NodeRef pfEntityItem;
    std::vector<UiGoalEntityItem> entities;
    /// Pressed: paid and stored, its items on their way.
    bool completing = false;
};

class UiGoal {
public:
    void init(const Engine::NodeRef& node);
    /// Builds the planned goals anew.
    void refreshGoal();
    /// Counts the board again for every shown goal.
    void refreshCount();
    /// Brings in the planned goals not shown yet, with a pop.
    void refreshGoal2();

    Engine::NodeRef root;
    Engine::NodeRef pfGoalItem;
    std::vector<std::shared_ptr<UiGoalItem>> goalItems;

private:
    std::shared_ptr<UiGoalItem> makeItem(const CfgGoal::Item& goal);
};

} // namespace GameMerge
