// The one section the map shows: its copy in the scene, its portals, and the way from one section to the next.
#pragma once

#include <optional>
#include <string>

#include "Engine/scene/Node.h"
#include "Home/section/SectionData.h"

namespace Home {

struct SectionPresentaion {
    Engine::NodeRef root;
    /// The portals "Transfer/1", back to the previous section, and "Transfer/2", on to the next.
    Engine::NodeRef transfer1, transfer2;
};

struct Section {
    SectionData data;
    SectionPresentaion presentaion;
};

struct SectionMgr {
    static SectionMgr& ins();
    std::optional<Section> current;
};

/// Where the player was on the map when a level was entered from it; kept across scenes.
namespace WorldEnv {
inline std::string sectionId;
/// The camera's length along the path.
inline float pathLoc = 0;
inline int levelIdx = 0;
} // namespace WorldEnv

namespace SectionFactory {
/// A copy of the section's template, not yet parented.
Section create(const SectionData& data);
} // namespace SectionFactory

namespace SectionInit {
/// The scene's node that holds the section shown.
inline constexpr const char* SectionNode = "Section";
/// The section shown, kept across visits; none before the first of the process.
inline std::optional<SectionData> current;

/// Replaces the section shown by `sd`, with its level nodes and its path, the camera at the path's start.
void setCurrent(const SectionData& sd);
/// The section of that id; false, changing nothing, when no enabled section has it.
bool set(const std::string& sectionId);
/// The section of the player's progress.
void currentProgress();
/// Behind the curtain, to the section before, the camera at its last level; nothing on the first section.
void previous();
/// Behind the curtain, to the section after; nothing on the last.
void next();
const SectionData* getNextSectionData();
} // namespace SectionInit

} // namespace Home
