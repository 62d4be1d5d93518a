/*
 * Runs scripted stories in a restaurant that is already open and checks what the player sees while
 * they play. Rows of a command name and a "key=value|key=value" text go through
 * NarrateCfgParser::parse, which yields typed items, and NarrateExe::exe then works through those
 * items and calls back at the end. Some commands hold the story up, such as a wait or a dialogue
 * window, while others let it go on at once. The player, the open window and the black bars are
 * reached through statics, so the tests watch those as well as the callback.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "Common/config/CfgGeneral.h"
#include "Common/ui/UiSpeak.h"
#include "Engine/core/Log.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/story/NarrateCfgParser.h"
#include "GameSim/management/story/NarrateExe.h"
#include "GameSim/management/tasks/CfgTask.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/ui/story/StoryMode.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/street/RoleRemind.h"
#include "Ox/data/DataPersist.h"
#include "Ox/data/Unzip.h"
#include "Ox/text/StringTable.h"
#include "support/GameTest.h"

#include "Engine/scene/Scenes.h"

using namespace Engine;
using namespace GameSim;

namespace {

/// An open restaurant, past its first visit, with stories written here.
class StoryTest : public GameTest {
protected:
    // The fixture has to be chosen before the scene starts, because the tests rely on the boss and
    // the interface that the started restaurant provides.
    void SetUp() override {
        Ox::UnzipStreamingToPersistent installed;
        installed.Version = Common::CfgGeneral::ins().resVer;
        installed.Exe();
        useFixture("restaurant");
        start("GameSim").wait(0.2);
    }

    /// Plays the rows and counts the completions.
    void play(const std::vector<CfgNarrate::Row>& rows) {
        // The counter is never reset within a test, so a second play that completes brings it to
        // 2.
        NarrateExe::exe(NarrateCfgParser::parse(rows), [this] { ++completed; });
    }

    static int windows() { return static_cast<int>(UiMain::ins().root->allBelow<Home::UiDialogue>().size()); }
    static int borders() { return static_cast<int>(UiMain::ins().root->allBelow<UiNarrateBlackBorder>().size()); }

    int completed = 0;
};

const std::string Line = "roleId=boss|nameId=Speaker#Maple|str=Hello";

} // namespace

// Six rows give five items, because the row with the unknown command "Shout" is dropped and later
// items move up by one. Between str and strId the one written later decides: the first row ends
// with str and keeps its own text, with the escaped \n turned into a line break, while the second
// ends with strId and takes the table's text.
TEST_F(StoryTest, ParamsAreReadByKeyAndTheLaterTextWins) {
    const NarrateItems items = NarrateCfgParser::parse(std::vector<CfgNarrate::Row>{
        {"RoleSpeak", "roleId=boss|strId=RN#Boss|str=one\\ntwo"},
        {"RoleSpeak", "str=one|strId=RN#Boss|duration=2|unknown=7"},
        {"Shout", "roleId=boss"},
        {"Camera", "followStop=1|followRoleId=boss|followMoveDurarion=2"},
        {"RoleSet", "roleId=boss|pos=10,20"},
        {"RoleDefine", "roleIdOrig=Female_001|roleId=c"},
    });
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(std::get<NarrateData_RoleSpeak>(items[0]).str, "one\ntwo");
    const auto& keyed = std::get<NarrateData_RoleSpeak>(items[1]);
    EXPECT_EQ(keyed.str, Ox::StringTable::get("RN#Boss"));
    EXPECT_EQ(keyed.duration, 2);
    // Keys left out keep their defaults, here 0 for delay and -1 for orien further down, and the
    // unknown key in the same row does no harm.
    EXPECT_EQ(keyed.delay, 0);
    const auto& camera = std::get<NarrateData_Camera>(items[2]);
    EXPECT_TRUE(camera.followStop);
    EXPECT_EQ(camera.followRoleId, "boss");
    // The value arrives under the key followMoveDurarion, spelled just as in the row above, so
    // renaming the key on one side only would lose it.
    EXPECT_EQ(camera.followMoveDuration, 2);
    const auto& set = std::get<NarrateData_RoleSet>(items[3]);
    // Two numbers are enough for a position and z becomes 0, whereas a single number throws, as
    // does a duration that is not a number.
    EXPECT_EQ(set.pos, Vec3(10, 20, 0));
    EXPECT_EQ(set.orien, -1);
    EXPECT_EQ(std::get<NarrateData_RoleDefine>(items[4]).roleIdOrig, "Female_001");

    EXPECT_ANY_THROW(NarrateCfgParser::parseVector3("10"));
    EXPECT_ANY_THROW(NarrateCfgParser::parse(std::vector<CfgNarrate::Row>{{"Interval", "duration=soon"}}));
    EXPECT_TRUE(NarrateCfgParser::parse("NoSuchStory").empty());
    // An id without rows is refused with false before the interface is touched, so the border
    // stays up.
    EXPECT_FALSE(NarrateExe::exe("NoSuchStory", [this] { ++completed; }));
    EXPECT_TRUE(UiMain::ins().border.root->isActive());
}

// While the wait runs, the border and the interactive layer are hidden, and both return on
// completion. The checks at 1.9 and 2.1 seconds enclose the 2 second wait. A speech holds nothing
// up, so its story has completed by the time play returns, without a frame in between.
TEST_F(StoryTest, AnIntervalWaitsAndSpeechDoesNot) {
    play({{"Interval", "duration=2"}});
    EXPECT_FALSE(UiMain::ins().border.root->isActive());
    EXPECT_FALSE(UiMain::ins().interactive->isActive());
    game->wait(1.9);
    EXPECT_EQ(completed, 0);
    game->wait(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(UiMain::ins().border.root->isActive());
    EXPECT_TRUE(UiMain::ins().interactive->isActive());

    play({{"RoleSpeak", "roleId=boss|str=Hi"}});
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(RoleMgr::ins().boss->presentation.speak);
}

// The looping Idle clip is the default, so the length of Show alone sets how long the node stays:
// with 1.5 seconds it is still there at 1.4 and gone at 1.6.
TEST_F(StoryTest, AFullScreenAnimationStaysForItsShowClipAndTheStoryGoesOnMeanwhile) {
    ship("templates/Test/Curtain.xml", R"(<node><node name="Cloth"><Animator default="Idle">
        <clip name="Idle" length="1" loop="true"/>
        <clip name="Show" length="1.5"/>
      </Animator></node></node>)");
    std::vector<std::string> logged;
    const int listener = Log::addListener([&](const Log::Entry& entry) { logged.push_back(entry.message); });
    play({{"Anim", "id=Test/Curtain"}});
    // The listener writes to a local vector and must go before that vector does. Removing it
    // straight after play also means the messages have to be logged during the call itself.
    Log::removeListener(listener);
    EXPECT_EQ(completed, 1) << "the story does not wait for it";
    // IsSupersetOf pairs each matcher with a different element, so this needs three separate
    // messages, not one that holds all three words.
    EXPECT_THAT(logged, testing::IsSupersetOf(
                            {testing::HasSubstr("2"), testing::HasSubstr("Idle"), testing::HasSubstr("Show")}))
        << "the clips it looked through";
    EXPECT_TRUE(UiMain::ins().root->tryFind("Curtain"));
    game->wait(1.4);
    EXPECT_TRUE(UiMain::ins().root->tryFind("Curtain"));
    game->wait(0.2);
    EXPECT_FALSE(UiMain::ins().root->tryFind("Curtain"));
}

// The first click moves from line one to line two in the same window. The second click ends that
// run of lines, so the window closes, the speech passes without waiting and the fourth row opens a
// new window. Each click is followed by a frame before the result is read.
TEST_F(StoryTest, ConsecutiveLinesShareAWindowAndALineAfterOtherCommandsGetsItsOwn) {
    play({{"Dialogue", Line}, {"Dialogue", Line}, {"RoleSpeak", Line}, {"Dialogue", Line}});
    game->wait(0.5);
    const Ref<Home::UiDialogue> first = NarrateExe::uiDialogue;
    first->onClick();
    game->frame();
    EXPECT_EQ(NarrateExe::uiDialogue, first);
    // The speech runs without waiting; the window closes before it, and the last line opens one of its own.
    first->onClick();
    game->frame();
    ASSERT_TRUE(NarrateExe::uiDialogue);
    EXPECT_NE(NarrateExe::uiDialogue, first);
    EXPECT_EQ(windows(), 1);
    EXPECT_EQ(completed, 0);
    NarrateExe::uiDialogue->onClick();
    game->frame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(windows(), 0);
}

TEST_F(StoryTest, AReplacedStorysWaitsAndCompletionLeaveTheNewOneAlone) {
    play({{"Interval", "duration=1"}, {"Dialogue", Line}});
    int second = 0;
    // This calls exe directly, not through play, so that the second story has a counter of its own
    // and the two completions can be told apart.
    NarrateExe::exe(NarrateCfgParser::parse(std::vector<CfgNarrate::Row>{{"Interval", "duration=3"}}),
                    [&second] { ++second; });
    game->wait(1.5);
    // At 1.5 seconds the first story's 1 second wait would have run out and opened its dialogue.
    // No window shows that the replaced story no longer advances.
    EXPECT_EQ(windows(), 0);
    EXPECT_EQ(second, 0);
    // The bars of the first story still stand, and only once.
    EXPECT_EQ(borders(), 1);
    game->wait(1.7);
    // 3.2 seconds have passed, more than the second story's 3, so it completes, while the first
    // story's callback stays uncalled for good.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(completed, 0);
    game->wait(0.6);
    EXPECT_EQ(borders(), 0);
    // No bars are left at this point, so this call also covers asking them to disappear when there
    // are none.
    UiNarrateBlackBorder::disappear();
}

TEST_F(StoryTest, APlacedRoleKeepsACloseSpotAndIsPutOnAFarOne) {
    Role& boss = *RoleMgr::ins().boss;
    const Vertex* cell = VertexFind::coord(0, 10);
    ASSERT_TRUE(cell);
    // The two distances lie on either side of the limit: 20 units from the cell the role stays
    // where it stood, and at 40 it is moved onto the cell. The facing is set in both cases, to -90
    // degrees when orien is left out.
    for (const float apart : {20.0f, 40.0f}) {
        SCOPED_TRACE(apart);
        const Vec3 from = cell->pos + Vec3(apart, 0, 0);
        boss.presentation.root->setPosition(from);
        NarrateExe::roleSet({.roleId = "boss", .pos = cell->pos});
        EXPECT_EQ(Vec2(boss.position()), Vec2(apart < 30 ? from : cell->pos));
        EXPECT_EQ(boss.presentation.main->rotation(), Vec3(0, -90, 0));
    }
    // The role already stands on the cell after the last pass, so only the facing can change here,
    // from -90 to 90 degrees.
    NarrateExe::roleSet({.roleId = "boss", .pos = cell->pos, .orien = 3});
    EXPECT_EQ(boss.presentation.main->rotation(), Vec3(0, 90, 0));
}

TEST_F(StoryTest, WhileAStoryPlaysOnlyWhatIsSaidStandsOverTheRestaurant) {
    ASSERT_TRUE(UiTipCustomerAttract::ins);
    const NodeRef board = UiTipCustomerAttract::ins->root->find("Frame");
    ASSERT_TRUE(game->canTap(board));
    // The speech alone would end the story at once, so the interval after it keeps the story
    // running long enough to look at the screen.
    play({{"RoleSpeak", "roleId=boss|str=Hi"}, {"Interval", "duration=1"}});
    const NodeRef said = RoleMgr::ins().boss->presentation.speak->root;
    const NodeRef bubbles = UiMain::ins().bubble;
    EXPECT_EQ(bubbles->alpha, 0);
    // The bubble layer is made fully transparent during a story. What is said has to hang outside
    // that layer to remain visible, and it is moved back in when the story ends.
    EXPECT_FALSE(said->isInside(*bubbles));
    EXPECT_TRUE(said->isShown());
    EXPECT_FALSE(game->canTap(board));

    game->wait(1.1);
    ASSERT_EQ(completed, 1);
    EXPECT_EQ(bubbles->alpha, 1);
    EXPECT_TRUE(said->isInside(*bubbles)) << "a line still being said goes on over its speaker";
    EXPECT_TRUE(game->canTap(board));
}

TEST_F(StoryTest, AStoryThatEndsAtOnceFadesTheBarsOutFromWhereTheyReached) {
    play({{"Interval", "duration=0.2"}});
    // The node is held directly because ins is already empty while the bars are still fading out,
    // as the check after the wait shows.
    const NodeRef bars = UiNarrateBlackBorder::ins->root;
    game->wait(0.3);
    EXPECT_FALSE(UiNarrateBlackBorder::ins);
    const float reached = bars->alpha;
    // The fade-in was cut short, so alpha is somewhere between 0.2 and 1. The bars fade out from
    // that value without first jumping to full, and the node is destroyed within the next half
    // second.
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 1);
    game->wait(0.5);
    EXPECT_FALSE(bars);
}

TEST_F(StoryTest, ABurstSendsItsLinesHalfASecondApartAndEachIsGoneEightSecondsLater) {
    const UiBarrage& barrage = UiMain::ins().barrage;
    // One child of the root is not a line and comes first, hence the minus one here and the index
    // 1 for the first line.
    const auto lines = [&barrage] { return barrage.root->childCount() - 1; };
    barrage.emit("News", 8, 0.5f);
    game->frame();
    EXPECT_EQ(lines(), 1);
    const NodeRef first = barrage.root->child(1);
    EXPECT_NEAR(first->position().x, barrage.root->size().x / 2, 10);
    game->wait(3.5);
    // Eight lines half a second apart leave at 0, 0.5 and so on up to 3.5 seconds, so the last has
    // just been sent.
    EXPECT_EQ(lines(), 8);
    game->wait(4.6);
    EXPECT_FALSE(first);
    // About 8.1 seconds in, the line sent at 0 has had its eight seconds, while the one sent at
    // 0.5 lasts until 8.5. The last, sent at 3.5, ends at 11.5, before the final check at about
    // 11.7.
    EXPECT_EQ(lines(), 7);
    game->wait(3.6);
    EXPECT_EQ(lines(), 0);
}

// Gathers story ids from a fixed list and from the employee, customer and main task tables, then
// parses each one. A new row in one of those tables therefore needs a story to go with it, or this
// test fails.
TEST_F(StoryTest, EveryStoryTheRestaurantTellsIsWrittenAndNamesOnlyWhoCanComeOrIsAnAlias) {
    std::vector<std::string> ids = {"First_001",      "First_003",        "First_004",
                                    "MT_001",         "Merge_001",        "GuideMenuBtn",
                                    "RemindEmployee", "HandbookCustomer", "GuideCustomerAttract",
                                    "GuideLottery",   "RemindFood"};
    for (const CfgEmployee::Item& staff : CfgEmployee::data)
        if (!staff.roleId.empty()) ids.push_back("Get_" + staff.roleId);
    for (const CfgCustomerUnlock::CfgItem& guest : CfgCustomerUnlock::data)
        ids.push_back("CustomerUnlock#" + guest.roleId);
    for (const CfgTask& task : CfgTaskMain::data)
        if (!task.plotId.value_or("").empty()) ids.push_back(*task.plotId);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const NarrateItems items = NarrateCfgParser::parse(id);
        ASSERT_FALSE(items.empty());
        // Both names are accepted without a RoleDefine row. Other aliases count only from their
        // defining row onwards, so a command that uses one earlier in the story fails.
        std::vector<std::string> aliases = {"boss", "c"};
        for (const NarrateItem& item : items) {
            if (const auto* define = std::get_if<NarrateData_RoleDefine>(&item)) aliases.push_back(define->roleId);
            std::visit(
                [&aliases](const auto& command) {
                    // The check is made at compile time for each command type, so commands without
                    // a roleId field are passed over, and a new type that has one is covered
                    // without a change here.
                    if constexpr (requires { command.roleId; }) {
                        const bool alias = std::ranges::find(aliases, command.roleId) != aliases.end();
                        EXPECT_TRUE(alias || CfgRole::data.contains(command.roleId)) << command.roleId;
                    }
                },
                item);
        }
    }
}

// None of the four commands finds its role, and even the dialogue opens no window that would wait
// for a click. The story therefore completes within play.
TEST_F(StoryTest, ACommandForSomebodyWhoIsNotThereIsSkipped) {
    play({{"RoleSpeak", "roleId=Nobody|str=Hi"},
          {"RoleCmd", "roleId=Nobody|type=Ai"},
          {"Camera", "followRoleId=Nobody"},
          {"Dialogue", "roleId=Nobody|nameId=Speaker#Maple|str=Hi"}});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(windows(), 0);
}

TEST_F(StoryTest, TheDailyFoodVisitorAsksForTheNextDishByNameInItsStory) {
    // A newcomer introducing themselves shows a bubble of the same kind: the visitor's is the one that comes next.
    const auto reminds = [] {
        std::vector<NodeRef> found;
        for (const NodeRef& child : UiMain::ins().bubble->children())
            if (child->name == "Remind") found.push_back(child);
        return found;
    };
    // Taken before the visitor is sent, so that a bubble already hanging there is not mistaken for
    // the visitor's.
    const std::vector<NodeRef> earlier = reminds();
    RoleRemind_Food::exe();
    NodeRef bubble;
    ASSERT_TRUE(game->waitUntil(
        [&] {
            for (const NodeRef& remind : reminds())
                if (std::ranges::find(earlier, remind) == earlier.end()) bubble = remind;
            return bool(bubble);
        },
        60));
    game->wait(0.5);
    game->tap(bubble->find("Frame"));
    ASSERT_FALSE(NarrateExe::items.empty());
    // The tap starts the story, and its first item must be the RoleDefine that carries the
    // visitor. From then on the alias "c" leads to that same role.
    const Ref<Role> visitor = std::get<NarrateData_RoleDefine>(NarrateExe::items.front()).role;
    ASSERT_TRUE(visitor);
    EXPECT_EQ(NarrateExe::getRole("c"), visitor);
    const std::string dish = FoodStringHelper::getName(*RoleRemind_Food::findFood());
    // The second item has to be the speech, since std::get throws for another type. Its text must
    // contain the name of the dish that findFood returns.
    const auto& asks = std::get<NarrateData_RoleSpeak>(NarrateExe::items[1]);
    EXPECT_NE(asks.str.find(dish), std::string::npos) << asks.str;
    game->wait(10);
    EXPECT_NE(Ox::DataPersist::getString(RoleRemind::StoreKey).find("Food,"), std::string::npos);
}
