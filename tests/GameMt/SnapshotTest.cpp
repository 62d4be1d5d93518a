/*
 * Saves board states, changes the board and checks that undoing brings the earlier states back.
 * `described` turns the board into text, with hit points and layers, so that two states can be
 * compared as strings. Moves, goals and score live outside the board and are checked separately.
 * The records, the player and the rating outlive a test, so the fixture resets them before each
 * one. A last test clears the board and counts what lands in the entity pools.
 */
#include <gmock/gmock.h>

#include "GameMt/MtTest.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/snapshot/Record.h"
#include "GameMt/rules/swap/Swap.h"

using namespace GameMt;

namespace {

std::string pieceText(const Entity& entity) { return entity.kindId + ":" + std::to_string(entity.life.hp); }

/// Every cell that holds anything: its main piece (a coalition as its members), then its covers and its pads.
std::string described() {
    std::string text;
    MapTraversal::allCells([&](Cell& cell) {
        // Empty cells write nothing, so an empty board gives an empty string.
        if (!cell.entity && cell.entityLayers.empty() && cell.entityLayersNegative.empty()) return;
        text += cell.coord.toString() + " ";
        if (cell.entity) text += pieceText(*cell.entity);
        // A layer is written as " +Lock_001:1", and an exclamation mark follows if its own cell
        // pointer doesn't lead back to this cell. A restore that puts a layer in the right list
        // but links it wrongly therefore changes the text.
        for (const Entity* cover : cell.entityLayers)
            text += " +" + pieceText(*cover) + (cover->cell == &cell ? "" : "!");
        for (const Entity* pad : cell.entityLayersNegative)
            text += " -" + pieceText(*pad) + (pad->cell == &cell ? "" : "!");
        text += "\n";
    });
    return text;
}

} // namespace

class SnapshotTest : public MtTest {
protected:
    SnapshotTest() {
        RecordData::ins().data.clear();
        PlayerMgr::ins().local = {};
        StarRating::ins().reset();
    }
    ~SnapshotTest() override { RecordData::ins().data.clear(); }

    // The position is the lower left corner of a larger piece. The first bind ties the piece to
    // that cell, and the second is needed for its other cells: a box placed at (3, 0) is later
    // found at (4, 1) too.
    static Entity& place(const std::string& kind, Coord at) {
        Entity& entity = *EntityCache::ins().get(kind);
        EntityCellRelation::bind(entity, *MapHelper::getCell(at));
        EntityCellRelation2::bind(entity);
        return entity;
    }

    static void addLayer(std::vector<Entity*>& list, const std::string& kind, Coord at, int hp) {
        Entity& entity = *EntityCache::ins().get(kind);
        // Layers don't go through the bind calls used for main pieces, so the link back to the
        // cell is set here.
        entity.cell = MapHelper::getCell(at);
        // Overrides the hit points the entity came with, so that a layer can start partly worn.
        entity.life.hp = hp;
        list.push_back(&entity);
    }
};

TEST_F(SnapshotTest, UndoRestoresEveryPieceLayerGoalAndTheMove) {
    lay("1a\n23\n.45");
    place("BigBox_001", {3, 0});
    Entity& leader = place("FourCell_001", {5, 0});
    // One dead member in an otherwise living coalition shows whether hit points are kept for each
    // member or just for the whole piece.
    leader.coalition->members[2]->life.hp = 0;
    // The dot in the last line leaves (0, 0) without a main piece, so this cell checks that layers
    // are saved where there is nothing between them.
    Cell& stacked = *MapHelper::getCell({0, 0});
    addLayer(stacked.entityLayers, "Lock_001", stacked.coord, 1);
    addLayer(stacked.entityLayers, "Cover_001", stacked.coord, 2);
    addLayer(stacked.entityLayersNegative, "Pad_001", stacked.coord, 1);
    Player& player = PlayerMgr::ins().local;
    player.step.current = 12;
    player.passTarget.collection.emplace("Base_1", 5);
    StarRating::ins().score = 340;
    const std::string start = described();
    Rollback::save();
    EXPECT_FALSE(Rollback::canRecover()) << "the level start alone cannot be undone";
    // Recovering with a single record must leave the board as it is, not empty it.
    Rollback::recover();
    EXPECT_EQ(described(), start);

    // A move: pieces swap and die, a cover breaks, a goal is counted and the move is spent.
    Swap::exe({0, 1}, {1, 1});
    // Takes the cover from 2 hit points to 1, a change that shows in the text although no piece
    // has moved.
    stacked.entityLayers[1]->life.hp = 1;
    // Removes the blue piece at (1, 0), so that undoing has to put back a piece that is no longer
    // on the board.
    EntityCellRelation::unbind(*MapHelper::getCell({1, 0})->entity);
    player.step.current = 11;
    player.passTarget.collection["Base_1"] = 4;
    StarRating::ins().score = 400;
    const std::string afterFirst = described();
    Rollback::save();
    // A second move.
    EntityCellRelation::unbind(*stacked.entityLayersNegative.front());
    player.step.current = 10;
    StarRating::ins().score = 450;
    Rollback::save();

    // The newest record is the present state, so undoing leads to the one before it. With start,
    // first and second saved, the first call returns to the state after move one and the second
    // call to the start, which is then the single record left.
    ASSERT_TRUE(Rollback::canRecover());
    Rollback::recover();
    EXPECT_EQ(described(), afterFirst);
    EXPECT_EQ(player.step.current, 11);
    EXPECT_EQ(StarRating::ins().score, 400);

    Rollback::recover();
    EXPECT_EQ(described(), start);
    EXPECT_EQ(player.step.current, 12);
    EXPECT_EQ(player.passTarget.collection.at("Base_1"), 5);
    EXPECT_EQ(StarRating::ins().score, 340);
    EXPECT_FALSE(Rollback::canRecover());

    // The 2 x 2 pieces came back whole at their corner, the dead member still dead.
    const Entity& box = *MapHelper::getCell({4, 1})->entity;
    EXPECT_EQ(box.kindId, "BigBox_001");
    EXPECT_EQ(box.cell, MapHelper::getCell({3, 0}));
    // The cell (6, 0) belongs to the member that was killed before the first save, while member 0
    // must be back at the corner (5, 0).
    const Entity& member = *MapHelper::getCell({6, 0})->entity;
    ASSERT_TRUE(member.coalition);
    EXPECT_EQ(member.coalition->members[0]->cell, MapHelper::getCell({5, 0}));
    EXPECT_TRUE(member.life.isDead());
}

TEST_F(SnapshotTest, ClearingTheBoardPoolsEveryEntityOnce) {
    lay("1a\n23");
    place("FourCell_001", {4, 4});
    Record::clear();
    EXPECT_EQ(described(), "");
    // Adds up the pools of all kinds. The coalition covers four cells, so pooling it once for each
    // cell would give nine entities here instead of six.
    size_t pooled = 0;
    for (const auto& [kind, pool] : EntityCache::ins().data) pooled += pool.size();
    // Four plain pieces, the lock, and the coalition as its leader.
    EXPECT_EQ(pooled, 6u);
    EXPECT_TRUE(takeErrors().empty());
}
