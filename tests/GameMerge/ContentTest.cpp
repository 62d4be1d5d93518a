// The merge board's shipped content: every goal can be made, every line climbs, every item is seen and named.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "Common/config/Tables.h"
#include "Engine/Components.h"
#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Image.h"
#include "Ox/data/FileStringIO.h"
#include "Ox/data/Unzip.h"
#include "Ox/table/Workbook.h"
#include "Ox/text/StringTable.h"
#include "support/GameTest.h"

namespace {

constexpr int GoalsShipped = 120;
constexpr int PlainLinesAtLeast = 8;
constexpr int LevelsAtLeast = 6;
constexpr int LevelsAtMost = 8;

// Goes by the first two characters alone: "001_001" is an emitter's id, "201_001" is not.
bool isEmitterLine(const std::string& id) { return id.starts_with("00") || id.starts_with("10"); }
// The part before the underscore, "201" for "201_003". An id without an underscore is its own
// line, since substr then takes the whole text.
std::string lineOf(const std::string& id) { return id.substr(0, id.find('_')); }

/// "a=2,b=1" as ids and numbers, in cell order.
std::vector<std::pair<std::string, int>> pairs(const std::string& cell) {
    std::vector<std::pair<std::string, int>> result;
    // Line breaks count as commas, so a cell may list its pairs over several lines. "a=2,\nb=1"
    // turns into "a=2,,b=1", and the empty part between the commas is skipped below.
    for (const std::string& part : Engine::split(Engine::replaceAll(cell, "\n", ","), ',')) {
        const std::string item(Engine::trim(part));
        if (item.empty()) continue;
        const size_t equals = item.find('=');
        // A part without "=" fails the running test but is then passed over, so the remaining
        // pairs are still checked.
        EXPECT_NE(equals, std::string::npos) << cell;
        if (equals == std::string::npos) continue;
        // stoi skips leading blanks, so "a = 2" reads as a and 2; a value that does not start with
        // a number throws and ends the test.
        result.emplace_back(std::string(Engine::trim(item.substr(0, equals))), std::stoi(item.substr(equals + 1)));
    }
    return result;
}

// Loads the shipped tables afresh for each test, as googletest builds a new fixture every time,
// and offers walks over merge lines and the first board that the tests share.
class ContentTest : public EngineTest {
protected:
    ContentTest() {
        Engine::registerEngineComponents();
        // The archive is unpacked into the test's data folder before the tables are opened.
        Ox::ZipHelper::ExtractAll(Ox::StreamingAssetReader::read("PersistentData.zip").value(), data.string());
        Common::ConfigLoader::exe();
        entities = Ox::Workbook::load("config/game_merge/entity.xml").map("Main");
        const Ox::Workbook shop = Ox::Workbook::load("config/game_merge/shop.xml");
        for (const Ox::Record& row : shop.list("Emitter")) shopEmitters.push_back(row.text("id"));
        // A normal item without a weight counts as weight 0 and is left out, while the emitters
        // above are taken whatever their row says.
        for (const Ox::Record& row : shop.list("Normal"))
            if (row.integer("Weight", 0) > 0) shopNormal.push_back(row.text("id"));
        firstBoard = Ox::Workbook::load("config/game_merge/level_initial.xml").grid("Main");
    }

    /// The merge line of `id`, lowest level first.
    std::vector<std::string> lineThrough(const std::string& id) const {
        // Walks backwards: it looks for the item that merges into `id`, takes that item's line and
        // adds `id` at the end. For 201_003 the calls go down to 201_001, and the result grows to
        // 201_001, 201_002, 201_003. An item that nothing merges into ends the recursion, so the
        // table must hold no loop. If two items merge into the same one, the later in map order
        // wins and the other is missing from the line.
        std::vector<std::string> line;
        for (const auto& [other, row] : entities)
            if (row.text("idMerged") == id) line = lineThrough(other);
        line.push_back(id);
        return line;
    }
    // Levels count from 1: the first item of a line has grade 1, the third has grade 3.
    int gradeOf(const std::string& id) const { return static_cast<int>(lineThrough(id).size()); }

