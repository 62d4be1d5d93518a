// Components that the level scene carries for the developer. The direct start sets a level up when the level scene is
// the first scene of the process; the others only hold data for the developer's tools, and no code reads them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/scene/Component.h"

namespace GameMt::Inspactor {

/// Runs before the level start reads its parameters, so it stands before the scene's entry component.
class Inspector_DirectStart : public Engine::Component {
public:
    /// The level named on the command line, which stands in for `levelName` as a developer's choice would.
    static inline std::optional<std::string> commandLineLevel;

    void onAttach() override { runEveryFrame(); }
    void load(const Engine::Element& element) override;
    /// With no scene before this one in the process: the map's level index, the level id and the level's seed.
    void start() override;

    int randomSeed = 1;
    int levelIndex = -1;
    std::string levelName = "001";
    /// For the developer to choose from; the start does not read it.
    std::vector<std::string> levelNames;
};

/// A piece's view with what its death shows and sounds like.
struct Entity {
    struct Effect {
        Engine::NodeRef die;
    };
    struct Sound {
        std::string die;
    };

    Engine::NodeRef entity;
    Effect effect;
    Sound sound;
};

class Inspector_Entity : public Engine::Component {
public:
    std::vector<Entity> entities;
};

class Inspector_Game_Cfg : public Engine::Component {};

} // namespace GameMt::Inspactor
