/*
 * Drives the game with script text on a small scene of its own and checks what the scene, the
 * saves, the printed output or the failure message show afterwards. The fixture's constructor
 * ships the scenes, `play` starts the driver and then hangs handlers on the loaded buttons, and
 * the tests feed scripts to `game->run`. Handlers report through the scene itself, `Prefs`, the
 * log, or the fixture's `heard` and `dragged`.
 */
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include "Engine/platform/App.h"
#include "Engine/platform/Files.h"
#include "Engine/platform/Prefs.h"
#include "Engine/render/Renderer.h"
#include "Engine/ui/Canvas.h"
#include "support/GameTest.h"

using namespace Engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// `Cover` sits on the same spot as `btnUnder` and comes after it with `hit="true"`, so it blocks
// taps there. The two `Dup` nodes make a short name ambiguous. `Pad` spans -150 to 150 across and
// -200 to 100 in height, so the drag from (-100, 0) to (50, -100) stays inside it.
constexpr std::string_view Scene = R"(<scene><canvas name="Canvas"><node name="Ui" stretch="0">
    <button name="btnAdd" size="200,100" pos="0,400"><text name="Label" text="Add"/></button>
    <text name="Count" text="0" size="300,60" pos="0,250"/>
    <button name="btnUnder" size="100" pos="-200,-300"/>
    <node name="Cover" size="300,200" pos="-200,-300" hit="true"/>
    <button name="btnHide" size="100" pos="200,-300"/>
    <node name="Panel" size="100" pos="200,-450"><text name="Title" text="面板"/></node>
    <button name="btnFail" size="100" pos="-300,550"/>
    <button name="btnOther" size="100" pos="300,550"/>
    <pointerArea name="Pad" size="300" pos="0,-50"/>
    <node name="A"><node name="Dup"/></node><node name="B"><node name="Dup"/></node>
    <inputField name="Field" size="300,80" pos="0,100"><text name="Text"/></inputField>
    <button name="btnMissing" size="100" pos="-300,-550"/>
    <button name="btnLucky" size="100" pos="300,-550"/>
  </node></canvas></scene>)";

/// The game's driver on a scene of its own, beside the shipped files.
class ScriptTest : public GameTest {
protected:
    ScriptTest() {
        ship("scenes/Test.xml", Scene);
        ship("scenes/Other.xml", "<scene><canvas name='Canvas'><text name='Hello' text='hi'/></canvas></scene>");
    }

    // Wiring comes after `start` because `wire` looks its nodes up in the running scene.
    Play::Driver& play() {
        Play::Driver& driver = start("Test");
        wire();
        return driver;
    }

    /// Gives the scene's buttons their work.
    void wire() {
        const auto count = Scenes::find("Canvas/Ui/Count")->get<Text>();
        // The label itself holds the count: each tap parses "0", writes "1" and saves 1, so the
        // scene and `Prefs` can be checked against each other.
        Scenes::find("Canvas/Ui/btnAdd")->onClick([count] {
            count->setText(std::to_string(parseInt(count->text()) + 1));
            Prefs::setInt("Count", parseInt(count->text()));
        });
        Scenes::find("Canvas/Ui/btnUnder")->onClick([this] { heard += "under"; });
        Scenes::find("Canvas/Ui/btnHide")->onClick([] {
            const NodeRef panel = Scenes::find("Canvas/Ui/Panel");
            // The panel outlives the tap by half a second, which gives `until` a panel to see and
            // `gone` something to wait for.
            after(panel, 0.5f, [panel] { panel->setActive(false); });
        });
        Scenes::find("Canvas/Ui/btnFail")->onClick([] { Log::error("the kitchen is on fire"); });
        Scenes::find("Canvas/Ui/btnOther")->onClick([] { Scenes::load("Other"); });
        // The offset is taken from the press and not from the previous event, so the last event
        // leaves the whole length of the drag.
        Scenes::find("Canvas/Ui/Pad")->get<PointerArea>()->onDrag.add([this](const PointerEvent& e) {
            dragged = e.position - e.pressPosition;
        });
        Scenes::find("Canvas/Ui/btnMissing")->onClick([] {
            Scenes::find("Canvas/Ui/Panel")->getOrAdd<Image>()->setSprite("Nope/Missing");
        });
        // Draws on a random number, the clock and the device id, so two runs save the same text
        // only if all three repeat.
        Scenes::find("Canvas/Ui/btnLucky")->onClick([] {
            Prefs::setString("Luck", fmt::format("{} {} {}", Random::global().range(0, 1'000'000),
                                                 DateTime::now().toString(), App::deviceId()));
        });
    }

