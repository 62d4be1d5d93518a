// What the merge board is heard to do, move by move, played by pointer events on the tests' small tables.
#include <gmock/gmock.h>

#include <functional>

#include "Common/account/Account.h"
#include "Common/audio/Sound.h"
#include "Engine/core/Time.h"
#include "GameMerge/MergeUiTest.h"
#include "GameMerge/emit/Emit.h"
#include "GameMerge/save/MapPersist.h"
#include "GameMerge/save/Player.h"
#include "GameMerge/touch/SpiderWeb.h"
#include "GameMerge/ui/Sound.h"
#include "GameMerge/ui/UiMain.h"
#include "GameSim/ui/HeldAd.h"
#include "Ox/audio/Audio2.h"
#include "support/HeardClips.h"

using namespace GameMerge;
using testing::ElementsAreArray;

namespace {

// Clips are told apart by path alone: the expectations below compare these strings with the ones
// HeardClips collected, so a clip that moves to another path has to be changed here too.
constexpr const char* PickUp = "GameMerge/Audio/Sound/pick_up";
constexpr const char* PutDown = "GameMerge/Audio/Sound/put_down";
constexpr const char* Merge = "GameMerge/Audio/Sound/合成";
constexpr const char* Refuse = "Game/audio/sound/swap_denied";
constexpr const char* EmitClip = "GameMerge/Audio/Sound/发射器发射";
constexpr const char* NoEnergy = "GameMerge/Audio/Sound/no_energy";
constexpr const char* Ready = "Game/audio/sound/entity/Obstacle/oven_ding";
constexpr const char* BasketGone = "GameMerge/Audio/Sound/basket_gone";
constexpr const char* WebClear = "GameMerge/Audio/Sound/web_clear";
constexpr const char* GoalMet = "GameMerge/Audio/Sound/满足研发条件";
/// What a goal or a video pays is heard as a reward is in the restaurant.
constexpr const char* Reward = "Game2/Audio/Sound/获得奖励";

class MergeSoundTest : public MergeUiTest {
protected:
    // Leaves a webbed 202_002 at (1,1), selects it with one tap so that the detail panel's unlock
    // button applies to it, and only then sets the gems and presses the button. That selecting tap
    // is why both unlock cases expect PickUp first. With 60 gems the web clears, with 10 the press
    // is refused.
    void unlockWith(int gems) {
        SpiderWeb::add(put("202_002", 1, 1));
        tapCell({1, 1});
        Common::Account::ins().money3 = gems;
        game->tap(UiMain::ins().entityDetail.btnUnlock->node());
        game->wait(0.5);
    }
};

} // namespace

