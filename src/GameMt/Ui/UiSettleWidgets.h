// The widgets that a won level's settlement drives: the goal-complete banner, the coin counter that sparkles as coins
// land on it, and the pass panel with the stars, the coins won, the star paid and the video that triples the coins.
#pragma once

#include <string>
#include <vector>

#include "Engine/anim/Animator.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Ox/util/Pool.h"

namespace GameMt {

/// The goal-complete banner.
class UiCongratsTarget {
public:
    /// `node` is the settlement layer.
    void init(const Engine::NodeRef& node);
    void show();
    void show_NoCoin();
    /// Plays `name` and hides the banner once the clip has run; then `complete`, when given.
    void show(const std::string& name, Engine::Action complete);
    void hide();

    Engine::NodeRef root;
    Engine::Ref<Engine::Animator> animator;
};

} // namespace GameMt

namespace GameMt::Ui {

/// The sparkles over the coin counter, each taken from the pool or copied from the counter's hidden "Light".
class UiCoinLight {
public:
    void init(const Engine::NodeRef&) {}
    void showOne();

    /// Set by the counter: where sparkles go and what they are copied from.
    Engine::NodeRef owner, light;
    Ox::Pool<Engine::Ref<Engine::Image>> pool;
};

class UiCoinAward {
public:
    /// `node` is the settlement layer.
    void init(const Engine::NodeRef& node);
    /// Slides in from the right.
    void show();
    /// The coins counted so far.
    void refresh();

    Engine::NodeRef root;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> val;
    Engine::NodeRef light;
    UiCoinLight coinLight;
    /// The authored place, which every slide-in starts from again.
    Engine::Vec3 home{0};
};

class UiWinStarRating {
public:
    /// `node` is the pass panel.
    void init(const Engine::NodeRef& node);
    /// The stars earned, one after another.
    void showStarRating();

    Engine::NodeRef root;
    std::vector<Engine::Ref<Engine::Animator>> animators;
};

/// The pass panel; a tap anywhere on it collects the coins and leaves the level.
class UiCongratsPass {
public:
    struct UiAwardMoney2 {
        Engine::NodeRef root;
        Engine::Ref<Engine::Text> val;
        Engine::Ref<Engine::Image> icon;
    };

    /// `node` is the settlement layer.
    void init(const Engine::NodeRef& node);
    void show();
    void onClick();
    void onClick_Ad();

    Engine::NodeRef root;
    Engine::Ref<Engine::Text> txtCoinAward;
    UiWinStarRating starRating;
    Engine::Ref<Engine::Button> click;
    Engine::Ref<Engine::Button> btnAd;
    UiAwardMoney2 awardMoney2;
};

} // namespace GameMt::Ui
