/*
 * Drives the Home scene through simulated taps and drags and checks the camera, the section shown,
 * the popup and the sounds. Progress, the last visit and the last result live in static objects
 * that outlast a scene load, so a test writes them first and then shows a section or reloads the
 * scene to see what the map makes of them. Each test calls enter() before it touches nodes or the
 * camera. Camera positions are lengths along the section's path, and a level's stop is the length
 * at its nearest path point less currentLevelDistance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "Common/account/Account.h"
#include "Common/audio/Sound.h"
#include "Common/ui/UiMuscle.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Scenes.h"
#include "GameMt/rules/Param.h"
#include "Home/path/PathMove.h"
#include "Home/result/GameRetHandle.h"
#include "Home/section/LevelNode.h"
#include "Home/section/Section.h"
#include "Home/ui/UiMain.h"
#include "Home/ui/UiTouch.h"
#include "support/GameTest.h"
#include "support/HeardClips.h"

using namespace Engine;
using namespace Home;
using ::testing::HasSubstr;

namespace {

/// The world map as shipped, whichever sections its table holds.
class WorldMapTest : public GameTest {
protected:
    void enter() {
        start("Home");
        game->wait(1);
    }

    static const std::vector<SectionData>& sections() { return SectionDataMgr::ins().data; }
    // The number of the current level: lower ones are passed, higher ones locked. It is a
    // reference into the account, so assigning to it changes the player's progress at once, but
    // nodes already on show are not rebuilt by that.
    static int& progress() { return Common::Account::ins().progress.linear1.idx; }
    // Finds levels of the section on show only. Any other index throws with its number, which ends
    // the test with a clear message instead of a null access.
    static LevelNode& node(int idx) {
        LevelNode* found = LevelNodeMgr::ins().find(idx);
        if (!found) throw std::runtime_error("level " + std::to_string(idx) + " is not in the section shown");
        return *found;
    }
    static NodeRef hitOf(int idx) { return node(idx).presentaion.root->find("Hit"); }
    static Vec3 placeOf(int idx) { return node(idx).presentaion.root->worldPosition(); }

    /// The section shown anew with the progress at `p`, and the camera at the node of level `at`.
    void show(size_t section, int p, int at) {
        progress() = p;
        SectionInit::setCurrent(sections().at(section));
        PathMoveCtrl::positionLookNearest(placeOf(at));
        game->wait(0.1);
    }
    // The node is brought into view first and given a moment, since a tap lands at the place on
    // screen where the node is seen. Besides opening the popup, a tap on an unlocked level records
    // the visit in WorldEnv, which returnFrom relies on.
    void tapLevel(int idx) {
        PathMoveCtrl::positionLookNearest(placeOf(idx));
        game->wait(0.1);
        game->tap(hitOf(idx));
        game->wait(0.5);
    }
    // The portal must already be in view: "1" stands by the start of the path and "2" by its end,
    // so callers move the camera there first.
    void tapPortal(const char* which) {
        const NodeRef portal = SectionMgr::ins().current->presentaion.root->find(std::string("Transfer/") + which);
        game->tap(portal->firstBelow<Collider>()->node());
        game->wait(0.3);
    }
    static bool popupShown() { return UiMain::ins().popup.enterLevel->root->isShown(); }
    static void closePopup() { UiMain::ins().popup.enterLevel->popup.Close(); }

    /// Back on the map from a level entered from node `idx`, as the level leaves it.
    void returnFrom(int idx, GameMt::GameRetType ret, int stars = 0) {
        GameMt::GameRet::ins().ret = ret;
        GameMt::GameRet::ins().star = stars;
        if (ret == GameMt::GameRetType::Win && idx == progress()) ++progress();
        Scenes::load("Home");
        game->wait(1);
    }
};

} // namespace

TEST_F(WorldMapTest, ANewPlayerStartsAtTheFirstLevelAndEveryNodeShowsItsState) {
    enter();
    // The fixture and several tests index sections()[1] unchecked, so a table with one section
    // must stop here.
    ASSERT_GE(sections().size(), 2u) << "the portals need a section to lead to";
    const SectionData& first = sections()[0];
    EXPECT_EQ(SectionInit::current->id, first.id);
    EXPECT_FALSE(SectionMgr::ins().current->presentaion.transfer1->isActive());
    // For a new player the camera rests at the stop of level 1.
    EXPECT_NEAR(PathMoveCtrl::len, PathMoveCtrl::getNearest(placeOf(1)) - PathMoveCtrl::currentLevelDistance, 1e-3);

    const SectionData& second = sections()[1];
    // Stored before show() so that the nodes are built with it. With the progress at range1 + 1
    // the section has one passed node, one current and, for the rest, locked ones, so all three
    // looks are covered.
    Common::Account::ins().progress.linear1.passResults[second.range1] = {2};
    show(1, second.range1 + 1, second.range1);
    EXPECT_TRUE(SectionMgr::ins().current->presentaion.transfer1->isActive());
    // The indicator is optional in a section's scene; where there is one, the way back must not be
    // marked.
    if (const NodeRef indicator = SectionMgr::ins().current->presentaion.transfer1->tryFind("Indicator")) {
        EXPECT_FALSE(indicator->isActive());
    }
    for (const LevelNode& level : LevelNodeMgr::ins().data) {
        SCOPED_TRACE(level.idx);
        const LevelNodePresentaion& look = level.presentaion;
        EXPECT_EQ(look.before->isActive(), level.idx < progress());
        EXPECT_EQ(look.current->isActive(), level.idx == progress());
        EXPECT_EQ(look.after->isActive(), level.idx > progress());
        // One label is padded to three digits and the other is not: level 7 reads "007" and "7".
        EXPECT_EQ(look.id->firstBelow<Text>()->text(), fmt::format("{:03d}", level.idx));
        EXPECT_EQ(look.id2->firstBelow<Text>()->text(), std::to_string(level.idx));
    }
    const std::vector<NodeRef>& stars = node(second.range1).presentaion.stars;
    // With fewer than two star nodes the loop could pass without showing both earned stars lit.
    ASSERT_GE(stars.size(), 2u);
    for (size_t i = 0; i < stars.size(); ++i) EXPECT_EQ(stars[i]->isActive(), i < 2) << "star " << i;
}

TEST_F(WorldMapTest, AnUnlockedNodeOpensItsLevelAndALockedOneNothing) {
    enter();
    // Progress 2 gives one node of each kind: level 1 is a replay, level 2 the current one and
    // level 3 locked.
    show(0, 2, 1);
    tapLevel(3);
    EXPECT_FALSE(popupShown());

    tapLevel(1);
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(GameMt::Param::ins().id, "001");
    EXPECT_FALSE(GameMt::Param::ins().isAward) << "a replay pays no award";
    EXPECT_EQ(GameMt::Param::ins().sceneId, "Home");
    game->run("expect EnterLevel/Title 001");
    closePopup();
    // The popup has to be out of the way before the next tap, or it would take the tap meant for
    // the node.
    game->wait(0.5);

    tapLevel(2);
    ASSERT_TRUE(popupShown());
    game->run("expect EnterLevel/Title 002");
    EXPECT_TRUE(GameMt::Param::ins().isAward);
    // The visit is recorded as level, section and camera length. Returning from the level restores
    // the map from these three.
    EXPECT_EQ(WorldEnv::levelIdx, 2);
    EXPECT_EQ(WorldEnv::sectionId, sections()[0].id);
    EXPECT_EQ(WorldEnv::pathLoc, PathMoveCtrl::len);
}

TEST_F(WorldMapTest, ADragRidesThePathStopsWithTheFingerAndIsATapOnlyWhenItStaysClose) {
    enter();
    show(0, 1, 1);
    const float before = PathMoveCtrl::len;
    // Frames is a float, so Frames / 60 is 0.3 seconds; with integers it would be 0.
    constexpr float Units = 400, Frames = 18;
    game->drag({0, Units / 2}, {0, -Units / 2}, Frames / 60);
    const float dragged = PathMoveCtrl::len;
    // The drag begins one move into the press, and rides from there.
    EXPECT_NEAR(dragged - before, (Units - Units / Frames) * UiTouch::LenPerUnit, 0.1);
    game->wait(1);
    EXPECT_EQ(PathMoveCtrl::len, dragged) << "the camera stops where the finger left it";

    // Dragged up far beyond the start, the camera never leaves the path.
    for (int i = 0; i < 4; ++i) game->drag({0, -500}, {0, 500}, 0.1);
    game->wait(1);
    // Not compared with 0 exactly: a position below the start is refused rather than clamped, so
    // the camera may stop a little way short of it.
    EXPECT_GE(PathMoveCtrl::len, 0);
    EXPECT_LT(PathMoveCtrl::len, dragged);

    // A press that wanders no further than 100 units is still a tap on the node under its release.
    for (const auto& [wander, opens] : std::vector<std::pair<float, bool>>{{100, true}, {140, false}}) {
        SCOPED_TRACE(wander);
        PathMoveCtrl::positionLookNearest(placeOf(1));
        game->wait(0.1);
        // Read only after the camera has settled, since the place on screen moves with it. Both
        // rounds release exactly on the node, so the distance of the press alone decides: 100
        // units still open the level, 140 do not.
        const Vec2 seen = *Play::Driver::shownAt(hitOf(1));
        game->drag(seen + Vec2(wander, 0), seen, 0.2);
        game->wait(0.5);
        EXPECT_EQ(popupShown(), opens);
        closePopup();
        game->wait(0.5);
    }
}

TEST_F(WorldMapTest, TheForwardPortalWaitsForTheSectionAndTheLastLeadsNowhere) {
    enter();
    const SectionData first = sections()[0], second = sections()[1];
    // The forward portal stands at the far end of the path and is in reach only from there.
    PathMoveCtrl::position(PathMoveCtrl::maxLen());
    game->wait(0.1);
    tapPortal("2");
    game->run("expect Dialog/Text 请完成本地图的所有关卡哦！");
    EXPECT_EQ(SectionInit::current->id, first.id);
    // The refusal has to be closed and gone, as the second tap on the portal would otherwise hit
    // the dialog.
    game->run("tap Dialog/btnOK\ngone Dialog");

    // The section counts as done once the progress is past its last level; with levels 1 to 10
    // that is 11.
    progress() = first.range2 + 1;
    tapPortal("2");
    game->wait(3);
    EXPECT_EQ(SectionInit::current->id, second.id);
    EXPECT_EQ(LevelNodeMgr::ins().data.front().idx, second.range1);

    // Back to the first section, the camera at its last level.
    PathMoveCtrl::position(0);
    game->wait(0.1);
    tapPortal("1");
    game->wait(3);
    EXPECT_EQ(SectionInit::current->id, first.id);
    // Coming back lands at the end of the section, next to the portal just used, and not at its
    // first level.
    EXPECT_NEAR(PathMoveCtrl::len, PathMoveCtrl::getNearest(placeOf(first.range2)) - PathMoveCtrl::currentLevelDistance,
                1e-3);

    // All levels are passed, so a refusal here can't come from unfinished ones: there is simply no
    // further section, and the text differs from the first.
    progress() = sections().back().range2 + 1;
    SectionInit::setCurrent(sections().back());
    PathMoveCtrl::position(PathMoveCtrl::maxLen());
    game->wait(0.1);
    tapPortal("2");
    game->run("expect Dialog/Text 更多游戏内容");
    EXPECT_EQ(SectionInit::current->id, sections().back().id);
}

TEST_F(WorldMapTest, BackFromALevelTheMapShowsItsResultWhereThePlayerLeftIt) {
    enter();
    show(0, 3, 2);
    auto& stars = Common::Account::ins().progress.linear1.passResults;
    // The earlier best is 3 stars, so the win with 2 below must not overwrite it.
    stars[2] = {3};
    tapLevel(2);
    // Taken after the tap, because tapLevel moves the camera, and this is the length the visit
    // recorded.
    const float left = PathMoveCtrl::len;

    // A replay won with fewer stars keeps the better result; the camera is where it was.
    returnFrom(2, GameMt::GameRetType::Win, 2);
    EXPECT_EQ(progress(), 3);
    EXPECT_EQ(stars[2].star, 3);
    game->wait(2);
    // Compared exactly and after two seconds, so a glide that starts late would be noticed too.
    EXPECT_EQ(PathMoveCtrl::len, left);
    EXPECT_FALSE(popupShown()) << "only the current level's win leads on";

    // Lost: the same place, and no stamina taken by the map.
    tapLevel(3);
    const float atThree = PathMoveCtrl::len;
    // Read once the popup is open, so the comparison covers just the way back and not the start of
    // a level.
    const int stamina = Common::Account::ins().muscle.current;
    returnFrom(3, GameMt::GameRetType::Lose);
    EXPECT_EQ(SectionInit::current->id, sections()[0].id);
    EXPECT_EQ(PathMoveCtrl::len, atThree);
    EXPECT_EQ(Common::Account::ins().muscle.current, stamina);

    // Won the current level: passed with its stars, the next one current, the camera glides there and offers it.
    tapLevel(3);
    returnFrom(3, GameMt::GameRetType::Win, 2);
    EXPECT_EQ(stars[3].star, 2);
    // Read from the file and not from memory: level 3 is the key and its 2 stars the value.
    EXPECT_THAT(readData("user/account.xml"), HasSubstr(R"(<Item k="3" v="2" />)")) << "the stars outlive a restart";
    EXPECT_TRUE(node(3).presentaion.before->isActive());
    EXPECT_TRUE(node(4).presentaion.current->isActive());
    // Time for the glide from level 3 to level 4, at whose end the popup opens by itself.
    game->wait(2);
    EXPECT_NEAR(PathMoveCtrl::len, PathMoveCtrl::getNearest(placeOf(4)) - PathMoveCtrl::currentLevelDistance, 1e-3);
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(GameMt::Param::ins().id, "004");
}

TEST_F(WorldMapTest, AVisitThatCannotBeRestoredShowsTheSectionOfTheProgress) {
    enter();
    const SectionData& second = sections()[1];
    // The progress lies in the second section and the losses below leave it there, so each round
    // expects the same place.
    progress() = second.range1;
    for (const auto& [section, level] : std::vector<std::pair<std::string, int>>{
             {"", 1}, {"Home/NoSuchSection", 1}, {sections()[0].id, second.range1 + 3}}) {
        SCOPED_TRACE(section);
        // Written by hand in place of a tap, since no tap could leave such a visit behind.
        WorldEnv::sectionId = section;
        WorldEnv::levelIdx = level;
        returnFrom(level, GameMt::GameRetType::Lose);
        EXPECT_EQ(SectionInit::current->id, second.id);
        EXPECT_NEAR(PathMoveCtrl::len,
                    PathMoveCtrl::getNearest(placeOf(second.range1)) - PathMoveCtrl::currentLevelDistance, 1e-3);
    }
}

TEST_F(WorldMapTest, EveryLevelNodeCanBeBroughtIntoViewAndTapped) {
    enter();
    int levels = 0;
    for (size_t i = 0; i < sections().size(); ++i) {
        const SectionData& section = sections()[i];
        SCOPED_TRACE(section.id);
        SectionInit::setCurrent(section);
        game->wait(0.1);
        ASSERT_EQ(static_cast<int>(LevelNodeMgr::ins().data.size()), section.levelNodeCount);
        for (const LevelNode& level : LevelNodeMgr::ins().data) {
            SCOPED_TRACE(level.idx);
            const float stop = PathMoveCtrl::getNearest(placeOf(level.idx)) - PathMoveCtrl::currentLevelDistance;
            // Both bounds are asserted because position() ignores a length off the path without a
            // word; the camera would stay at the previous level and the check would be about the
            // wrong view.
            ASSERT_GE(stop, 0);
            ASSERT_LE(stop, PathMoveCtrl::maxLen());
            PathMoveCtrl::position(stop);
            game->wait(1.0 / 60);
            // Asks whether a tap would reach the node without making one, so no popup opens over
            // the next.
            EXPECT_TRUE(game->canTap(hitOf(level.idx)));
            ++levels;
        }
    }
    // Levels are numbered from 1 without gaps across the sections, so the last range2 equals their
    // total: sections of 10 and 8 levels end at 18.
    EXPECT_EQ(levels, sections().back().range2);
}

TEST_F(WorldMapTest, WinningTheLastLevelOfASectionIsHeardOpeningTheWayOn) {
    const HeardClips heard(Common::Sound::ins().sound);
    const auto opened = [&] { return heard.times("audio/sound/WordMap/section_unlock"); };
    enter();
    const int last = sections().at(0).range2;
    // The last level but one is the counter-example: its win must stay silent. The count runs over
    // both rounds, so it has to be 0 after the first and 1 after the second.
    for (const int won : {last - 1, last}) {
        show(0, won, won);
        // A win of the current level offers the next one, so the second round may begin with that
        // popup still open.
        if (popupShown()) closePopup();
        game->wait(0.5);
        // The tap is there to record the visit that returnFrom comes back from; the popup itself
        // is not used.
        tapLevel(won);
        closePopup();
        returnFrom(won, GameMt::GameRetType::Win, 1);
        game->wait(3);
        // A dialogue that the win brings on holds the rest back until it is tapped through.
        for (int tap = 0; tap < 30 && game->tryFind("Dialogue"); ++tap) {
            game->tap(game->find("Dialogue"));
            game->wait(0.5);
        }
        game->wait(2);
        EXPECT_EQ(opened(), won == last ? 1 : 0) << "level " << won;
    }
    Common::Sound::ins().sound.Request = Common::clipAt;
}

TEST_F(WorldMapTest, EachTapIsHeardForWhatItFinds) {
    constexpr const char* Open = "audio/sound/WordMap/关卡点-点击";
    constexpr const char* Locked = "audio/sound/WordMap/level_locked";
    constexpr const char* Portal = "audio/sound/WordMap/点击传送门";
    constexpr const char* NoStamina = "GameMerge/Audio/Sound/no_energy";
    enter();
    show(0, 2, 1);
    HeardClips heard(Common::Sound::ins().sound);
    // The shared clicks and the curtain are heard alike whatever was tapped.
    const auto ownClips = [&] {
        std::vector<std::string> clips;
        for (const std::string& clip : heard.clips)
            if (!clip.starts_with("Common/")) clips.push_back(clip);
        return clips;
    };
    const auto atPortal = [&] {
        PathMoveCtrl::position(PathMoveCtrl::maxLen());
        game->wait(0.1);
        tapPortal("2");
    };
    const auto startWithoutStamina = [&] {
        Common::Account::ins().muscle.current = 0;
        // The refusal's OK leads to the advert offer, which is not what is heard here.
        const auto offer = std::exchange(Common::UiMuscle::offer, [] {});
        tapLevel(1);
        game->run("tap EnterLevel/btnEnter\ntap Dialog/btnOK\ngone Dialog");
        Common::UiMuscle::offer = offer;
        closePopup();
    };
    struct Tap {
        const char* what;
        std::function<void()> tap;
        std::vector<std::string> heard;
    };
    // The order matters: the stamina stays at 0 after the third case, which the portals don't
    // mind, and the last case raises the progress, which would open the portal for the case before
    // it.
    for (const Tap& t : std::vector<Tap>{
             {"a level not reached yet", [&] { tapLevel(3); }, {Locked}},
             {"a level to play", [&] { tapLevel(1), closePopup(); }, {Open}},
             {"a start with no energy", startWithoutStamina, {Open, NoStamina}},
             {"the way on before the section is done", [&] { atPortal(), game->run("tap Dialog/btnOK"); }, {Locked}},
             {"the way on, open", [&] { progress() = sections()[0].range2 + 1, atPortal(); }, {Portal}},
         }) {
        SCOPED_TRACE(t.what);
        heard.clips.clear();
        t.tap();
        game->wait(0.5);
        // Compares the whole list in order, so an extra or repeated clip fails as well as a
        // missing one.
        EXPECT_THAT(ownClips(), testing::ElementsAreArray(t.heard));
    }
}

TEST_F(WorldMapTest, ADragTicksOnceForEachLevelsStretchOfRoadItRidesAndNotAtTheEnd) {
    constexpr const char* Tick = "audio/sound/WordMap/scroll_tick";
    enter();
    show(0, 1, 1);
    HeardClips heard(Common::Sound::ins().sound);
    // The number of whole tick lengths behind the camera. A ride from 0.4 to 2.6 lengths crosses
    // two borders, 1 and 2, and so must tick twice, whatever the distance within a stretch.
    const auto stretch = [] { return static_cast<int>(std::floor(PathMoveCtrl::len / UiTouch::ScrollTickLength)); };
    const int before = stretch();
    game->drag({0, 400}, {0, -400}, 0.5);
    game->wait(0.5);
    const int ridden = stretch() - before;
    EXPECT_GE(ridden, 2) << "a long drag passes more than one level";
    EXPECT_EQ(heard.times(Tick), ridden);

    // Held at the start of the road, the camera does not move and nothing ticks.
    PathMoveCtrl::position(0);
    game->wait(0.1);
    heard.clips.clear();
    game->drag({0, -400}, {0, 400}, 0.5);
    game->wait(0.5);
    EXPECT_EQ(heard.times(Tick), 0);
}
