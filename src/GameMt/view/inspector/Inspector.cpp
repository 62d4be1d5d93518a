/*
 * Sets up a level from scene data when no earlier scene has done it: `load` reads the values and
 * `start` hands them to the map, the parameters and the rules' source of chance.
 */
#include "GameMt/view/inspector/Inspector.h"

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/Rnd.h"
#include "GameSim/world/scene/Init.h"
#include "Home/Init.h"
#include "Home/section/Section.h"
#include "Loading/Init.h"

namespace GameMt::Inspactor {

void Inspector_DirectStart::load(const Engine::Element& element) {
    // The member's own value is the fallback, so an absent seed stays 1.
    randomSeed = element.integer("randomSeed", randomSeed);
    levelIndex = element.integer("levelIndex", levelIndex);
    levelName = element.string("levelName", levelName);
    levelNames = Engine::splitNonEmpty(element.string("levelNames"));
}

void Inspector_DirectStart::start() {
    // A scene before this one has filled the parameters the way a player reaches a level.
    if (Home::Init::isInit || Loading::Init::isInit || GameSim::Init::isInit) return;
    Home::WorldEnv::levelIdx = levelIndex;
    Param::ins().id = commandLineLevel.value_or(levelName);
    RndLogic::ins().init(randomSeed);
}

} // namespace GameMt::Inspactor