    /// The first board's cells as (item id, webbed), from the top row down and the left column across.
    std::vector<std::pair<std::string, bool>> firstBoardItems() const {
        std::vector<std::pair<std::string, bool>> items;
        // The first three rows and two columns are not board cells. Row 3 is the top of the board,
        // y = 8, and row 11 is y = 0; column 2 is x = 0.
        for (size_t row = 3; row < firstBoard.size(); ++row)
            for (size_t column = 2; column < firstBoard[row].size(); ++column) {
                const std::vector<std::string> parts = Engine::split(firstBoard[row][column], ',');
                if (firstBoard[row][column].empty()) continue;
                // A cell reads "id" or "id,SpiderWeb"; any other second part leaves the item
                // unwebbed.
                items.emplace_back(std::string(Engine::trim(parts[0])),
                                   parts.size() > 1 && Engine::trim(parts[1]) == "SpiderWeb");
            }
        return items;
    }

    Ox::RecordMap entities;
    std::vector<std::string> shopEmitters;
    std::vector<std::string> shopNormal;
    // The sheet's raw text as [row][column], leading rows and columns included.
    Ox::Grid firstBoard;
};

} // namespace

TEST_F(ContentTest, EveryGoalCanBeMadeFromWhatTheEmittersGive) {
    // Start from the emitters that a player can have without luck: those on the first board and those for sale.
    std::set<std::string> made;
    // Items reached whose own outputs and merge result have not been followed yet.
    std::vector<std::string> open;
    const auto reach = [&](const std::string& id) {
        // An id goes on the list only the first time it is reached, so the loop below ends even
        // where emitters produce one another.
        if (made.insert(id).second) open.push_back(id);
    };
    // Webbed emitters count as well, as the flag is not looked at here.
    for (const auto& [id, webbed] : firstBoardItems())
        if (entities.at(id).filled("Emit")) reach(id);
    for (const std::string& id : shopEmitters) reach(id);
    while (!open.empty()) {
        const std::string id = open.back();
        open.pop_back();
        const Ox::Record& row = entities.at(id);
        for (const auto& [output, weight] : pairs(row.text("Emit")))
            if (weight > 0) reach(output);
        // One way of making an item is enough to count its merge result as reachable; how many are
        // needed plays no part.
        if (row.filled("idMerged")) reach(row.text("idMerged"));
    }

    const Ox::RecordList goals = Ox::Workbook::load("config/game_merge/goal.xml").list("Main");
    // Rows with an empty Goal are allowed in the table but do not count towards the total.
    ASSERT_EQ(std::ranges::count_if(goals, [](const Ox::Record& row) { return row.filled("Goal"); }), GoalsShipped);
    int previousSize = 0;
    for (const Ox::Record& row : goals) {
        // A goal's size is the number of first-level items merged into what it asks for.
        int size = 0;
        std::set<std::string> asked;
        for (const auto& [id, count] : pairs(row.text("Goal"))) {
            EXPECT_TRUE(made.contains(id)) << row.where() << ": nothing makes " << id;
            EXPECT_TRUE(asked.insert(id).second) << row.where() << ": " << id << " twice";
            EXPECT_GT(count, 0) << row.where();
            // Two items merge into one of the next level, so an item of grade g stands for 2^(g-1)
            // first-level items. Two items of grade 3 add 2 << 2 = 8.
            size += count << (gradeOf(id) - 1);
        }
        EXPECT_GE(size, previousSize) << row.where() << ": smaller than the goal before it";
        // A blank reward reads as 1 and passes; a written zero or negative one fails.
        EXPECT_GT(row.integer("Money4", 1), 0) << row.where();
        previousSize = size;
    }
}

