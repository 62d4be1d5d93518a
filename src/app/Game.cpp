#include "app/Game.h"

#include "debug/adverts/AdvertsScene.h"
#include "debug/cast/CastScene.h"
#include "debug/dialogue/TalkBench.h"
#include "debug/fixture/FixtureScene.h"
#include "debug/level/UiDebug.h"
#include "debug/lobby/SceneDoor.h"
#include "debug/people/PeopleScene.h"
#include "debug/pieces/PieceShelf.h"
#include "debug/restaurant/UiDebug.h"
#include "debug/tips/TipsScene.h"
#include "debug/widgets/WidgetsScene.h"
#include "debug/worldmap/UiDebug.h"

#include "GameMerge/scene/Init.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/config/ConfigLoader.h"
#include "GameMt/view/ResMgr.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/inspector/Inspector.h"
#include "GameMt/view/level/EntryGame.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/awards/LotteryAwards.h"
#include "GameSim/world/scene/Init.h"
#include "GameSim/world/scene/Prefab.h"
#include "Home/Init.h"
#include "Home/ui/UiMain.h"
#include "Loading/Init.h"

#include "Common/InitCommon.h"
#include "Common/config/CfgGeneral.h"
#include "Common/scene/SceneChange.h"

#include "Ox/Components.h"

#include "Engine/Components.h"
#include "Engine/Engine.h"
#include "Engine/platform/Files.h"
#include "Engine/ui/Canvas.h"

namespace Bistro {

using namespace Engine;

namespace {

std::string firstScene(const Options& options) {
    if (!options.scene.empty()) return options.scene;
    return options.level.empty() ? "Loading" : "Game";
}

constexpr const char* LevelScene = "Game";
constexpr const char* MapScene = "Home";
constexpr const char* MergeScene = "GameMerge";

/// A level, or the level scene, the restaurant, the map or the merge board named by `--scene`: a scene a player reaches
/// only past the title screen, whose HUD asks for the texts while the scene is built. The developer's scenes start on
/// their own.
bool startsPastTheTitle(const Options& options) {
    return !options.level.empty() || options.scene == LevelScene || options.scene == Loading::Init::FirstScene ||
           options.scene == MapScene || options.scene == MergeScene;
}

} // namespace

void registerComponents() {
    registerEngineComponents();
    Ox::registerOxComponents();
    Templates::registerComponent<EntryLoading>("EntryLoading");
    Templates::registerComponent<EntrySceneChange>("EntrySceneChange");
    Templates::registerComponent<GameMt::EntryGame>("EntryGame");
    Templates::registerComponent<GameSim::EntryGame2>("EntryGame2");
    Templates::registerComponent<GameMerge::EntryGameMerge>("EntryGameMerge");
    Templates::registerComponent<Home::EntryHome>("EntryHome");
    Templates::registerComponent<GameMt::Inspactor::Inspector_DirectStart>("Inspector_DirectStart");
    Templates::registerComponent<GameMt::Inspactor::Inspector_Entity>("Inspector_Entity");
    Templates::registerComponent<GameMt::Inspactor::Inspector_Game_Cfg>("Inspector_Game_Cfg");
    Templates::registerComponent<Debug::AdvertsScene>("AdvertsScene");
    Templates::registerComponent<Debug::CastScene>("CastScene");
    Templates::registerComponent<Debug::FixtureScene>("FixtureScene");
    Templates::registerComponent<Debug::PieceShelf>("PieceShelf");
    Templates::registerComponent<Debug::PeopleScene>("PeopleScene");
    Templates::registerComponent<Debug::SceneDoor>("SceneDoor");
    Templates::registerComponent<Debug::TalkBench>("TalkBench");
    Templates::registerComponent<Debug::TipsScene>("TipsScene");
    Templates::registerComponent<Debug::WidgetsScene>("WidgetsScene");
}

void start(const Options& options) {
    const std::string scene = firstScene(options);
    if (!Scenes::exists(scene)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", scene));

    Files::openDataFolder(dataFolderOf(options));
    if (options.size) Screen::setPixelSize(*options.size);
    if (options.debug) Common::CfgGeneral::ins().debug();
    registerComponents();
    GameSim::LotteryAwards::install();
    GameSim::UiMain::createDebugOverlay = GameSim::UiDebug::checkCreate;
    Home::UiMain::createDebugOverlay = Home::UiDebug::checkCreate;
    GameMt::Ui::UiMain::createDebugOverlay = GameMt::Ui::UiDebug::checkCreate;
    Common::InitCommon::loadModeTables = GameMt::ConfigLoader::exe;
    Common::InitCommon::initModeResources = [] {
        GameSim::ResMgr::init();
        GameMt::ResMgr::init();
    };
    if (startsPastTheTitle(options)) {
        // The resources are installed and the texts loaded before the HUD asks for them.
        Loading::InitRes::unzipRes();
        Common::InitCommon::exe();
    }
    if (!options.level.empty()) {
        GameMt::Param::ins().id = options.level;
        GameMt::Inspactor::Inspector_DirectStart::commandLineLevel = options.level;
        // A level started on its own leaves for where the game goes once it has started; the level scene named
        // as well is entered as the map would enter it, and leaves for the map.
        if (options.scene != LevelScene) GameMt::Param::ins().sceneId = Loading::Init::FirstScene;
    }
    Scenes::load(scene);
}

} // namespace Bistro
