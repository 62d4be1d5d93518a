/*
 * Drives changes of scene behind a curtain and judges them by what shows: the active scene's name,
 * the curtain's root and the sounds asked for. Each test starts in the Lobby, asks for a change or
 * works a curtain directly, then lets game time pass until the expected state stands. The curtain
 * behind UiGameLoading::ins() is shared, so the tests look at the very one that SceneChange::exe
 * closes.
 */
#include <gmock/gmock.h>

#include "Common/audio/Sound.h"
#include "Common/scene/Curtain.h"
#include "Common/scene/SceneChange.h"
#include "Common/scene/spare/Curtain1.h"
#include "Engine/anim/Animator.h"
#include "Engine/audio/Audio.h"
#include "support/GameTest.h"

using namespace Engine;
using GameMt::UiGameLoading;

class SceneChangeTest : public GameTest {
protected:
    /// The scenes that stood, one entry each time the active one changed, until `last` stands with the curtain gone.
    std::vector<std::string> runUntilOpenIn(const std::string& last) {
        // Seeded with the scene active at the call, so the result begins where the change started.
        std::vector<std::string> seen{Scenes::activeName()};
        const bool reached = game->waitUntil([&] {
            if (Scenes::activeName() != seen.back()) seen.push_back(Scenes::activeName());
            // Both halves are needed: the target's name alone would end the wait while the curtain
            // may still cover it.
            return Scenes::activeName() == last && !curtain().root->isActive();
        });
        // A wait that gives up fails here but still returns the scenes seen, so the caller's
        // comparison shows how far the change got.
        EXPECT_TRUE(reached) << "stopped in " << Scenes::activeName();
        return seen;
    }
    static GameMt::UiGameLoading2& curtain() { return UiGameLoading::ins().impl2; }
    // Counted by name among the root nodes, so a second curtain left by a repeated init or change
    // would give 2.
    static int curtains() { return static_cast<int>(std::ranges::count(Scenes::roots(), "GameLoading3", &Node::name)); }
};

TEST_F(SceneChangeTest, CurtainClosesLoadsTheTransitionOnceThenTheTargetAndOpens) {
    start("Lobby");
    std::vector<std::string> heard;
    Ox::Audio2::SourceRef last;
    Ox::Audio2::Sound& sound = Common::Sound::ins().sound;
    // The capture takes the previous handler before the assignment replaces it, so each key is
    // noted and the request then goes on as before.
    sound.Request = [&heard, request = sound.Request](const std::string& key) {
        heard.push_back(key);
        return request(key);
    };
    sound.OnUseAudioSource = [&last](const Ox::Audio2::SourceRef& source) { last = source; };
    Common::SceneChange::exe("Pantry");
    EXPECT_TRUE(curtain().root->isShown());
    EXPECT_EQ(curtain().sg->current(), "Close");
    EXPECT_EQ(Common::SceneChange::id, "Pantry");

    // A scene's release kills every tween; the curtain must close all the same.
    game->wait(0.1);
    killAllTweens();
    EXPECT_EQ(Scenes::activeName(), "Lobby");

    EXPECT_THAT(runUntilOpenIn("Pantry"), testing::ElementsAre("Lobby", "SceneChange", "Pantry"));
    // The close callback must be gone once the curtain has opened, or it could run again at a
    // later close.
    EXPECT_FALSE(curtain().onComplete);
    EXPECT_THAT(heard,
                testing::ElementsAre("Common/Audio/Sound/SceneChange/转场前", "Common/Audio/Sound/SceneChange/转场后"));
    // Each use overwrites `last`, so this is the volume of the source used most recently.
    EXPECT_FLOAT_EQ(last->volume, 0.3f);
}

TEST_F(SceneChangeTest, ASecondChangeWhileClosingRestartsTheCloseAndItsSceneWins) {
    start("Lobby");
    Common::SceneChange::exe("Pantry");
    // Short enough that the curtain is still closing: Pantry must not appear in the list below,
    // since the second call replaces the target before the first is loaded.
    game->wait(0.2);
    Common::SceneChange::exe("Kit");
    EXPECT_THAT(runUntilOpenIn("Kit"), testing::ElementsAre("Lobby", "SceneChange", "Kit"));
}

