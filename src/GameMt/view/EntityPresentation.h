// What the view of a piece or an obstacle holds: its scene object and the effects and sounds that its kind names.
// The rules' entity factory fills it; the level's view draws and animates it.
#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/anim/Animator.h"
#include "Engine/scene/Component.h"

namespace GameMt {

struct EntityPresentation {
    /// Effect resource paths by key.
    struct Effect {
        tsl::ordered_map<std::string, std::vector<std::string>> data;
        /// By the hit points that the piece is left with.
        std::map<int, std::string> hp;
        std::vector<std::string> die;
    };
    /// Sound clip paths.
    struct Sound {
        std::map<int, std::string> hp;
        std::optional<std::vector<std::string>> die;
        std::optional<std::string> getHurt;
    };

    /// Empty for a kind without a view.
    Engine::NodeRef root;
    /// The child "Main" of `root`, which rests at its origin.
    Engine::NodeRef main;
    /// The animator on "Main", when it has one.
    Engine::Ref<Engine::Animator> animator;
    /// The bones' player, on the child "Skeleton" of "Main", for kinds drawn on a skeleton.
    Engine::Ref<Engine::Animator> skeletonGraphic;
    /// What a passing jolt (a push, a hit's bob) moves: the picture, so that `root` always stands for the piece's
    /// place and a glide to another cell that starts mid-jolt still lands on that cell.
    const Engine::NodeRef& jolted() const { return main ? main : root; }
    bool canBePushed = true;
    bool hitAnim = false;
    /// Kinds without effects or sounds share one empty set.
    std::shared_ptr<const Effect> effect;
    std::shared_ptr<const Sound> sound;
};

} // namespace GameMt
