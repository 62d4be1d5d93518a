// The restaurant's developer overlay: a toggle over the HUD and a panel of sections that start restaurant
// operations by hand. It exists only while the debug switch is on, and goes with the scene.
#pragma once

#include "debug/restaurant/PathFinding.h"
#include "debug/restaurant/RoleSections.h"

#include "Engine/scene/Component.h"
#include "Engine/scene/Node.h"

namespace GameSim {

/// "Ad": the advert service.
struct UIDebugAd {
    void init(const NodeRef& panel);
};

/// "Decorate": furniture taken away, not unbuilt.
struct UiDecorate {
    void init(const NodeRef& panel);
    /// Every placed article leaves the world; the saved build records stay, so the next visit builds it all again.
    static void clearAll();
};

/// "Dialogue": a conversation by its group id.
class UiDebugDialogue {
public:
    void init(const NodeRef& panel);

private:
    Ref<InputField> groupId;
};

/// "Employee".
struct UiDebugEmployee {
    void init(const NodeRef& panel);
    /// Fires every hire, and sends every member of staff in the world away.
    static void clearAll();
};

/// "Shop", which has nothing to press yet.
struct UiShop {
    void init(const NodeRef& panel);
};

/// "Guide": each tutorial started by hand, under its own conditions.
struct UiGuide {
    void init(const NodeRef& panel);
};

/// "Remind": the daily visitors.
struct UiRoleRemind {
    void init(const NodeRef& panel);
};

/// "PlayerData".
struct UiDebugPlayerData {
    void init(const NodeRef& panel);
    /// Every grade of every build location owned; the grades that stand stay as they are.
    static void getAllArticles();
    /// Every member of staff hired at the first grade; nobody walks in before the next visit.
    static void getAllEmployee();
};

/// The hide button of "Temp".
struct UiDebugTemp {
    void init(const NodeRef& panel);
};

class UiDebugMain {
public:
    void init(const NodeRef& node);

    /// "Debug", hidden until the toggle shows it.
    NodeRef root;

private:
    void login();
    void temp();

    UIDebugAd ad;
    PathFinding pathFinding;
    UiDecorate decorate;
    UiRoleAi roleAi;
    UiDebugDialogue dialogue;
    UiNarrate narrate;
    UiDebugEmployee employee;
    UiShop shop;
    UiGuide guide;
    UiRoleRemind remind;
    UiRoleEnvInteraction roleEnvInteraction;
    UiDebugPlayerData playerData;
    UiDebugTemp hide;
};

/// On the overlay's root, so that it goes with the scene.
class UiDebug : public Engine::Component {
public:
    static constexpr const char* Template = "Game2/Ui/Game2Debug";

    /// For the restaurant's interface root once the HUD stands: the overlay, when the debug switch is on.
    static void checkCreate();
    /// The last overlay made; its root is gone once its scene is.
    static inline Ref<UiDebug> ins;

    void init(const NodeRef& node);

    NodeRef root;
    UiDebugMain main;
};

} // namespace GameSim
