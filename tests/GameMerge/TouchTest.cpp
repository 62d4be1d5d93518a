/*
 * Plays the merge board by taps and drags and looks at what stands where afterwards. A drop moves,
 * merges, pushes aside or springs back; a tap selects, and a further tap on the selected item
 * works it. Most checks read the map through the small helpers below, while others read the save
 * files to tell which moves store the board. Items put down by a test are not saved by that alone,
 * which is what makes an unchanged file a useful sign.
 */
#include <gmock/gmock.h>

#include "GameMerge/MergeUiTest.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/save/Player.h"
#include "GameMerge/stamina/MusicleRecovery.h"
#include "GameMerge/touch/SellTest.h"
#include "GameMerge/touch/SpiderWeb.h"
#include "GameMerge/touch/UiTouch.h"

using namespace GameMerge;
using Engine::Vec2i;

namespace {

using MergeTouchTest = MergeUiTest;

// An empty cell and a place off the board both give an empty string.
std::string idAt(Vec2i at) {
    const Cell* cell = Map::getCell(at);
    return cell && cell->entity ? cell->entity->id : "";
}

// The coordinate of the selection mark, or (-1, -1), which is no cell of the board, when nothing
// is marked.
Vec2i marked() {
    const Cell* cell = UiTouch::ins().selectFlag.cell;
    return cell ? cell->coord : Vec2i{-1, -1};
}

// Only for a cell that holds an emitter; nothing is checked on the way to the count.
int charges(Vec2i at) { return Map::getCell(at)->entity->emit->count.current; }

} // namespace

TEST_F(MergeTouchTest, ADropMovesMergesOrPushesAsideAndSavesTheBoard) {
    enterEmpty();
    put("201_001", 0, 0);
    dragCell({0, 0}, {3, 3});
    EXPECT_EQ(idAt({0, 0}), "");
    EXPECT_EQ(idAt({3, 3}), "201_001");
    EXPECT_EQ(marked(), (Vec2i{3, 3}));
    EXPECT_THAT(readData("user/merge_map.xml"), testing::HasSubstr(R"(Coord="3,3")"));

    put("201_001", 4, 3);
    dragCell({3, 3}, {4, 3});
    EXPECT_EQ(idAt({3, 3}), "");
    EXPECT_EQ(idAt({4, 3}), "201_002") << "two equal items become the next level";
    // After a merge the selection moves to the newly made item, not to either of the two that went
    // into it.
    EXPECT_EQ(UiTouch::ins().eSelected, at(4, 3));
    EXPECT_EQ(marked(), (Vec2i{4, 3}));

    // The item in the way goes to the empty cell nearest to it; the dropped item's own cell does not count yet.
    put("202_001", 5, 3);
    // The item at (5,3) can go to (5,2) or (5,4), each one cell away. (4,3) is as near but still
    // belongs to the dragged item, and (5,2) comes first.
    dragCell({4, 3}, {5, 3});
    EXPECT_EQ(idAt({5, 3}), "201_002");
    EXPECT_EQ(idAt({5, 2}), "202_001") << "of the nearest, the first in board order";
    EXPECT_EQ(idAt({4, 3}), "");
}

TEST_F(MergeTouchTest, AnEqualItemMergesWithItsWebbedTwinAndFreesIt) {
    enterEmpty();
    put("201_001", 0, 0);
    SpiderWeb::add(put("201_001", 1, 0));
    dragCell({0, 0}, {1, 0});
    EXPECT_EQ(idAt({1, 0}), "201_002");
    // The web belonged to the item that was merged away, so the new one can be moved freely.
    EXPECT_FALSE(at(1, 0)->isWebbed());
}

TEST_F(MergeTouchTest, OnAFullBoardAPushSwapsTheTwoItems) {
    enterEmpty();
    put("201_001", 0, 0);
    put("202_001", 1, 0);
    // Filled only after the two items are placed, so that they keep their cells and no empty one
    // is left to push into.
    fillBoard();
    dragCell({0, 0}, {1, 0});
    EXPECT_EQ(idAt({0, 0}), "202_001");
    EXPECT_EQ(idAt({1, 0}), "201_001");
}

