/*
 * Checks what the merge mode stores and how it comes back: the board, the player's record, the
 * delivery queue and the older MapState snapshot. A test either writes a save before entering, or
 * changes the running game, saves and loads again. Entering a second time reloads the scene, which
 * makes the stored data the source of what is then compared. Damaged saves are covered as well,
 * from a single bad entry to a file that is no XML at all. Board, record and queue are static, so
 * several tests change them in place between a save and a load.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Engine/core/Time.h"
#include "Engine/platform/Files.h"
#include "Engine/tween/Tween.h"
#include "GameMerge/MergeTest.h"
#include "GameMerge/board/EntityPlace.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/guide/GuideData.h"
#include "GameMerge/save/EntityQueuePersist.h"
#include "GameMerge/save/MapPersist.h"
#include "GameMerge/save/Player.h"
#include "GameMerge/save/PlayerPersist.h"
#include "GameMerge/shop/EntityQueue.h"
#include "GameMerge/spare/MapState.h"
#include "Ox/data/DataPersist.h"

using namespace GameMerge;
namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

using MergeSaveTest = MergeTest;

/// The board as text, one "id@x,y" an item in the standard order.
std::string board() {
    std::string text;
    // The traversal goes row by row from y 0 and by x within a row, so equal strings mean equal
    // boards: 202_002@3,3 stands before 001_001@2,4.
    MapTraversal::allEntities(
        [&](const EntityPtr& e) { text += fmt::format("{}@{},{} ", e->id, e->cell->coord.x, e->cell->coord.y); });
    return text;
}

/// The files of the folder other than `except`, with their texts.
std::vector<std::string> otherFiles(const fs::path& folder, const std::string& except) {
    // A directory is walked in no set order, so callers should look for a text among the results
    // and not rely on its place. A file that cannot be read counts as an empty text.
    std::vector<std::string> texts;
    for (const auto& file : fs::directory_iterator(folder))
        if (file.path().filename() != except) texts.push_back(Engine::Files::read(file.path()).value_or(""));
    return texts;
}

} // namespace

// From the two corners named below, a table position becomes a cell by x = column - 2 and y = 11 -
// row: row 3, column 8 gives 6,8.
TEST_F(MergeSaveTest, TheFirstBoardComesFromItsTableAndTheNextVisitRestoresTheChangedOne) {
    enter();
    // Grid row 11, column 2 is the bottom-left cell; row 3, column 8 the top-right one.
    EXPECT_EQ(board(), "201_002@0,0 201_001@1,1 201_001@2,1 001_001@2,4 202_001@4,4 202_002@6,8 ");
    EXPECT_TRUE(at(4, 4)->isWebbed());
    EXPECT_FALSE(at(2, 1)->isWebbed());
    EXPECT_EQ(readData("user/merge_map.xml"), "") << "the first board is not saved until it changes";
    EXPECT_TRUE(GuideData::ins) << "the first board comes with the tutorial";

    // Moves one item away from its place in the table, so that the restored board cannot be
    // mistaken for a newly laid out one.
    EntityPlace::exeInstant(at(6, 8), *Map::getCell({3, 3}));
    MapPersist::save();
    enter();
    EXPECT_EQ(board(), "201_002@0,0 201_001@1,1 201_001@2,1 202_002@3,3 001_001@2,4 202_001@4,4 ");
    EXPECT_TRUE(at(4, 4)->isWebbed());
    EXPECT_FALSE(at(3, 3)->isWebbed());
    EXPECT_FALSE(GuideData::ins) << "a restored board has no tutorial";
    // Rows come first: nine rows of seven cells, indexed as data[y][x].
    ASSERT_EQ(Map::data.size(), 9u);
    EXPECT_EQ(Map::data[8].size(), 7u);
}

TEST_F(MergeSaveTest, AnUnreadableBoardIsSetAsideAndTheFirstBoardLaidOut) {
    enter();
    // With 202_002 now at 3,3, finding it at 6,8 again after the reload shows that the board came
    // from the table and not from what was in memory.
    EntityPlace::exeInstant(at(6, 8), *Map::getCell({3, 3}));
    const std::string broken = "<Root><Entity Id=\"201_001\" Coord=\"0,0\">";
    writeData("user/merge_map.xml", broken);
    const auto errors = game->collectErrors([&] { enter(); });
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("merge_map.xml cannot be read")));
    EXPECT_EQ(board(), "201_002@0,0 201_001@1,1 201_001@2,1 001_001@2,4 202_001@4,4 202_002@6,8 ");
    // This save writes merge_map.xml anew; the broken text must still be found in some other file
    // of the folder.
    MapPersist::save();
    EXPECT_THAT(otherFiles(data / "user", "merge_map.xml"), testing::Contains(broken));
}

TEST_F(MergeSaveTest, AnEntryThatCannotBeRestoredIsSkippedAndTheRestComesBack) {
    // Four entries are dropped: an unknown id, a coordinate that is no number, x = 7 on a board
    // whose columns end at 6, and a second item for the taken cell 0,0, where the first one stays.
    // Bad Emit values cost an entry nothing but those values.
    writeData("user/merge_map.xml", R"(<Root>
        <Entity Id="201_001" Coord="0,0"/>
        <Entity Id="999_001" Coord="1,0"/>
        <Entity Id="201_002" Coord="two,0"/>
        <Entity Id="201_002" Coord="7,0"/>
        <Entity Id="201_003" Coord="0,0"/>
        <Entity Id="201_003" Coord="3,0"><Emit CdTime="x" CdTime2="y" Count="2"/></Entity>
        <Entity Id="001_001" Coord="4,0"><Emit CdTime="Monday" CdTime2="" Count="many"/></Entity>
        <Entity Id="004_001" Coord="5,0"><Emit CdTime="2026-01-05 09:00:00" CdTime2="2026-01-05 09:00:00" Count="99"/></Entity>
    </Root>)");
    enter();
    EXPECT_EQ(board(), "201_001@0,0 201_003@3,0 001_001@4,0 004_001@5,0 ");
    EXPECT_EQ(at(4, 0)->emit->count.current, 2) << "unreadable charges stay full";
    EXPECT_TRUE(at(4, 0)->emit->enabled) << "an unreadable lock start counts as long over";
    EXPECT_EQ(at(5, 0)->emit->count.current, 5) << "charges stay within the maximum";
}

TEST_F(MergeSaveTest, ChargesAndClocksComeBackAndMinusOneMeansFull) {
    writeData("user/merge_map.xml", R"(<Root>
        <Entity Id="001_001" Coord="0,0"><Emit CdTime="0001-01-01 00:00:00" CdTime2="2026-01-05 08:59:30" Count="1"/></Entity>
        <Entity Id="004_001" Coord="1,0" SpiderWeb="true"><Emit CdTime="0001-01-01 00:00:00" CdTime2="0001-01-01 00:00:00" Count="-1"/></Entity>
    </Root>)");
    // Set before enter(), which starts the game. The stored CdTime2 is then 30 seconds old, and
    // the single charge is expected back unchanged.
    setup.now = Engine::DateTime::of(2026, 1, 5, 9, 0, 0);
    enter();
    EXPECT_EQ(at(0, 0)->emit->count.current, 1);
    EXPECT_EQ(at(0, 0)->emit->cdTime2.toString(), "2026-01-05 08:59:30");
    // The stored -1 is turned into this emitter's maximum of 5.
    EXPECT_EQ(at(1, 0)->emit->count.current, 5);
    // Only the free emitter pulses.
    EXPECT_TRUE(at(1, 0)->isWebbed());
    EXPECT_TRUE(Engine::hasTweens(at(0, 0)->presentation.main));
    EXPECT_FALSE(Engine::hasTweens(at(1, 0)->presentation.main));

    MapPersist::save();
    // The times and the count must be written just as they were read, so that loading and saving
    // again does not shift a clock.
    EXPECT_THAT(readData("user/merge_map.xml"),
                testing::HasSubstr(R"(<Emit CdTime="0001-01-01 00:00:00" CdTime2="2026-01-05 08:59:30" Count="1" />)"));
    EXPECT_THAT(readData("user/merge_map.xml"),
                testing::HasSubstr(R"(<Entity Id="004_001" Coord="1,0" SpiderWeb="true">)"));
}

TEST_F(MergeSaveTest, ThePlayerFileKeepsStaminaAboveItsMaximumAndTheCompletedGoals) {
    writeData("user/merge.xml",
              "<Root><Muscle>65</Muscle><GoalCompleted><Item>0</Item><Item>2</Item>"
              "</GoalCompleted></Root>");
    enter();
    EXPECT_EQ(Player::ins().muscle.current, 65);
    EXPECT_EQ(Player::ins().muscle.max, 50);
    EXPECT_THAT(Player::ins().goalCompleted, ElementsAre("0", "2"));

    // 49 is neither the 65 from the file nor the full 50, so it can only come from the save made
    // here.
    Player::ins().muscle.current = 49;
    PlayerPersist::save();
    // Wipes the record in memory; without this the checks would pass even if load() did nothing.
    Player::ins() = {};
    PlayerPersist::load();
    EXPECT_EQ(Player::ins().muscle.current, 49);
    EXPECT_THAT(Player::ins().goalCompleted, ElementsAre("0", "2"));
}

TEST_F(MergeSaveTest, AnUnreadablePlayerFileLeavesTheRecordAsItIs) {
    // The file is sound XML with a value that is no number: stamina stays at its full 50.
    writeData("user/merge.xml", "<Root><Muscle>lots</Muscle></Root>");
    enter();
    EXPECT_EQ(Player::ins().muscle.current, 50);
    writeData("user/merge.xml", "not xml");
    // 12 tells a record left alone from one that was reset, which would show 50.
    Player::ins().muscle.current = 12;
    const auto errors = game->collectErrors([] { PlayerPersist::load(); });
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("merge.xml cannot be read")));
    EXPECT_EQ(Player::ins().muscle.current, 12);
}

TEST_F(MergeSaveTest, TheQueueComesBackExactlyAsStored) {
    enter();
    EXPECT_TRUE(EntityQueuePersist::load().empty());
    // The repeated id matters: the queue is a list in order, and two of the same item are two
    // deliveries.
    EntityQueuePersist::save({"201_001", "001_001", "201_001"});
    EXPECT_THAT(EntityQueuePersist::load(), ElementsAre("201_001", "001_001", "201_001"));
    EntityQueuePersist::save({});
    EXPECT_TRUE(EntityQueuePersist::load().empty());

    // An item the tables no longer know would be delivered as a blank and gone at the next start: it is left out.
    EntityQueuePersist::save({"999_001", "201_002"});
    // Entering fills EntityQueue::data from the stored queue, and the unknown 999_001 is dropped
    // on that way.
    enter();
    EXPECT_THAT(EntityQueue::data, ElementsAre("201_002"));
}

TEST_F(MergeSaveTest, TheOlderSnapshotReadsBackWhatItRecorded) {
    enter();
    // One charge is below this emitter's full 2, so the value read back below cannot be a default.
    at(2, 4)->emit->count.current = 1;
    MapState::record();
    MapState::save();
    EXPECT_THAT(Ox::DataPersist::getString(MapState::Key), testing::HasSubstr("4^4,202_001,1,,,,,,,,|"));
    // Emptied first, so that all that is checked from here on was filled in by load().
    MapState::data.clear();
    MapState::load();
    // The row comes first here too: data[4][2] is the cell 2,4.
    const MapState::CellData& emitter = MapState::data[4][2];
    EXPECT_EQ(emitter.idEntity, "001_001");
    EXPECT_FALSE(emitter.spiderWeb);
    EXPECT_EQ(emitter.emitCount, 1);
    EXPECT_EQ(emitter.emitCdTime2, at(2, 4)->emit->cdTime2.toString());
    EXPECT_EQ(MapState::data[4][4].idEntity, "202_001");
    EXPECT_TRUE(MapState::data[4][4].spiderWeb);
    EXPECT_EQ(MapState::data[4][4].emitCount, -1) << "a plain item has no charges";
    // The cell 1,0 is empty on the first board, and an empty cell reads back with an empty id.
    EXPECT_EQ(MapState::data[0][1].idEntity, "");
}