TEST_F(ContentTest, LinesClimbAndEmittersComeInThreeKinds) {
    std::map<std::string, std::vector<std::string>> lines;
    // One flag for each kind met: an emitter that is not persistent sets usedUp, a persistent one
    // sets locking if its EmitCdDuration is above 0 and regenerating otherwise.
    bool regenerating = false, locking = false, usedUp = false;
    for (const auto& [id, row] : entities) {
        EXPECT_GE(row.integer("SellingPrice"), 1) << row.where();
        if (row.filled("idMerged")) {
            // An assertion, since a merge target that is not in the table makes the rest of the
            // walk pointless.
            ASSERT_TRUE(entities.contains(row.text("idMerged"))) << row.where();
            EXPECT_EQ(lineOf(row.text("idMerged")), lineOf(id)) << row.where() << ": merges into another line";
        } else {
            // An item that merges into nothing is the top, and its chain stands for the whole
            // line. With two tops under one key the later chain replaces the earlier, and the
            // count below then no longer matches.
            lines[lineOf(id)] = lineThrough(id);
        }
        if (!row.filled("Emit")) {
            EXPECT_FALSE(isEmitterLine(id)) << row.where() << ": a plain item among the emitters' ids";
            continue;
        }
        EXPECT_TRUE(isEmitterLine(id)) << row.where() << ": an emitter outside the emitters' ids";
        EXPECT_GT(row.integer("EmitCount"), 0) << row.where();
        for (const auto& [output, weight] : pairs(row.text("Emit"))) {
            EXPECT_TRUE(entities.contains(output)) << row.where() << ": " << output;
            EXPECT_GT(weight, 0) << row.where() << ": " << output;
        }
        // A blank EmitIsPersistent means persistent.
        if (!row.flag("EmitIsPersistent", true)) {
            usedUp = true;
            continue;
        }
        // A persistent emitter that never got a charge back would be dead once empty.
        EXPECT_GT(row.integer("EmitCdDuration2", 0), 0) << row.where();
        (row.integer("EmitCdDuration", 0) > 0 ? locking : regenerating) = true;
    }
    EXPECT_TRUE(regenerating && locking && usedUp);

    int plainLines = 0;
    // Comparing the number of ids under the key with the chain's length finds side branches: seven
    // ids with a chain of six means that one item is off the chain.
    for (const auto& [key, line] : lines) {
        SCOPED_TRACE(key);
        // Every item of the line is on the one chain that ends at its top.
        EXPECT_EQ(std::ranges::count_if(entities, [&](const auto& entry) { return lineOf(entry.first) == key; }),
                  static_cast<long>(line.size()));
        // Emitter lines are held to the single chain, but not to the lengths and rising prices
        // asked of plain lines.
        if (isEmitterLine(key)) continue;
        ++plainLines;
        EXPECT_GE(line.size(), LevelsAtLeast);
        EXPECT_LE(line.size(), LevelsAtMost);
        // Starts at the second level, as each price is compared with the one before and has to be
        // strictly higher.
        for (size_t level = 1; level < line.size(); ++level)
            EXPECT_GT(entities.at(line[level]).integer("SellingPrice"),
                      entities.at(line[level - 1]).integer("SellingPrice"))
                << line[level];
    }
    EXPECT_GE(plainLines, PlainLinesAtLeast);
}

