// The world map's sections as the section table lists them: which template each is and which levels it holds.
#pragma once

#include <string>
#include <vector>

namespace Home {

/// One enabled row of the section table.
struct SectionData {
    /// The resource path of the section's template, which is also how the section is known.
    std::string id;
    int levelNodeCount = 0;
    /// The first and last level of the section; levels are numbered across the enabled sections in table order.
    int range1 = 0, range2 = 0;
    /// How far ahead along the path the camera looks, in world units.
    float lookDistance = 0;
    /// How far behind a level node the camera stops when it is placed for that node, in world units.
    float currentLevelDistance = 0;
};

struct SectionDataMgr {
    static SectionDataMgr& ins();
    /// In table order.
    std::vector<SectionData> data;
};

/// The section table is read once a process.
namespace ConfigLoader {
inline constexpr const char* SectionFile = "config/world_map/world_section.xml";
inline bool isExe = false;
void exe();
/// Reads the table again into `SectionDataMgr`, numbering the levels from 1.
void section();
} // namespace ConfigLoader

namespace SectionDataHelper {
/// The section that holds level `idx`; the last one for a level beyond it, so that a player past the last level
/// still sees where they ended; none below the first.
const SectionData* getSectionData(int idx);
} // namespace SectionDataHelper

} // namespace Home