TEST_F(MergeTouchTest, RefusedDropsSpringBackAndOnlyATopLevelPairIsSaved) {
    enterEmpty();
    put("201_001", 0, 0);
    SpiderWeb::add(put("202_001", 1, 0));
    put("202_002", 0, 2);
    put("202_002", 1, 2);
    const Engine::Vec2 home = center({0, 0});
    struct Drop {
        const char* what;
        Engine::Vec2 to;
    };
    // Each drop starts from the same cell, so the checks inside the loop also make sure that the
    // item is back for the next one. The first target lies within the item's own cell, the second
    // beyond the board's edge.
    for (const Drop& drop :
         {Drop{"its own cell", home + Engine::Vec2(30, 20)}, Drop{"off the board", Engine::Vec2(0, 620)},
          Drop{"a webbed item of another id", center({1, 0})}}) {
        game->drag(home, drop.to);
        game->wait(0.5);
        EXPECT_EQ(idAt({0, 0}), "201_001") << drop.what;
        // The view must return exactly to its cell's position, or it would stand askew from the
        // cell that owns it.
        EXPECT_EQ(Engine::Vec2(at(0, 0)->presentation.root->position()), Map::getCell({0, 0})->presentation.localPos)
            << drop.what;
        // The file is still the empty root, although four items are on the board, so neither
        // putting them down nor a refused drop has written it.
        EXPECT_EQ(readData("user/merge_map.xml"), "<Root/>") << drop.what << " leaves the board unsaved";
    }
    dragCell({0, 2}, {1, 2});
    EXPECT_EQ(idAt({0, 2}), "202_002");
    EXPECT_EQ(idAt({1, 2}), "202_002");
    EXPECT_THAT(readData("user/merge_map.xml"), testing::HasSubstr("202_002")) << "still saved";
}

TEST_F(MergeTouchTest, TheSecondTapOnAnEmitterProducesForOneStamina) {
    enterEmpty();
    put("004_001", 3, 3);
    put("201_001", 0, 0);
    tapCell({3, 3});
    EXPECT_EQ(charges({3, 3}), 5) << "a first tap only selects";
    tapCell({3, 3});
    EXPECT_EQ(charges({3, 3}), 4);
    EXPECT_EQ(Player::ins().muscle.current, 49);
    // About half a second has run since the emission, the time the tap itself waits, so the clock
    // was set at the moment of the emission.
    EXPECT_NEAR(Engine::DateTime::now() - MusicleRecovery::time(), 0.5, 0.05) << "the stamina clock starts";
    EXPECT_THAT(readData("user/merge.xml"), testing::HasSubstr("<Muscle>49</Muscle>"));

    // Moves the selection away from the emitter, so the following tap selects it again and uses no
    // charge.
    tapCell({0, 0});
    tapCell({3, 3});
    EXPECT_EQ(charges({3, 3}), 4) << "a tap elsewhere makes the next tap a first one";

    // A dropped emitter is selected where it lands, so one tap works it.
    dragCell({3, 3}, {5, 5});
    tapCell({5, 5});
    EXPECT_EQ(charges({5, 5}), 3);
    EXPECT_EQ(Player::ins().muscle.current, 48);
}

TEST_F(MergeTouchTest, WithoutStaminaASecondTapOffersMoreAndAWebbedEmitterNeverProduces) {
    enterEmpty();
    SpiderWeb::add(put("004_001", 2, 2));
    // The web stops the second tap before anything is paid: both the charges and the stamina stay
    // whole.
    tapTwice({2, 2});
    EXPECT_EQ(charges({2, 2}), 5);
    EXPECT_EQ(Player::ins().muscle.current, 50);

    put("201_001", 0, 0);
    Player::ins().muscle.current = 0;
    tapTwice({0, 0});
    EXPECT_TRUE(game->tryFind("MuscleAdd/Item/btn")) << "a plain item offers stamina too";
}

TEST_F(MergeTouchTest, AnEmitterLineItemIsSoldOnlyWhileAnotherAsHighStays) {
    enterEmpty();
    const EntityPtr first = put("001_001", 0, 0);
    // It is the only one of its line, so selling it would leave the player without that emitter.
    EXPECT_FALSE(SellTest::exe(first));
    const EntityPtr second = put("001_001", 1, 0);
    SpiderWeb::add(second);
    EXPECT_TRUE(SellTest::exe(first)) << "a webbed one counts as staying";
    EXPECT_FALSE(SellTest::exe(second)) << "but cannot itself be sold";
    // The rule protects emitter lines only; a plain item can be sold even if it is the last of its
    // kind.
    EXPECT_TRUE(SellTest::exe(put("201_001", 2, 0)));
}