// Runs one table of moves, each on a board emptied for it. The matcher wants the exact sequence,
// so a clip too many, one missing or two in the wrong order fails the case, and the trace names
// which one.
TEST_F(MergeSoundTest, EveryMoveOnTheBoardIsHeardForWhatItDid) {
    struct Case {
        const char* what;
        // Runs before the recorder exists, so whatever sounds while the board is being set up does
        // not count towards the expected clips.
        std::function<void()> arrange;
        std::function<void()> act;
        std::vector<std::string> heard;
    };
    const auto none = [] {};
    const std::vector<Case> cases{
        {"a drop into an empty cell",
         [] { put("201_001", 0, 0); },
         [this] {
             dragCell({0, 0}, {3, 3});
         },
         {PickUp, PutDown}},
        {"a drop back onto its own cell",
         [] { put("201_001", 0, 0); },
         [this] {
             // A shift of (30, 20) from the centre ends inside the same cell, yet it is long
             // enough to count as a drag, so the item is both lifted and set down.
             game->drag(center({0, 0}), center({0, 0}) + Engine::Vec2(30, 20)), game->wait(0.5);
         },
         {PickUp, PutDown}},
        {"a push that trades places",
         [] { put("201_001", 0, 0), put("202_001", 1, 0), fillBoard(); },
         [this] {
             // With the board filled there is no empty cell to push the other item into, so the
             // two change places. It must still sound like a plain drop.
             dragCell({0, 0}, {1, 0});
         },
         {PickUp, PutDown}},
        {"a merge",
         [] { put("202_001", 0, 0), put("202_001", 1, 0); },
         [this] {
             dragCell({0, 0}, {1, 0});
         },
         {PickUp, Merge}},
        {"a pair of the line's top",
         [] { put("202_002", 0, 0), put("202_002", 1, 0); },
         [this] {
             // 202_002 has no next level, so two equal items are refused here where two 202_001
             // merge.
             dragCell({0, 0}, {1, 0});
         },
         {PickUp, Refuse}},
        {"a drop onto a webbed item of another line",
         [] { put("201_001", 0, 0), SpiderWeb::add(put("202_001", 1, 0)); },
         [this] {
             dragCell({0, 0}, {1, 0});
         },
         {PickUp, Refuse}},
        {"a tap that picks out an item",
         [] { put("201_001", 0, 0); },
         [this] {
             tapCell({0, 0});
         },
         {PickUp}},
        {"a second tap on a plain item",
         [] { put("201_001", 0, 0); },
         [this] {
             // The second tap finds nothing to produce and is heard as one more selection.
             tapTwice({0, 0});
         },
         {PickUp, PickUp}},
        {"an emitter worked",
         [] { put("004_001", 3, 3); },
         [this] {
             tapTwice({3, 3});
         },
         {PickUp, EmitClip}},
        {"an emitter with no room left",
         [] { put("004_001", 3, 3), fillBoard(); },
         [this] {
             tapTwice({3, 3});
         },
         {PickUp, Refuse}},
        {"an emitter resting after its last charge",
         [] { put("001_001", 3, 3); },
         [this] {
             // Four taps in all: the first selects, the second and third use up the two charges,
             // and the fourth finds the emitter resting. That gives PickUp, EmitClip, EmitClip,
             // Refuse.
             tapTwice({3, 3}), tapCell({3, 3}), tapCell({3, 3});
         },
         {PickUp, EmitClip, EmitClip, Refuse}},
        {"an emitter's rest running out while the board is open",
         [this] {
             put("001_001", 3, 3);
             // Both charges are spent directly rather than by taps, which starts the rest without
             // selecting the emitter.
             Emit::exe(at(3, 3)), Emit::exe(at(3, 3));
             // Most of the rest passes while the board is closed, the end of it while it is open.
             MapPersist::save();
             // The spent emitter is saved before leaving, and enter() is used instead of
             // enterEmpty() so that the same board comes back. After the 590 seconds skipped here,
             // the 11 waited in the act step carry the clock past the end of the rest, with the
             // recorder already listening.
             leave();
             Engine::Time::skip(590);
             enter();
         },
         [this] { game->wait(11); },
         {Ready}},
        {"a basket's last charge",
         [] { put("002_001", 3, 3); },
         [this] {
             // The basket holds two charges and is used up by the second, so its going is heard
             // right after the last emission and in addition to it.
             tapTwice({3, 3}), tapCell({3, 3});
         },
         {PickUp, EmitClip, EmitClip, BasketGone}},
        {"a web paid away", none, [this] { unlockWith(60); }, {PickUp, WebClear}},
        {"a web without the gems for it", none, [this] { unlockWith(10); }, {PickUp, Refuse}},
        // Last, since the energy it spends is the player's, kept from one visit to the next.
        {"an emitter tapped with no energy",
         [] { put("004_001", 3, 3), Player::ins().muscle.current = 0; },
         [this] {
             tapTwice({3, 3});
         },
         {PickUp, NoEnergy}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterEmpty();
        c.arrange();
        // Must come after the arrange step and before the act step, since only clips requested
        // during its lifetime are to be compared.
        HeardClips heard(Sound::sound());
        c.act();
        EXPECT_THAT(heard.clips, ElementsAreArray(c.heard));
        leave();
    }
}

TEST_F(MergeSoundTest, AGoalIsHeardWhenItIsMetAndAgainWhenItsItemsArrive) {
    enterEmpty();
    HeardClips heard(Sound::sound());
    // Three 202_001 and one 201_003 cover the goal that asks for two of the first and one of the
    // second, so a surplus does no harm. The other goal wants a 201_002, which is not on the
    // board, so GoalMet is heard once and not twice.
    for (int x = 0; x < 3; ++x) put("202_001", x, 1);
    put("201_003", 5, 5);
    UiMain::ins().goal.refreshCount();
    EXPECT_THAT(heard.clips, ElementsAreArray({GoalMet}));

    // Forgets the GoalMet clip, so that the checks below see only what handing in the items
    // causes.
    heard.clips.clear();
    game->frame();
    game->tap(UiMain::ins().goal.goalItems.back()->btnComplete->node());
    EXPECT_TRUE(heard.clips.empty()) << "not before the items are there";
    game->wait(1.5);
    EXPECT_THAT(heard.clips, ElementsAreArray({Reward}));
}

TEST_F(MergeSoundTest, AVideosEnergyIsHeardFlyingInOnlyOnceItIsWatched) {
    Engine::Action watched;
    enterEmpty();
    // Keeps the callback that would run at the end of the video in watched, so the test decides
    // when the video counts as seen. Until watched() is called the clip list has to stay empty,
    // although the button has been pressed.
    HeldAd::install(watched);
    Player::ins().muscle.current = 0;
    HeardClips heard(Sound::sound());
    game->tap(game->find("Top/Muscle/ClickRegion"));
    game->tap(game->find("MuscleAdd/Item/btn"));
    EXPECT_TRUE(heard.clips.empty());
    ASSERT_TRUE(watched);
    watched();
    // The reward is heard as the energy lands, so the flights need time to finish before the list
    // is read.
    game->wait(3);
    EXPECT_THAT(heard.clips, ElementsAreArray({Reward}));
}

/// The merge player alone, on clips of the test's own, so that each source can be read back as it plays.
using MergePlayerTest = EngineTest;

TEST_F(MergePlayerTest, AHigherMergePopsHigherUpToACeiling) {
    // Each clip is 4410 samples at 44100 Hz, a tenth of a second made in memory, so every request
    // yields a source to inspect without an audio file being read.
    Sound::sound().Request = [](const std::string& path) -> Engine::AudioClipRef {
        return Engine::AudioClip::fromSamples(path, std::vector<float>(4410, 0.1f), 1, 44100);
    };
    // The pitch rises by 0.06 for each grade above 2 and stops at 1.3. Grade 5 gives 1 + 3 * 0.06
    // = 1.18 and grade 7 gives 1.3, while grade 12 would reach 1.6 and is held at the ceiling.
    const std::pair<int, float> cases[] = {{2, 1.0f}, {3, 1.06f}, {5, 1.18f}, {7, 1.3f}, {12, 1.3f}};
    for (const auto& [grade, pitch] : cases) Sound::merge(grade);
    std::vector<float> pitches;
    // No frame runs between playing and reading, so the sources are still children of the root in
    // the order they were started, and position i belongs to case i.
    for (const Engine::NodeRef& item : Ox::Audio2::ManagerNode::RootSound->children())
        pitches.push_back(item->get<Engine::AudioSource>()->pitch);
    ASSERT_EQ(pitches.size(), std::size(cases));
    for (size_t i = 0; i < pitches.size(); ++i) EXPECT_FLOAT_EQ(pitches[i], cases[i].second) << cases[i].first;
    // The player is shared between tests, so the usual way of finding clips is put back.
    Sound::sound().Request = Common::clipAt;
}

TEST_F(MergePlayerTest, LiftingAndSettingDownSitUnderAMerge) {
    Sound::sound().Request = [](const std::string& path) -> Engine::AudioClipRef {
        return Engine::AudioClip::fromSamples(path, std::vector<float>(4410, 0.1f), 1, 44100);
    };
    // The order matters below: volumes[0] is the merge, volumes[1] the lifting and volumes[2] the
    // setting down. Only their relation is checked, which leaves the exact levels free to be
    // tuned.
    Sound::merge(2), Sound::pickUp(), Sound::putDown();
    std::vector<float> volumes;
    for (const Engine::NodeRef& item : Ox::Audio2::ManagerNode::RootSound->children())
        volumes.push_back(item->get<Engine::AudioSource>()->volume);
    ASSERT_EQ(volumes.size(), 3u);
    EXPECT_LT(volumes[1], volumes[0]);
    EXPECT_LT(volumes[2], volumes[0]);
    Sound::sound().Request = Common::clipAt;
}