TEST_F(SceneChangeTest, OneCurtainServesEveryChangeAndTakesThePointerWhileItShows) {
    start("Lobby");
    UiGameLoading::ins().init();
    UiGameLoading::ins().init();
    EXPECT_EQ(curtains(), 1);
    EXPECT_FALSE(curtain().root->isActive());

    Common::SceneChange::exe("Pantry");
    // The Lobby is still active right after exe, so its button can be found; it is the curtain
    // that keeps the tap from it.
    const NodeRef door = Scenes::find("Canvas/Card/btnGo");
    EXPECT_FALSE(game->canTap(door));
    runUntilOpenIn("Pantry");
    EXPECT_TRUE(game->canTap(Scenes::find("Canvas/Card/btnBack")));

    Common::SceneChange::exe("Lobby");
    runUntilOpenIn("Lobby");
    EXPECT_EQ(curtains(), 1);
}

TEST_F(SceneChangeTest, TheCurtainAlsoClosesAndOpensWithoutAChangeOfScene) {
    start("Lobby");
    UiGameLoading& loading = UiGameLoading::ins();
    loading.init();
    std::vector<std::string> calls;
    loading.show([&] { calls.push_back("closed in " + Scenes::activeName()); });
    game->waitUntil([&] { return !calls.empty(); });
    EXPECT_TRUE(curtain().root->isShown());

    loading.hide([&] { calls.push_back("opened"); });
    game->waitUntil([&] { return calls.size() == 2; });
    // Time for a late or repeated callback to show up before the list is compared.
    game->wait(0.5);
    EXPECT_THAT(calls, testing::ElementsAre("closed in Lobby", "opened"));
    EXPECT_FALSE(curtain().root->isActive());
    EXPECT_EQ(Scenes::activeName(), "Lobby");
}

TEST_F(SceneChangeTest, TheTransitionForgetsSoundsThatNothingHoldsAnyMore) {
    start("Lobby");
    // Held weakly so that the test does not keep the clip alive itself; that it has not expired
    // two lines down shows that something else still holds it.
    std::weak_ptr<AudioClip> dropped = AudioClip::get("Game2/Audio/Sound/就餐流程_客户付款");
    const AudioClipRef held = AudioClip::get("Common/Audio/Sound/btn_click");
    EXPECT_FALSE(dropped.expired());

    Common::SceneChange::exe("Pantry");
    runUntilOpenIn("Pantry");
    EXPECT_TRUE(dropped.expired());
    // The same pointer comes back, so the held clip was kept and not loaded afresh.
    EXPECT_EQ(AudioClip::get("Common/Audio/Sound/btn_click"), held);
}

TEST_F(SceneChangeTest, TheOlderCurtainFadesOnTheScenesCanvasAndStaysUpAfterwards) {
    start("Lobby");
    GameMt::UiGameLoading1 fade;
    fade.init();
    EXPECT_EQ(fade.root->parent(), Scenes::find("Canvas"));
    EXPECT_FALSE(fade.root->isActive());

    std::vector<std::string> calls;
    fade.show([&] { calls.push_back("shown"); });
    EXPECT_TRUE(fade.root->isShown());
    EXPECT_EQ(fade.animator->current(), "Show");
    // The callback falls between 0.5 and 0.6 seconds after show: not yet called here, called once
    // after the next wait.
    game->wait(0.5);
    EXPECT_THAT(calls, testing::IsEmpty());
    game->wait(0.1);
    EXPECT_THAT(calls, testing::ElementsAre("shown"));

    fade.hide([&] { calls.push_back("hidden"); });
    EXPECT_EQ(fade.animator->current(), "Hide");
    game->wait(0.6);
    EXPECT_THAT(calls, testing::ElementsAre("shown", "hidden"));
    // Unlike the shared curtain, this one leaves its root shown after hiding.
    EXPECT_TRUE(fade.root->isShown());
}
