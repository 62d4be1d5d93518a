// The world map's sections as the build ships them: each description under content/worldmap/ laid out into the
// template named by its row of the section table, and the mesh of its ground and road.
#pragma once

#include "assets/build/Disk.h"
#include "assets/models/ModelFile.h"
#include "assets/worldmap/SectionPlan.h"

namespace Assets {

struct LaidOutSection {
    /// The template's resource path, such as "Home/Section/001": the section's id in the table.
    std::string id;
    /// "file:line" of the description.
    std::string where;
    SectionPlan plan;
};

/// Every description, in file order; none when the content has no world map. Throws `ContentError`.
std::vector<LaidOutSection> layOutSections(const Path& content);
/// The rows of the section table, in order.
std::vector<SectionRow> readSectionTable(const Path& content);

/// Template files by their path below the shipped templates.
FileSet sectionTemplates(const std::vector<LaidOutSection>& sections);
std::vector<MeshSource> sectionMeshes(const std::vector<LaidOutSection>& sections);

} // namespace Assets