    /// The message of the failure that `script` ends in, or empty when it runs through.
    std::string failureOf(std::string_view script) {
        try {
            game->run(script);
        } catch (const Play::Failure& failure) {
            return failure.what();
        }
        return {};
    }

    /// What the lines print.
    std::string printed(std::string_view script) {
        testing::internal::CaptureStdout();
        game->run(script);
        return testing::internal::GetCapturedStdout();
    }

    // Scripts name points in whole pixels, so a world position is rounded here.
    static std::string pixelOf(Vec2 world) {
        const Vec2 pixel = Screen::toPixel(world);
        return fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y);
    }

    std::string heard;
    Vec2 dragged{0};
};

} // namespace

// `btnAdd` is tapped by name, through its label and at its centre, hence a count of 3. `Kept`
// hangs under `Ui`, yet must survive the change of scene that destroys `Ui`.
TEST_F(ScriptTest, CommandsWorkThroughRealPointerEvents) {
    play();
    const NodeRef kept = Node::create("Kept", Scenes::find("Canvas/Ui"));
    Scenes::keep(kept);
    const NodeRef left = Scenes::find("Canvas/Ui");
    game->run(fmt::format(R"(
        tap btnAdd
        tap Ui/btnAdd/Label   # a label is tapped through its button
        tap {}
        expect Count 3
        tap Field
        type "枫叶 街"
        expect Canvas/Ui/Field "枫叶 街"
        drag {} {} 0.5
        tap btnHide
        until Panel
        gone Panel 1
        tap btnOther
        scene Other
        expect Hello hi
    )",
                          pixelOf({0, 400}), pixelOf({-100, 0}), pixelOf({50, -100})));
    // The panel test shows 100 units as 72 pixels. Rounding moves each end of the drag by up to
    // half a pixel, together one pixel or about 1.39 units, which 1.5 allows for.
    EXPECT_NEAR(dragged.x, 150, 1.5);
    EXPECT_NEAR(dragged.y, -100, 1.5);
    EXPECT_EQ(Prefs::getInt("Count"), 3);
    EXPECT_FALSE(left);
    EXPECT_EQ(Scenes::find("Kept"), kept);
}

// The cases share one driver, so none may disturb a later one: `Count` must still read "0" and no
// field may hold the focus. Blank lines and comments count towards the line number.
TEST_F(ScriptTest, AFailureNamesTheLineOfTheScript) {
    play();
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0.1\n\ntap Nope", "script:3: tap Nope: no \"Nope\" is visible"},
        {"tap btnUnder", "Canvas/Ui/btnUnder is covered by Canvas/Ui/Cover"},
        {"tap Dup", "it could be Canvas/Ui/A/Dup or Canvas/Ui/B/Dup"},
        {"expect Count 7", "it reads \"0\""},
        {"until Nope 0.2", "it did not appear"},
        {"gone Count 0.2", "it is still there"},
        {"# a comment\ntap btnFail", "script:2: tap btnFail: the game logged: the kitchen is on fire"},
        {"tap btnMissing", "the game logged: No sprite \"Nope/Missing\""},
        {"scene Elsewhere", "the scene is Test"},
        {"type x", "no field has the focus"},
        {"wait soon", "not a number"},
        {"tap \"btnAdd", "a quote is not closed"},
        {"tap 1 2 3", "wrong number of arguments"},
        {"fly away", "unknown command"},
    };
    for (const auto& [script, failure] : cases) EXPECT_THAT(failureOf(script), HasSubstr(failure)) << script;
    // The refused tap on `btnUnder` must not have reached its handler.
    EXPECT_EQ(heard, "");
}

