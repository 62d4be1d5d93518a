/*
 * Checks the config tables from the cell to the running scene. The first tests load the shipped
 * tables and look for broken references, missing texts and grades that could not be reached. The
 * next ones write small tables to pin down how cells are read, how a faulty one is reported and
 * that files are read once. The scene tests start the real restaurant, where the marked points
 * join the table rows by id, and follow obstacles and a promoter through it. The table data is
 * static and shared, so the order of writing, resetting the loader's flag and loading matters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "Common/config/StringTables.h"
#include "Common/ui/UiSpeak.h"
#include "Engine/core/Strings.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"
#include "GameSim/SimTest.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/articles/ArticlePlace.h"
#include "GameSim/management/articles/Recovery.h"
#include "GameSim/management/building/Obstacles.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/config/CfgNarrate.h"
#include "GameSim/management/config/CfgPoints.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/config/CfgStore.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/customers/Promotion.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/litter/Rubbish.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "Ox/table/Record.h"
#include "Ox/text/StringTable.h"

using namespace Engine;
using namespace GameSim;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using TablesTest = SimTest;

TEST_F(TablesTest, TheShippedTablesFurnishTheFirstHalfHour) {
    loadShippedTables();

    int named = 0;
    for (const CfgEmployee::Item& staff : CfgEmployee::data) {
        // A row may have no role, and half of them do: 18 rows, of which 9 name one. Those without
        // are skipped, as there is nothing to look up.
        if (staff.roleId.empty()) continue;
        ++named;
        EXPECT_TRUE(CfgRole::data.contains(staff.roleId)) << staff.roleId;
        // Indexing gives an absent role an empty ladder, so it fails this check instead of
        // throwing.
        EXPECT_FALSE(CfgRoleGrade::data[staff.roleId].empty()) << staff.roleId;
    }
    EXPECT_EQ(named, 9);
    EXPECT_EQ(CfgEmployee::data.size(), 18u);
    EXPECT_TRUE(std::ranges::any_of(CfgRoleGrade::data.at("Chef_Male_001"),
                                    [](const auto& grade) { return grade.roleAttribute.makeFoodTimeScale > 2; }));
    EXPECT_EQ(std::ranges::count_if(CfgRole::data, [](const auto& row) { return row.second.text("AiType") == "Cat"; }),
              2);
    EXPECT_EQ(
        std::ranges::count_if(CfgRole::data, [](const auto& row) { return row.second.text("DineEnabled") == "true"; }),
        13);

    // Every kind of customer can come, and exactly one from the start.
    std::set<std::string> unlockable;
    int fromTheStart = 0;
    for (const CfgCustomerUnlock::CfgItem& rule : CfgCustomerUnlock::data) {
        unlockable.insert(rule.roleId);
        // The sum is 1 only for a rule with no condition at all, which is how a kind comes from
        // the start.
        fromTheStart += rule.foodId.empty() && rule.articleId.empty() && rule.employeeId.empty();
        EXPECT_TRUE(rule.foodId.empty() || CfgFood::data.contains(rule.foodId)) << rule.foodId;
        EXPECT_TRUE(rule.articleId.empty() || CfgArticle::ins().data.contains(rule.articleId)) << rule.articleId;
        EXPECT_TRUE(rule.employeeId.empty() || CfgRole::data.contains(rule.employeeId)) << rule.employeeId;
    }
    // The same number as the roles marked DineEnabled above.
    EXPECT_EQ(unlockable.size(), 13u);
    EXPECT_EQ(fromTheStart, 1);

    // Every kind of article stands somewhere, and every name a table gives has its row.
    std::set<ArticleType> kinds;
    for (const auto& [id, location] : CfgBuild::data) {
        EXPECT_FALSE(location.grade.empty()) << id;
        for (const CfgBuildItem::Grade& grade : location.grade)
            for (const std::string& articleId : grade.articleIds) {
                // Stops the test before at() below would throw on an unknown article.
                ASSERT_TRUE(CfgArticle::ins().data.contains(articleId)) << id << " " << articleId;
                // A type that cannot be parsed counts as None, and the set keeps each kind once
                // however many articles share it.
                kinds.insert(tryParseEnum<ArticleType>(CfgArticle::ins().data.at(articleId).orgin.text("Type"))
                                 .value_or(ArticleType::None));
            }
    }
    for (const auto& [id, obstacle] : CfgObstacle::data) {
        ASSERT_TRUE(CfgArticle::ins().data.contains(obstacle.articleId)) << id;
        // Obstacles stand at places of their own and belong to no build location, so their kind is
        // added from their table.
        kinds.insert(ArticleType::Obstacle);
    }
    // Added by hand, as neither loop above is relied on to supply it.
    kinds.insert(ArticleType::MatchThree);
    EXPECT_EQ(kinds.size(), namesOf(ArticleType{}).size());
    for (const auto& [id, article] : CfgArticle::ins().data)
        EXPECT_TRUE(Templates::exists(article.presentaionId)) << id << " " << article.presentaionId;
    // The texts have to be loaded before the loop, which would check nothing if it ran over no
    // languages.
    Common::CfgStringTableLoader::exe();
    for (const auto& [language, texts] : Ox::StringTable::data()) {
        for (const auto& [id, article] : CfgArticle::ins().data)
            EXPECT_TRUE(texts.contains(ArticleStringHelper::getNameKey(id))) << language << " " << id;
        for (const auto& [id, location] : CfgBuild::data)
            EXPECT_TRUE(texts.contains(BuildStringHelper::getBuildLocationId(id))) << language << " " << id;
    }
    EXPECT_TRUE(CfgArticle::ins().data.contains("MatchThreeEntry"));
    EXPECT_TRUE(CfgArticle::ins().data.contains("FoodDevelop"));
    // The first nine are what DefualtEnv::setup builds for a new game. If one were missing here, a
    // new restaurant could not be furnished in full.
    for (const char* id :
         {"Hall/CashierDesk", "Hall/Wall_001", "Hall/Floor", "Kitchen/FoodWorktop_001", "Kitchen/Floor",
          "Kitchen/Wall_001", "Vestibule/Steps_001", "Vestibule/Parterre_001", "Vestibule/DisplayBoard_001",
          "Hall/DineTable_001", "Kitchen/Roaster_001", "Hall/Welcoming_001"})
        EXPECT_TRUE(CfgBuild::data.contains(id)) << id;
    EXPECT_EQ(CfgArticle::ins().data.at("DineTable_001").orgin.text("DineSeat"), "4,8");

    for (const auto& [id, food] : CfgFood::data) {
        EXPECT_FALSE(food.grade.empty()) << id;
        EXPECT_NE(food.makingFacility, ArticleType::None) << id;
    }
    EXPECT_TRUE(CfgFood::data.contains("001"));
    // Guards the loop below, which would pass without a check on a table of one row. From row 1
    // on, a row's index must equal its grade, because grades are used as indexes.
    ASSERT_GT(CfgStoreGrade::data.size(), 1u);
    for (size_t grade = 1; grade < CfgStoreGrade::data.size(); ++grade)
        EXPECT_EQ(CfgStoreGrade::data[grade].grade, static_cast<int>(grade));
}

TEST_F(TablesTest, EachGradeAsksNoMoreFurnishingThanItOpensAndTheGaugeStartsFull) {
    loadShippedTables();
    const auto& grades = CfgStoreGrade::data;
    ASSERT_GT(grades.size(), 2u);
    // The furnishing score that the builds open up to a grade can bring.
    const auto openUpTo = [](int grade) {
        // Adds up every build whose required store grade is reached. With scores of 10 at store
        // grade 0 and 20 at store grade 2, grade 1 gives 10 and grade 2 gives 30.
        int sum = 0;
        for (const auto& [id, location] : CfgBuild::data)
            for (const CfgBuildItem::Grade& build : location.grade)
                if (build.conditionStoreGrade <= grade) sum += build.scoreArticle;
        return sum;
    };
    // The builds that a grade opens can always bring the next grade's target.
    for (int grade = 1; grade + 1 < static_cast<int>(grades.size()); ++grade)
        EXPECT_LE(grades[static_cast<size_t>(grade + 1)].scoreArticle, openUpTo(grade)) << "grade " << grade;
    // The default power must not exceed the first grade's maximum, or a new game would begin above
    // its limit.
    EXPECT_LE(CustomerAttract::DefaultPower, grades[1].CustomerAttractMax) << "a new restaurant's gauge reads as full";
    // Begins at 2 so that the lowest comparison is with grade 1. The maximum may stay level from
    // one grade to the next but never drop.
    for (size_t grade = 2; grade < grades.size(); ++grade)
        EXPECT_GE(grades[grade].CustomerAttractMax, grades[grade - 1].CustomerAttractMax) << "grade " << grade;
}

TEST_F(TablesTest, CellsReadAsTheirColumnsSay) {
    writeEmptyTables();
    writeTable("article",
               "[Main]\nid\tPresentaion\tTileScope\tOrientation\tSeatPos\n"
               "Desk\tGame2/Article/Desk\tRect: 0,0,2,1\\nPoint: 5,5\t4\t1,2,3\n"
               "Rug\tGame2/Article/Rug\t\t\t\n");
    // Hall/Desk's two grade rows are split by a row for Hall/Gone, an id that has no row in Main.
    writeTable("build",
               "[Main]\nid\tPlaceLayer\tAlignmentType\tAppearAnim\n"
               "Hall/Desk\tGound\t\tFall\nHall/Rug\t\tNone\t\n"
               "[Grade]\nid\tCondition_StoreGrade\tCost_Money\tCost_Money2\tScoreArticle\tArticleID\n"
               "Hall/Desk\t0\t\t\t10\tDesk, Rug\\nDesk\nHall/Gone\t0\t5\t5\t5\tDesk\n"
               "Hall/Desk\t2\t300\t4\t20\tDesk\n");
    // The device is given once by name, once as the number 3 and once by a name that is no article
    // type.
    writeTable("food",
               "[Main]\nid\tMakingFacility\tMakingDuration\nA\tRoaster\t10\nB\t3\t4\nC\tOven\t4\n"
               "[Grade]\nid\tCost_Money\tCost_Money4\tPrice\tScoreFood\n"
               "A\t0\t0\t30\t1\nGone\t1\t1\t1\t1\nB\t0\t0\t40\t1\nA\t100\t2\t50\t2\nA\t200\t3\t60\t3\n");
    writeTable("role",
               "[Main]\nid\tGender\n"
               "[Grade]\nid\tMoveSpeed\tCondition_StoreGrade\tCost_Money\tCost_Money2\tScoreEmployee\t"
               "WorkDuration\tRestDuration\tMakeFoodTimeScale\n"
               "Chef\t120\t\t\t\t10\t60\t30\t\nChef\t130\t2\t500\t\t20\t90\t20\t2.5\n");
    // Among the valid keys are a row with a value but no key and a row with an unknown key. Both
    // must be passed over without stopping the load.
    writeTable("general",
               "[Main]\nNote\tKey\tValue\n\tKey\tValue\n\tRubbishMax\t7\n\t\t99\n\tRubbishGenInterval\t,20,45\n"
               "\tUnknown\t1\n\tMtLevelMax\t60\n");
    ConfigLoader::loadTable();

    EXPECT_EQ(RubbishSys::max, 7);
    // The cell reads ",20,45", and the comma in front does not shift the pair. A lone number is
    // refused, as the test of faulty cells shows.
    EXPECT_EQ(RubbishSys::interval, std::pair(20, 45));
    EXPECT_EQ(UiBubbleMatchThree::levelMax, 60);

    const CfgArticleItem& desk = CfgArticle::ins().data.at("Desk");
    // The rectangle is x, y, width and height: 0,0,2,1 covers (0,0) and (1,0). The second line of
    // the cell adds the single point (5,5).
    EXPECT_THAT(desk.tileScope, ElementsAre(Vec2i(0, 0), Vec2i(1, 0), Vec2i(5, 5)));
    EXPECT_EQ(desk.orientation, 4);
    EXPECT_EQ(desk.seatPos, Vec3(1, 2, 3));
    EXPECT_TRUE(CfgArticle::ins().data.at("Rug").tileScope.empty());

    const CfgBuildItem& deskLoc = CfgBuild::data.at("Hall/Desk");
    // The cell must match the enumerator letter for letter, so the spelling in the tables and in
    // the code can only change together.
    EXPECT_EQ(deskLoc.layer, PlaceLayer::Gound);
    // An empty alignment cell means TileCenter, while the word None, as on the rug, means no
    // alignment. The two must not be treated as one.
    EXPECT_EQ(deskLoc.alignmentType, AlignmentType::TileCenter);
    EXPECT_EQ(deskLoc.appearAnim, "Fall");
    ASSERT_EQ(deskLoc.grade.size(), 2u);
    // The list splits at commas and at line breaks, loses the spaces around ids and keeps
    // duplicates, so one build can place the same article twice.
    EXPECT_THAT(deskLoc.grade[0].articleIds, ElementsAre("Desk", "Rug", "Desk"));
    EXPECT_EQ(deskLoc.grade[0].costMoney, 0);
    EXPECT_EQ(deskLoc.grade[1].costMoney2, 4);
    // An empty layer cell falls back to Floor_1.
    EXPECT_EQ(CfgBuild::data.at("Hall/Rug").layer, PlaceLayer::Floor_1);
    EXPECT_EQ(CfgBuild::data.at("Hall/Rug").alignmentType, AlignmentType::None);
    // Grade rows without a row in Main are dropped and do not create a location.
    EXPECT_FALSE(CfgBuild::data.contains("Hall/Gone"));

    const auto& a = CfgFood::data.at("A");
    EXPECT_EQ(a.makingFacility, ArticleType::Roaster);
    EXPECT_EQ(a.makingDuration, 10);
    ASSERT_EQ(a.grade.size(), 3u);
    // Grades are numbered within their own dish. A's rows are the first, fourth and fifth of valid
    // and stray ones together, yet they get 0, 1 and 2.
    EXPECT_EQ(a.grade[2].idx, 2);
    EXPECT_EQ(a.grade[2].price, 60);
    // A number in the cell is taken as the enumerator's value, while an unknown name such as Oven
    // becomes None without an error.
    EXPECT_EQ(CfgFood::data.at("B").makingFacility, ArticleType::IceCreamMaker);
    EXPECT_EQ(CfgFood::data.at("C").makingFacility, ArticleType::None);
    EXPECT_FALSE(CfgFood::data.contains("Gone"));

    const auto& chef = CfgRoleGrade::data.at("Chef");
    ASSERT_EQ(chef.size(), 2u);
    // An empty time scale means normal speed, 1, and not 0 as an empty price does.
    EXPECT_EQ(chef[0].roleAttribute.makeFoodTimeScale, 1);
    EXPECT_EQ(chef[0].costMoney, 0);
    EXPECT_EQ(chef[1].roleAttribute.makeFoodTimeScale, 2.5f);
    EXPECT_EQ(chef[1].idx, 1);
    EXPECT_EQ(chef[1].conditionStoreGrade, 2);
}

TEST_F(TablesTest, AFaultyCellStopsTheLoadAndNamesItsFileAndRow) {
    struct Case {
        const char* table;
        const char* tsv;
        const char* named;
        // Rows are counted within their own sheet and come out one higher than the line in the
        // text: the first data line under a marker and a header is the third line and is reported
        // as row 4.
        const char* row = "row 4";
    };
    // In the first case the empty price cells come before the empty ScoreArticle, yet the error
    // names the score: prices may be left empty, scores may not. The obstacle case fails on an id
    // used twice and names the second row. The general table has a second header line, which moves
    // its first data line to row 5.
    const Case cases[] = {
        {"build",
         "[Main]\nid\tPlaceLayer\tAlignmentType\tAppearAnim\nHall/"
         "Desk\tGound\n[Grade]\nid\tCondition_StoreGrade\tCost_Money\tCost_Money2\t"
         "ScoreArticle\tArticleID\nHall/Desk\t0\t\t\t\tDesk\n",
         "ScoreArticle"},
        {"role",
         "[Main]\nid\n[Grade]\nid\tMoveSpeed\tCondition_StoreGrade\tCost_Money\tCost_Money2\tScoreEmployee\t"
         "WorkDuration\tRestDuration\nWaiter\t100\t\t\t\t\t60\t30\n",
         "ScoreEmployee"},
        {"food", "[Main]\nid\tMakingFacility\tMakingDuration\nA\tRoaster\tsoon\n", "MakingDuration"},
        {"article", "[Main]\nid\tPresentaion\tTileScope\nDesk\tx\tRect:0,0,2\n", "TileScope"},
        {"obstacle", "[Main]\nid\tArticleId\tCostMoney\nHeap\tRubble\t5\nHeap\tRubble\t6\n", "Heap", "row 5"},
        {"general", "[Main]\nNote\tKey\tValue\n\tKey\tValue\n\tMtLevelMax\tmany\n", "MtLevelMax", "row 5"},
        {"general", "[Main]\nNote\tKey\tValue\n\tKey\tValue\n\tRubbishGenInterval\t3\n", "RubbishGenInterval", "row 5"},
    };
    for (const Case& fault : cases) {
        // Writes all tables again, so the fault of the case before cannot stop the load first.
        writeEmptyTables();
        writeTable(fault.table, fault.tsv);
        // Without clearing the flag, a load that counts as done would be skipped and nothing would
        // be thrown.
        ConfigLoader::flag = false;
        EXPECT_THAT([] { ConfigLoader::loadTable(); },
                    ThrowsMessage<Ox::TableError>(AllOf(HasSubstr(std::string(fault.table) + ".xml"),
                                                        HasSubstr(fault.row), HasSubstr(fault.named))))
            << fault.table;
    }
}

TEST_F(TablesTest, TheFilesAreReadOnceAProcess) {
    writeEmptyTables();
    // The steps of First are interrupted by an empty row and by another id. They must still be
    // gathered under one key in the order of the rows.
    writeTable("narrate",
               "[Main]\nNote\tid\tStep\tCommand\tParams\n"
               "\tFirst\t1\tTalk\thello\n\t\t\t\t\n\tOther\t1\tWait\t1\n\tFirst\t2\tWait\t2\n");
    ConfigLoader::loadTable();
    // If the second load read this file, the rows checked below would be lost or the load would
    // fail.
    writeTable("narrate", "[Main]\nbroken\n");
    ConfigLoader::loadTable();

    ASSERT_EQ(CfgNarrate::ins().data.size(), 2u);
    const auto& first = CfgNarrate::ins().data.at("First");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].command, "Wait");
    EXPECT_EQ(first[1].params, "2");
    // The staff list is full although none of the tables written here holds it, so it does not
    // depend on these files.
    EXPECT_EQ(CfgEmployee::data.size(), 18u);
}

/// The real restaurant scene, whose start reads its tables and marked points and rebuilds what the player has.
class SceneTablesTest : public GameTest {
protected:
    // Starts the scene and lets it run briefly, so that its start has read the tables and marks
    // before a test looks. Anything the scene should rebuild must be in the Player before this
    // call.
    Play::Driver& enter() {
        Play::Driver& driver = start("GameSim");
        driver.wait(0.2);
        return driver;
    }
};

TEST_F(SceneTablesTest, TheSceneMarksEveryLocationAndObstacleThatTheTablesName) {
    enter();

    for (const auto& [id, location] : CfgBuild::data) {
        // Stops the test if the scene has no mark for a location, since at() below would throw.
        ASSERT_TRUE(CfgBuildLoc::data.contains(id)) << id;
        EXPECT_FALSE(CfgBuildLoc::data.at(id).posList.empty()) << id;
    }
    for (const auto& [id, obstacle] : CfgObstacle::data) {
        // The obstacle table has no column for a place, so a position other than zero shows that a
        // mark in the scene supplied it.
        EXPECT_NE(obstacle.pos, Vec2(0)) << id;
        EXPECT_TRUE(CfgArticle::ins().data.contains(obstacle.articleId)) << id;
    }
    EXPECT_TRUE(CfgLoc::cashierDesk);
    EXPECT_TRUE(CfgLoc::task);
    EXPECT_EQ(CfgBornPoint::ins().groups.size(), 2u);
    // The marks serve only to be read, and their node is inactive once the scene runs.
    EXPECT_FALSE(Scenes::find(ConfigLoader::CfgNodePath)->isActive());
}

TEST_F(SceneTablesTest, ANewRestaurantStandsOnItsFirstRooms) {
    // Has to come before the scene starts, which builds what the Player owns at that moment.
    DefualtEnv::setup();
    enter().wait(0.5);

    // A location may be marked at several places, and each place gets an article of its own.
    for (const auto& [id, saved] : Player::ins().build)
        EXPECT_EQ(ArticleMgr::at(CfgBuildLoc::data.at(id)).size(), CfgBuildLoc::data.at(id).posList.size()) << id;
    EXPECT_EQ(FoodWorktopMgr::data.size(), 1u);
    EXPECT_EQ(
        std::ranges::count_if(ArticleMgr::data,
                              [](const Ref<Article>& article) { return article->data.type == ArticleType::Obstacle; }),
        4);
}

TEST_F(SceneTablesTest, AnObstacleOffersToBeClearedWhenItBlocksABuildAndWhenTapped) {
    Play::Driver& driver = enter();
    // The offer is stored in the obstacle's user data under a fixed key, so the key's presence
    // tells whether one is open.
    const auto offerOver = [](const Ref<Article>& article) {
        return article->data.userData.contains(std::string(ArticleUserData::ObstacleRemoveUi));
    };
    // A table of the hall, wished where the first obstacle stands.
    const Ref<Article> blocking = *std::ranges::find_if(
        ArticleMgr::data, [](const Ref<Article>& article) { return article->data.type == ArticleType::Obstacle; });
    // A copy, so moving the wish onto the obstacle leaves the shared location table as it was.
    CfgBuildLocItem wish = CfgBuildLoc::data.at("Hall/DineTable_001");
    // The cast must name exactly the stored pointer type, const included, or it throws.
    const auto* row = std::any_cast<const CfgObstacle::CfgItem*>(
        blocking->data.userData.at(std::string(ArticleUserData::ObstacleCfg)));
    wish.posList = {Vec3(row->pos, 0)};
    ASSERT_THAT(CheckObstacle::inTheWay(wish, 0), testing::Contains(blocking));
    // True means that something stands in the way, and the same call sets off the delayed offer
    // over it.
    EXPECT_TRUE(CheckObstacle::exe(wish, 0));
    EXPECT_FALSE(offerOver(blocking)) << "the offer comes a moment later";
    driver.wait(1);
    EXPECT_TRUE(offerOver(blocking));

    // Takes an obstacle that has no offer yet, so that the check after the tap cannot pass on the
    // offer opened above.
    const auto other = std::ranges::find_if(ArticleMgr::data, [&](const Ref<Article>& article) {
        return article->data.type == ArticleType::Obstacle && !offerOver(article);
    });
    ASSERT_NE(other, ArticleMgr::data.end());
    // The tap goes to the article's centre, which need not be the position of its root.
    const Vec3 centre = (*other)->center();
    EXPECT_TRUE(ArticleClick::exe(centre.x, centre.y, 0));
    EXPECT_TRUE(offerOver(*other));
}

TEST_F(SceneTablesTest, APromoterWhoseOfferIsRefusedLeavesAndSaysItIsOver) {
    Play::Driver& driver = enter();
    // Counts the calls instead of setting a flag, so an answer given twice would fail as well.
    int answered = 0;
    Promotion::onComplete = [&] { ++answered; };
    Promotion::exe();
    driver.wait(8);
    const Ref<Role> promoter = RoleMgr::ins().findById("Male_001");
    ASSERT_TRUE(promoter);
    // Compares map cells and not exact positions, so a small offset within the cell does no harm.
    EXPECT_EQ(VertexFind::posToCoord(promoter->position()), VertexFind::posToCoord(Vec3(-300, 135, 0)));

    // The promoter waits under a bubble, and the offer comes with a tap on it.
    const auto remind = std::ranges::find_if(UiFollowCtrl::data(), [&](const auto& entry) {
        return entry.second == promoter && entry.first->template get<UiBubbleRemind>();
    });
    ASSERT_NE(remind, UiFollowCtrl::data().end());
    EXPECT_FALSE(promoter->data.attracted->enabled);
    remind->first->get<UiBubbleRemind>()->btn->click();
    driver.wait(0.5);
    ASSERT_TRUE(promoter->presentation.speak);
    // Only the beginning is compared, with the placeholder filled in as the game fills it, so the
    // bubble may carry more text after it.
    EXPECT_TRUE(promoter->presentation.speak->text->text().starts_with(
        Engine::replaceAll(Ox::StringTable::get("Narrate#Promotion_001"), "{n}", "10-15")));
    // Refuses the offer and waits for the dialog to go, so the count and the parting words are
    // read after the answer has been handled.
    driver.run("tap DialogOkCancel/btnCancel\ngone DialogOkCancel");
    EXPECT_EQ(answered, 1);
    ASSERT_TRUE(promoter->presentation.speak);
    EXPECT_EQ(promoter->presentation.speak->text->text(), Ox::StringTable::get("Narrate#Promotion_003"));
}
