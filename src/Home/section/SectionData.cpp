/*
 * Reads the enabled rows of the section table into one shared list and finds the section that
 * holds a level. Loading has to come before any lookup, which finds nothing in an empty list.
 */
#include "Home/section/SectionData.h"

#include "Ox/table/Workbook.h"

namespace Home {

namespace {
constexpr const char* Sheet = "world_section";
}

SectionDataMgr& SectionDataMgr::ins() {
    static SectionDataMgr instance;
    return instance;
}

void ConfigLoader::exe() {
    if (isExe) return;
    section();
    // Set only after the read has returned, so a read that throws can be tried again.
    isExe = true;
}

void ConfigLoader::section() {
    std::vector<SectionData>& sections = SectionDataMgr::ins().data;
    sections.clear();
    int first = 1;
    for (const Ox::Record& row : Ox::Workbook::load(SectionFile).list(Sheet)) {
        if (!row.flag("Enabled")) continue;
        SectionData& section = sections.emplace_back();
        section.id = row.text("id");
        section.levelNodeCount = row.integer("LevelNodeCount");
        section.range1 = first;
        // Counts of 5 and 8 give levels 1 to 5 and 6 to 13. Disabled rows use up no numbers.
        section.range2 = first + section.levelNodeCount - 1;
        section.lookDistance = static_cast<float>(row.integer("LookDistance"));
        section.currentLevelDistance = static_cast<float>(row.integer("CurrentLevelDistance"));
        first = section.range2 + 1;
    }
}

const SectionData* SectionDataHelper::getSectionData(int idx) {
    const std::vector<SectionData>& sections = SectionDataMgr::ins().data;
    for (const SectionData& section : sections)
        if (section.range1 <= idx && idx <= section.range2) return &section;
    if (!sections.empty() && idx >= sections.back().range2) return &sections.back();
    return nullptr;
}

} // namespace Home
