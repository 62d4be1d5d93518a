// Everybody who moves in the restaurant: a record of components, and a view made from a template.
#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <string>

#include "Common/account/Counts.h"
#include "Engine/Engine.h"

namespace Engine {
class Animator;
}
namespace Common {
class UiSpeak;
}

namespace GameSim {

using namespace Engine;

struct Article;
struct DiningTableSeat;
struct Food;
struct Rubbish;
struct Vertex;
class UiDiningCall;
class UiFace;
class UiOverheadProgress;
class UiTipCustomerAttractProgress;
class UiTipPayCall;

struct RoleInfo {
    enum class Gender { None, Male, Female };
    Gender gender = Gender::None;
};

/// Which AI drives a role. The numbers are those the role table and the saves use.
enum class AiType { None, Id_001, Id_002, Id_004, Id_005, Boss, Waiter, Chef, Cleaner, Cat, Sales };

struct Ai {
    bool enabled = false;
    AiType type = AiType::None;
    /// Each AI gives its own meaning to the number, and starts at 0.
    int state = 0;
};

struct ComMove {
    /// Has walked since it was last stopped: arriving does not clear it.
    bool isMoving = false;
    /// World units a second.
    float speed = 100;
    /// The direction of the last step begun.
    int orien = 0;
};

/// Weights by dish id or "Rnd", and a key that names the rule of choice.
using FoodPreference = tsl::ordered_map<std::string, int>;

struct ComDine {
    enum class State { None, MoveToQueue, Queue, Move, Sit, Call, Wait, Eat, Leave, PayCall };

    /// Held from being sent to it until standing up again.
    Ref<DiningTableSeat> seat;
    std::string foodId;
    /// The dish on the table.
    Ref<Food> food;
    State state = State::None;
    FoodPreference foodPreference;
};

struct ComAttracted {
    static constexpr int StepsToPersuade = 5;

    /// May still be persuaded.
    bool enabled = true;
    Common::CurrentMax counter{.current = 0, .max = StepsToPersuade};
};

/// What a waiter has claimed, so that no other goes for it.
struct ComWaiter {
    /// Seconds.
    float workDuration = 0, restDuration = 0;
    Ref<DiningTableSeat> callTarget;
    Ref<Article> foodWorktop;
    int foodWorktopIdx = -1;
    /// The dish being carried.
    Ref<Food> food;
    Ref<DiningTableSeat> bringFoodTarget;
    Ref<DiningTableSeat> payCallTarget;
};

struct ComChef {
    /// Seconds.
    float workDuration = 0, restDuration = 0;
    /// The cooking device in use.
    Ref<Article> articleMakeFood;
    /// How much faster a device cooks while this chef stands at it.
    float timeScale = 0;
};

struct ComCleaner {
    Ref<Rubbish> target;
};

struct ComSales {
    /// When the present spot was taken up.
    DateTime workTime;
    /// Ticks between two looks for passers-by.
    Common::CurrentMax interval{.current = 0, .max = 1};
};

struct ComRest {
    /// Seconds.
    float workDuration = 0, restDuration = 0;
    /// When the present stretch of work began.
    DateTime time;
};

struct ComEnvInteraction {
    /// Where the role stands, or is on its way to stand, to use the decoration.
    Ref<Vertex> vert;
    /// Chooses again when that cell is taken.
    Action act;
};

/// Loose things that only some roles ever have, each written by one topic.
struct RoleUserData {
    NodeRef shoppingBag, eatFork, plate;
    /// The decoration in use.
    Ref<Article> envInteractionArticle;
    /// What a salesperson performs with.
    NodeRef effect;
    /// On the way to a place in the queue.
    bool queue = false;
    /// The building spot that the boss is considering.
    std::optional<Vec3> actionReadyPos;
};

struct RoleData {
    std::string id;
    RoleInfo info;
    Ai ai;
    ComMove move;
    std::optional<ComDine> dine;
    RoleUserData userData;
    std::optional<ComAttracted> attracted;
    std::optional<ComWaiter> waiter;
    std::optional<ComChef> chef;
    std::optional<ComCleaner> cleaner;
    std::optional<ComSales> sales;
    std::optional<ComRest> rest;
    /// Made on the first use of a decoration, and kept.
    std::optional<ComEnvInteraction> envInteraction;
};

struct RolePresentaion {
    NodeRef root;
    /// The model, which turns.
    NodeRef main;
    Ref<Animator> animator;

    // What is shown overhead; each is none until it is first needed.
    Ref<UiOverheadProgress> rest;
    Ref<Common::UiSpeak> speak;
    Ref<UiFace> face;
    Ref<UiDiningCall> diningCall;
    Ref<UiTipPayCall> payCall;
    Ref<UiTipCustomerAttractProgress> customerAttractProgress;
};

/// Owned by the `RolePool` until the scene is released, which also kills every tween, so a tween may capture a role.
/// Every timer of a role is targeted at its root: a new walk, or stopping, cancels whatever it was about to do.
struct Role : Object {
    RoleData data;
    RolePresentaion presentation;

    /// In its parent's space: the ground's, unless it is seated.
    Vec3 position() const { return presentation.root->position(); }
    bool isDining(ComDine::State state) const { return data.dine && data.dine->state == state; }
};

} // namespace GameSim