TEST_F(ScriptTest, TheSameSeedAndScriptGiveTheSameSaves) {
    // Each run has a process of its own, as a restart would.
    const auto savesOf = [&](const std::string& run, uint64_t seed) {
        const pid_t child = fork();
        if (child == 0) {
            // Stays 1 until the whole run is through, so an exception caught below makes the child
            // report failure.
            int failed = 1;
            try {
                setup.seed = seed;
                // A folder for each run keeps one run from finding the saves of another.
                setup.game.dataFolder = (data / run).string();
                setup.game.scene = "Test";
                game = std::make_unique<Play::Driver>(setup);
                wire();
                game->run("tap btnLucky\nwait 1.5\ndrag 10 10 300 300\ntap btnAdd\ntap btnLucky");
                // `_exit` runs no destructors, so the driver is taken down here, before the parent
                // reads the saves.
                game.reset();
                failed = 0;
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
            }
            // Returning would carry the child on into the test, and its fixture would delete the
            // data folder that the parent still needs.
            _exit(failed);
        }
        // If `waitpid` fails, -1 stays and gives an exit status of 255, which fails the check.
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), 0) << run;
        return readData(run + "/settings.xml");
    };
    const std::string first = savesOf("a", 5);
    // A missing file reads as empty, and two empty texts would be equal, so the key is looked for
    // first.
    EXPECT_THAT(first, HasSubstr("\"Luck\""));
    EXPECT_EQ(savesOf("b", 5), first);
    EXPECT_NE(savesOf("c", 6), first);
}

TEST_F(ScriptTest, TextTreeAndStatsPrintWhatIsShown) {
    play();
    EXPECT_EQ(printed("text Panel"), "面板\n");
    const std::string tree = printed("tree Panel");
    // The panel is 100 wide around (200, -450) and y points up, so its top left corner is (150,
    // -400).
    const Vec2 corner = Screen::toPixel({150, -400});
    EXPECT_THAT(tree, HasSubstr(fmt::format("Panel [{:.0f},{:.0f} 72x72]", corner.x, corner.y)));
    EXPECT_THAT(tree, HasSubstr("  Title [")) << tree;
    EXPECT_THAT(tree, HasSubstr("\"面板\""));
    EXPECT_THAT(printed("scene"), "Test\n");

    // Five seconds outlast the wait of 0.5, so this one is still counted as a tween when the stats
    // are printed.
    after({}, 5, [] {});
    const std::string stats = printed("wait 0.5\nstats");
    for (const std::string& key : {fmt::format("\"frames\":{},", Time::frameCount()), std::string("\"frame_ms_p50\":"),
                                   std::string("\"draw_calls\":"), fmt::format("\"nodes\":{},", Node::liveCount()),
                                   std::string("\"tweens\":1,"), fmt::format("\"errors\":{}}}", Log::errorCount())})
        EXPECT_THAT(stats, HasSubstr(key));
}

TEST_F(ScriptTest, TheWallClockIsSteppedAndSkips) {
    setup.now = DateTime::of(2026, 3, 1, 12);
    // 12:00:00 plus one second of play and 3600 skipped gives 13:00:01.
    play().run("wait 1\nskip 3600");
    EXPECT_EQ(DateTime::now().toString(), "2026-03-01 13:00:01");
}

TEST_F(ScriptTest, ASecondRunGoesOnWhereTheFirstStopped) {
    play().run("wait 2");
    EXPECT_EQ(DateTime::now().toString(), "2026-01-05 09:00:02");
    // `start` builds the new driver before its assignment drops the old one, so the first must be
    // ended here to be gone in time.
    game.reset();
    play();
    EXPECT_EQ(DateTime::now().toString(), "2026-01-05 09:00:03");
}

TEST_F(ScriptTest, AShotDrawsTheFrame) {
    play().run("shot " + (data / "shots/a.png").string());
    EXPECT_TRUE(fs::file_size(data / "shots/a.png") > 0);
    // Nobody can create a folder under `/proc`, not even root, so this write fails on any account.
    EXPECT_THAT(failureOf("shot /proc/nowhere/a.png"), HasSubstr("Cannot write"));
}

TEST_F(ScriptTest, TheMonkeyTapsAndDragsWithoutBreakingAnything) {
    play();
    // These two log errors when tapped, which would end the run as a failure.
    for (const char* faulty : {"Canvas/Ui/btnFail", "Canvas/Ui/btnMissing"}) Scenes::find(faulty)->destroy();
    game->run("monkey 5");
    // Five seconds at 1/60 s a frame make 300 frames, so 250 leaves some slack.
    EXPECT_GT(Time::frameCount(), 250);
}
