// The restaurant overlay's sections for people and stories: customers sent through the queue and the dining cycle,
// a customer who uses one kind of decor and leaves, and stories played by hand.
#pragma once

#include <vector>

#include "GameSim/management/story/NarrateData.h"
#include "GameSim/world/roles/Role.h"

#include "Engine/ui/InputField.h"

namespace GameSim {

/// "RoleAI".
class UiRoleAi {
public:
    /// The customers of the first ten draws in turn.
    static constexpr int QueueCount = 10;
    static constexpr float QueueApartSeconds = 0.5f;
    /// Customers sent to the free seats start from a random point of this square of the ground, from its origin.
    static constexpr int SpawnSquare = 500;

    void init(const NodeRef& panel);
    /// A new customer for every seat that nobody sits on.
    static void sitOrderEatLeave();

    /// The buttons that command seated customers act on these; nothing adds to it, so they act on nobody.
    std::vector<Ref<Role>> allRoles;
};

/// "RoleEnvInteraction".
class UiRoleEnvInteraction {
public:
    /// Where "btnTest5" stands its customer: by the street, where a vending machine would stand.
    static constexpr Vec3 VendingMachineSpot{-1135, -14, 0};

    void init(const NodeRef& panel);
};

/// "Narrate".
class UiNarrate {
public:
    void init(const NodeRef& panel);
    /// Two old friends meet in the hall, talk, and one of them leaves.
    static NarrateItems testScript();

private:
    Ref<InputField> input;
};

} // namespace GameSim
