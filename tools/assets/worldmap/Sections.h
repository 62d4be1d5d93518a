// The world map's sections as the build ships them: each description under content/worldmap/ laid out into the
// template named by its row of the section table, the mesh of its ground and road, and those of its scenery.
#pragma once

#include <map>

#include "assets/build/Cache.h"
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

/// Template files by their path below the shipped templates. `cache` keeps the grounds, which the templates name a
/// square at a time.
FileSet sectionTemplates(const std::vector<LaidOutSection>& sections, const Cache& cache);
/// A mesh already built: the recipe it was made by and the bytes of its file.
struct BuiltMesh {
    std::string recipe, bytes;
};
/// By resource path.
using BuiltMeshes = std::map<std::string, BuiltMesh, std::less<>>;

/// The ground of each section, and its scenery merged from the meshes of `models`, a square of land at a time.
std::vector<MeshSource> sectionMeshes(const std::vector<LaidOutSection>& sections, const BuiltMeshes& models,
                                      const Cache& cache);

} // namespace Assets
