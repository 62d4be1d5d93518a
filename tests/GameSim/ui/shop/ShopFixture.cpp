#include "GameSim/ui/shop/ShopFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"
#include "Engine/scene/Templates.h"
#include "GameSim/management/articles/Recovery.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/story/NarrateExe.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/Init.h"
#include "Loading/Init.h"

namespace {

std::function<void()> beforeRecovery;

/// The restaurant's start, for as much of it as the scene needs to show the shop.
class ShopEntry : public Engine::Copyable<ShopEntry> {
public:
    void onAttach() override { runEveryFrame(); }
    void start() override {
        Loading::InitRes::exe();
        GameSim::Init::exe();
        // A new player's first story hides the HUD; an empty story replaces it at once.
        GameSim::NarrateExe::exe(GameSim::NarrateItems{}, {});
        GameSim::ConfigLoader::loadTable();
        GameSim::ConfigLoader::loadNode();
        GameSim::DefualtEnv::setup();
        if (beforeRecovery) beforeRecovery();
        GameSim::Recovery::exe();
        GameSim::InitRole::createBoss();
        GameSim::StoreGradeUpdater::update();
    }
    void onDestroy() override { GameSim::Uninit::exe(); }
};

std::string read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

void ShopTest::enter(const std::function<void()>& prepare) {
    beforeRecovery = prepare;
    Engine::Templates::registerComponent<ShopEntry>("ShopEntry");
    std::string scene = read(Engine::Files::shippedFolder() / "scenes/GameSim.xml");
    // First in the tree, so that the tables and the language are there before any text starts.
    scene = Engine::replaceAll(scene, "<EntryGame2/>", "");
    scene = Engine::replaceAll(scene, "<node name=\"World\">", "<node name=\"World\"><ShopEntry/>");
    scene = Engine::replaceAll(scene, "<node name=\"Bubble\"/>",
                               "<node name=\"Bubble\"/><include src=\"templates/Game2/Ui/Border\" name=\"Border\"/>");
    ship("scenes/ShopTest.xml", scene);
    start("ShopTest").wait(0.2);
}

void ShopTest::shot(const std::string& name) const {
    if (const char* folder = std::getenv("PLAY_SHOTS")) game->run(fmt::format("shot {}/{}.png", folder, name));
}

Engine::NodeRef ShopTest::until(const std::string& path) const {
    game->run("until " + path);
    return game->find(path);
}

void ShopTest::tap(const std::string& path) const { game->run("tap " + path); }
