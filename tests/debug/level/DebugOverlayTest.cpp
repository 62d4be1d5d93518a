/*
 * Starts the game with its debug switch off or on and finds the developer overlays by their toggle
 * node. The parameterized test visits the listed scenes with the switch off and expects neither an
 * overlay nor a subscribed exception handler. The other fixture turns the switch on in its
 * constructor, before the game starts, then taps the toggle and logs errors to read them back from
 * the page.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "Engine/ui/InputField.h"
#include "GameMt/view/level/ExceptionHandler.h"
#include "debug/level/UiDebug.h"
#include "support/GameTest.h"

using namespace Engine;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

constexpr const char* Level = "../level_test/win";

/// The paths of the developer overlays in the scene, inactive ones too: every overlay has its toggle "btnDebug".
std::vector<std::string> debugNodes() {
    std::vector<std::string> found;
    for (const NodeRef& root : Scenes::roots())
        root->walk(true, [&](const Node& node) {
            if (node.name == "btnDebug") found.push_back(node.parentPtr()->path());
        });
    return found;
}

/// All but the transition scene, which only ever stands for a frame between two others.
std::vector<std::string> shippedScenes() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("content/scenes"))
        if (entry.path().extension() == ".xml" && entry.path().stem() != "SceneChange")
            names.push_back(entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps the order of the tests stable.
    std::ranges::sort(names);
    return names;
}

class NoDebugNodeTest : public GameTest, public testing::WithParamInterface<std::string> {};

class DebugOverlayTest : public GameTest {
protected:
    DebugOverlayTest() { setup.game.debug = true; }

    // Goes through the current instance at each call, so it still reads the right page after a
    // scene is loaded again.
    static std::string page() { return GameMt::Ui::UiDebug::ins->page2.input->text(); }
};

} // namespace

TEST_P(NoDebugNodeTest, HasNoDebugNodeWithTheSwitchOff) {
    const std::string& scene = GetParam();
    start(scene, scene == "Game" ? Level : "");
    game->wait(3);
    EXPECT_THAT(debugNodes(), IsEmpty());
    EXPECT_FALSE(GameMt::ExceptionHandler::subscribed());
}

// The scenes are listed while tests are being registered, before a fixture exists, so the relative
// content path must already resolve. A scene's name becomes part of the test's name, where gtest
// takes letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryScene, NoDebugNodeTest, testing::ValuesIn(shippedScenes()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(DebugOverlayTest, TheLevelsOverlayTogglesItsTabAndItsErrorPageKeepsEveryLevelsErrors) {
    start({}, Level);
    EXPECT_THAT(debugNodes(), testing::ElementsAre("Canvas/Ui/GameDebug"));
    const NodeRef tab = Scenes::find("Canvas/Ui/GameDebug/Tab");
    EXPECT_FALSE(tab->isActive());
    game->wait(3);
    game->run("tap GameDebug/btnDebug");
    EXPECT_TRUE(tab->isActive());
    game->run("tap GameDebug/btnDebug");
    EXPECT_FALSE(tab->isActive());

    EXPECT_EQ(page(), "");
    // Of the three messages, only the error may reach the page.
    game->collectErrors([] {
        Log::warning("a warning");
        Log::info("a line");
        Log::error("first");
    });
    EXPECT_EQ(page(), "first\n\n\n");

    Scenes::load("Game");
    game->wait(3);
    EXPECT_EQ(page(), "") << "a new level's page starts empty";
    // The earlier error comes back with the next one: the page was empty after the load, yet now
    // shows "first" below "second".
    game->collectErrors([] { Log::error("second"); });
    EXPECT_EQ(page(), "second\n\n\nfirst\n\n") << "heard once, above the earlier level's";
}
