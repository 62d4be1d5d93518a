/*
 * Writes a small section table, loads it and checks the level range each section is given and
 * which section a level number leads to.
 */
#include <gtest/gtest.h>

#include "Home/section/SectionData.h"
#include "assets/tables/Spreadsheet.h"
#include "support/GameTest.h"

using namespace Home;

TEST_F(EngineTest, SectionsNumberTheirLevelsAcrossTheEnabledRowsOnly) {
    // The table must be in place before section() reads it. The disabled row stands in the middle,
    // where a mistake in numbering would shift the row after it, and the flag is written in both
    // cases.
    writeData(ConfigLoader::SectionFile, Assets::toSpreadsheet(R"([world_section]
id	Enabled	LevelNodeCount	LookDistance	CurrentLevelDistance
Home/A	true	10	60	50
Home/B	false	5	60	50
Home/C	TRUE	8	70	40
)",
                                                               "world_section.tsv"));
    ConfigLoader::section();
    const std::vector<SectionData>& sections = SectionDataMgr::ins().data;
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].id, "Home/A");
    EXPECT_EQ(sections[0].range1, 1);
    EXPECT_EQ(sections[0].range2, 10);
    EXPECT_EQ(sections[1].id, "Home/C");
    // Home/B takes no numbers: Home/A ends at 10, so Home/C with its 8 levels runs from 11 to 18.
    EXPECT_EQ(sections[1].range1, 11);
    EXPECT_EQ(sections[1].range2, 18);
    EXPECT_EQ(sections[1].lookDistance, 70);
    EXPECT_EQ(sections[1].currentLevelDistance, 40);

    // A level beyond the last section shows the last one; none lies below the first.
    for (const auto& [level, expected] : std::vector<std::pair<int, std::string>>{
             {0, ""}, {1, "Home/A"}, {10, "Home/A"}, {11, "Home/C"}, {18, "Home/C"}, {181, "Home/C"}}) {
        const SectionData* found = SectionDataHelper::getSectionData(level);
        // A null result, as for level 0, is turned into the empty id, so that one comparison
        // serves both outcomes.
        EXPECT_EQ(found ? found->id : "", expected) << "level " << level;
    }
}