TEST_F(ContentTest, EveryItemIsSeenNamedAndHeard) {
    const Engine::NodeRef views = Engine::Templates::get("GameMerge/Entity/Entity");
    ASSERT_TRUE(views);
    std::map<std::string, Engine::NodeRef> byId;
    // Group 0 is passed over; the children of the later groups are item views named by their ids.
    for (int group = 1; group < views->childCount(); ++group)
        for (const Engine::NodeRef& view : views->child(group)->children())
            EXPECT_TRUE(byId.emplace(view->name, view).second) << view->name << " in two groups";
    for (const char* misc : {"Misc/Cd/val", "Misc/FlagComplete", "Misc/SpiderWeb", "Misc/EmitEffect/Light"})
        EXPECT_TRUE(views->tryFind(misc)) << misc;

    // A lookup that hands back its own key is taken as a missing text.
    const auto named = [](const std::string& key) { return Ox::StringTable::get(key) != key; };
    for (const auto& [id, row] : entities) {
        SCOPED_TRACE(id);
        // Has to be an assertion: byId[id] below would otherwise add an empty reference and then
        // be followed.
        ASSERT_TRUE(byId.contains(id));
        // Panels show an item by the first picture of its view.
        const Engine::Ref<Engine::Image> icon = byId[id]->firstBelow<Engine::Image>();
        ASSERT_TRUE(icon && icon->sprite);
        EXPECT_TRUE(byId[id]->tryFind("Main"));
        EXPECT_TRUE(named("GameMerge_EntityName#" + id));
        EXPECT_TRUE(named("GameMerge_EntityDescr#" + id));
        EXPECT_TRUE(named("GameMerge_MergeLine#" + lineOf(id)));
    }
    for (const char* key : {"GameMerge_SpiderWebCover", "Money3NotEnough"}) EXPECT_TRUE(named(key)) << key;

    for (const char* clip : {"GameMerge/Audio/Sound/合成", "GameMerge/Audio/Sound/发射器发射",
                             "GameMerge/Audio/Sound/满足研发条件", "Game2/Audio/Sound/就餐流程_客户付款"})
        EXPECT_TRUE(
            std::filesystem::is_regular_file(Engine::Files::shippedFolder() / "sound" / (std::string(clip) + ".ogg")))
            << clip;
}

TEST_F(ContentTest, TheFirstBoardHoldsKnownItemsAndTheTutorialPlaysOnIt) {
    // Twelve rows are the three skipped ones and nine of the board; nine columns are the two
    // skipped ones and seven of the board. cellAt below indexes the grid without a check of its
    // own, so both sizes are asserted first.
    ASSERT_GE(firstBoard.size(), 12u);
    ASSERT_GE(firstBoard[11].size(), 9u);
    int webbed = 0;
    for (const auto& [id, web] : firstBoardItems()) {
        EXPECT_TRUE(entities.contains(id)) << id;
        webbed += web;
    }
    EXPECT_GT(webbed, 0);
    for (const std::string& id : shopNormal) EXPECT_TRUE(entities.contains(id)) << id;
    for (const std::string& id : shopEmitters) EXPECT_TRUE(entities.at(id).filled("Emit")) << id;
    EXPECT_GE(shopNormal.size(), 6u);

    // The tutorial's taps land on an emitter whose output is certain, and its hand drags from right to left.
    const auto cellAt = [&](const std::string& coord) {
        // A coordinate is written as x, a backtick and y. For x = 3 and y = 4 the sheet's row is
        // 11 - 4 = 7 and its column 3 + 2 = 5; the id is what stands before the first comma.
        const std::vector<std::string> xy = Engine::split(coord, '`');
        return std::string(Engine::split(firstBoard[11 - std::stoi(xy[1])][std::stoi(xy[0]) + 2], ',')[0]);
    };
    int steps = 0;
    for (const std::string& line : Engine::split(
             Ox::FileStringIO::read(Ox::PathHelper::GetPersistentDataPath() + "config/game_merge/guide.txt").value(),
             '\n')) {
        // Trimming also drops a carriage return at the line's end.
        const std::vector<std::string> cells = Engine::split(std::string(Engine::trim(line)), ',');
        if (cells[0] == "Emitter") {
            // With a single pair in Emit there is just one possible output, whatever its weight.
            EXPECT_EQ(pairs(entities.at(cellAt(cells.at(1))).text("Emit")).size(), 1u) << line;
        } else if (cells[0] == "Merge") {
            // stoi stops at the backtick, so this compares the x of both cells and ignores y.
            EXPECT_GT(std::stoi(cells.at(1)), std::stoi(cells.at(2))) << line << ": the hand drags leftwards";
        }
        // Blank lines of the guide are not counted as steps.
        steps += !cells[0].empty();
    }
    EXPECT_GT(steps, 2);
}
