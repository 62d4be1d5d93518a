/*
 * Plays the merge board by pointer events to check the idle hint and the tutorial, and parses a
 * tutorial script on its own. The hint test puts its items by hand on an empty board. The tutorial
 * test walks a three-step script in order, so its later steps build on the earlier ones. Both read
 * state the game shares: Hint::e1 and e2, Guide::idx, and GuideData::ins, which is unset once no
 * tutorial runs. The parser test needs no scene.
 */
#include <gmock/gmock.h>

#include "GameMerge/MergeUiTest.h"
#include "GameMerge/board/Map.h"
#include "GameMerge/guide/Guide.h"
#include "GameMerge/guide/GuideData.h"
#include "GameMerge/guide/Hint.h"
#include "GameMerge/touch/SpiderWeb.h"
#include "GameMerge/ui/UiMain.h"

using namespace GameMerge;
using Engine::Vec2i;

namespace {

using MergeGuideTest = MergeUiTest;
using MergeHintTest = MergeUiTest;

bool pulsing(const EntityPtr& e) { return Engine::hasTweens(e->presentation.main); }

// all_of over no buttons is true, so a true result alone does not show that the panel has any.
bool panelWorks() {
    const auto buttons = UiMain::ins().entityDetail.root->allBelow<Engine::Button>(true);
    return std::all_of(buttons.begin(), buttons.end(), [](const auto& button) { return button->enabled; });
}

// A cell off the board and an empty cell both give "", so a failed lookup shows up as a wrong id
// and not as a crash.
std::string idAt(Vec2i at) {
    const Cell* cell = Map::getCell(at);
    return cell && cell->entity ? cell->entity->id : "";
}

} // namespace

TEST_F(MergeHintTest, ThreeIdleSecondsPulseTheFirstMergeablePairUntilTheNextTouch) {
    enterEmpty();
    put("202_002", 0, 0);
    put("202_002", 1, 0);
    tapCell({5, 5});
    game->wait(3.5);
    EXPECT_FALSE(Hint::e1) << "items at the top of their line are never hinted";

    SpiderWeb::add(put("201_001", 2, 2));
    const EntityPtr free = put("201_001", 4, 4);
    SpiderWeb::add(put("201_001", 5, 5));
    // tapCell already waits half a second after the touch, so the two checks below fall at about
    // 2.5 and 3.5 idle seconds, one on either side of the three.
    tapCell({6, 8});
    game->wait(2);
    EXPECT_FALSE(Hint::e1) << "not before three seconds";
    game->wait(1);
    ASSERT_TRUE(Hint::e1);
    EXPECT_EQ(Hint::e1->cell->coord, (Vec2i{2, 2})) << "one of the two may be webbed";
    EXPECT_EQ(Hint::e2, free);
    EXPECT_TRUE(pulsing(free));

    // The drag runs between two empty cells: a touch that moves nothing still ends the hint.
    game->drag(center({6, 8}), center({6, 7}));
    EXPECT_FALSE(Hint::e1);
    EXPECT_FALSE(pulsing(free));
    EXPECT_EQ(free->presentation.main->scale(), Engine::Vec3(1));
}

TEST_F(MergeGuideTest, TheFirstVisitAcceptsOnlyTheScriptedMovesAndTheSecondShowsNoTutorial) {
    enter();
    ASSERT_TRUE(GuideData::ins) << "no board was saved yet";
    // The tests' first board takes a script of its own in place of the one the archive installed.
    Guide::finger->destroy();
    Guide::finger2->destroy();
    writeData("config/game_merge/guide.txt", "Merge,2`1,1`1\nEmitter,2`4\nCompleteGoal\n");
    Guide::init();
    EXPECT_TRUE(Guide::finger->isActive()) << "the first step drags";
    EXPECT_FALSE(panelWorks());

    // The script shows 2,1 onto 1,1. The first drag has the right start and a wrong target; the
    // second is the right pair the wrong way round.
    for (const auto& [from, to] : {std::pair{Vec2i{2, 1}, Vec2i{3, 1}}, std::pair{Vec2i{1, 1}, Vec2i{2, 1}}})
        dragCell(from, to);
    EXPECT_EQ(idAt({1, 1}), "201_001");
    EXPECT_EQ(idAt({2, 1}), "201_001") << "a drop the step does not show springs back";
    EXPECT_EQ(readData("user/merge_map.xml"), "");

    dragCell({2, 1}, {1, 1});
    EXPECT_EQ(idAt({1, 1}), "201_002");
    EXPECT_FALSE(Guide::finger->isActive());
    EXPECT_TRUE(Guide::finger2->isActive()) << "the next step taps the emitter";

    tapCell({0, 0});
    tapCell({2, 4});
    // Read between the two taps on the emitter, as the second of them is the one that spends a
    // charge.
    const int charges = at(2, 4)->emit->count.current;
    tapCell({2, 4});
    EXPECT_EQ(at(2, 4)->emit->count.current, charges - 1);
    // The index counts from 0: Merge is 0, Emitter 1 and CompleteGoal 2.
    EXPECT_EQ(Guide::idx, 2) << "on to the goal";

    game->wait(0.5);
    game->tap(UiMain::ins().goal.goalItems.front()->btnComplete->node());
    EXPECT_FALSE(GuideData::ins) << "the script is over";
    EXPECT_TRUE(panelWorks());

    leave();
    enter();
    EXPECT_FALSE(GuideData::ins);
    EXPECT_EQ(idAt({1, 1}), "201_002");
}

TEST(MergeGuideData, AScriptReadsItsStepsAndRefusesAMissingCell) {
    GuideData script;
    // The blank after a comma, the "\r" and the empty line must all vanish: six line ends, yet
    // four steps.
    script.parse("Merge, 2`1, 1`1\r\n\nEmitter,3`4\nCompleteGoal\nLook\n");
    ASSERT_EQ(script.data.size(), 4u);
    EXPECT_EQ(script.data[0].coord1, (Vec2i{2, 1}));
    EXPECT_EQ(script.data[0].coord2, (Vec2i{1, 1}));
    EXPECT_EQ(script.data[1].coord1, (Vec2i{3, 4}));
    EXPECT_EQ(script.data[3].type, "Look");
    EXPECT_THROW(script.parse("Merge,2`1\n"), std::runtime_error);
}
