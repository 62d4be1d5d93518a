// The popup before every match-three level: its number, its goals, the boosters to take in, and the way in.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"
#include "GameMt/Ui/enter/UiBoost.h"
#include "Ox/ui/UiPopup.h"

namespace Home {
class UiCoinExchangeMuscle;
}

namespace GameMt {

/// The goals of the level named by `Param::id`, read from its file, one row each.
class UiGoal {
public:
    /// `node` is the popup's root.
    void init(const Engine::NodeRef& node);
    /// A level without goals shows no rows, and one without a file says that it is not there yet.
    void refresh();
    /// Every row but the template.
    void clear();

    Engine::NodeRef root, list, itemPrefab;
    /// The note for a level whose file is missing.
    Engine::NodeRef missing;
};

/// A component on the popup's node, which owns it.
class UiEnterLevel : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Game/Ui/EnterLevel";

    /// A copy named "EnterLevel", bound and active but hidden, destroyed when it closes; the caller parents it.
    static Engine::Ref<UiEnterLevel> create();
    /// Binds `node`, which is only hidden when it closes, unless `create` made it.
    static Engine::Ref<UiEnterLevel> init(const Engine::NodeRef& node);

    /// The title, the boosters (all deselected) and the goals of `Param::id`.
    void refresh();
    void show();
    /// Sends the player into the level with the chosen boosters, or refuses when stamina has run out.
    void onClick_Enter();
    /// The stamina shop, made under the popup the first time and shown again after.
    void showShopMuscle();

    Engine::NodeRef root;
    Ox::UiPopup popup;
    Engine::Ref<Engine::Button> btnEnter;
    Engine::Ref<Engine::Text> title;
    UiGoal goal;
    UiBoost boost;
    Engine::Ref<Home::UiCoinExchangeMuscle> shopMuscle;

private:
    void bind(bool destroyIfClose);
    static bool hasStamina();
    void refuseStamina() const;
    void takeBoosters() const;
};

} // namespace GameMt
