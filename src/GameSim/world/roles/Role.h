// Everybody who moves in the restaurant: a record of components, and a view.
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

enum class AiType { None, Id_001, Id_002, Id_004, Id_005, Boss, Waiter, Chef, Cleaner, Cat, Sales };

struct Ai {
    bool enabled = false;
    AiType type = AiType::None;
    /// Each AI has its own enumeration of states, and starts at 0.
    int state = 0;

    template <class State>
    State as() const {
        return static_cast<State>(state);
    }
    template <class State>
    void enter(State next) {
        state = static_cast<int>(next);
    }
};

struct ComMove {
    /// Has walked since it was last stopped: arriving does not clear it.
    bool isMoving = false;
    /// Units a second.
    float speed = 100;
    int orien = 0;
};

/// Weights by dish id or "Rnd", and a marker for the rule of choice.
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

    bool enabled = true;
    Common::CurrentMax counter{.current = 0, .max = StepsToPersuade};
};

/// What a waiter has claimed, so that no other goes for it.
struct ComWaiter {
    Ref<DiningTableSeat> callTarget;
    Ref<Article> foodWorktop;
    int foodWorktopIdx = -1;
    /// The dish being carried.
    Ref<Food> food;
    Ref<DiningTableSeat> bringFoodTarget;
    Ref<DiningTableSeat> payCallTarget;
};

struct ComChef {
    Ref<Article> articleMakeFood;
    /// How fast a device cooks while this chef stands at it.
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
    /// In seconds.
    float workDuration = 0, restDuration = 0;
    /// When the present stretch of work or rest began.
    DateTime time;
};

struct ComEnvInteraction {
    /// Where the role stands, or is going to stand, to use the decoration.
    Ref<Vertex> vert;
    /// Chooses again when that cell is taken.
    Action act;
};

/// Loose things that only some roles ever have.
struct RoleUserData {
    NodeRef shoppingBag, eatFork, plate;
    /// What a salesperson performs with.
    NodeRef effect;
    /// On the way to a place in the queue.
    bool queue = false;
    /// The building spot that the boss is considering.
    Vec2 actionReadyPos{0};
};

struct RoleData {
    std::string id;
    RoleInfo info;
    Ai ai;
    ComMove move;
    RoleUserData userData;
    std::optional<ComDine> dine;
    std::optional<ComAttracted> attracted;
    std::optional<ComWaiter> waiter;
    std::optional<ComChef> chef;
    std::optional<ComCleaner> cleaner;
    std::optional<ComSales> sales;
    std::optional<ComRest> rest;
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
    Ref<UiDiningCall> diningCall;
    Ref<UiTipPayCall> payCall;
    Ref<UiTipCustomerAttractProgress> customerAttractProgress;
};

/// Owned by the `RolePool` until the scene is released, which also kills every tween, so a tween may capture a role.
/// All of a role's timers are targeted at its root: a new walk, or stopping, cancels whatever it was about to do.
struct Role : Object {
    RoleData data;
    RolePresentaion presentation;

    /// In its parent's space: the ground's, unless it is seated.
    Vec2 position() const { return Vec2(presentation.root->position()); }
    bool isDining(ComDine::State state) const { return data.dine && data.dine->state == state; }
};

} // namespace GameSim
