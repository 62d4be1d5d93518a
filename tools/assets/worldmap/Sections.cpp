/*
 * Turns section descriptions into a scene template and a ground mesh for each. layOutSections
 * pairs every description with its table row and its theme, and keeps the plan that planSection
 * makes of them. sectionTemplates and sectionMeshes then read those finished plans independently,
 * so they can run in either order. The two meet only in the mesh name, the section's id with
 * "/Ground" after it, which both must spell alike.
 */
#include "assets/worldmap/Sections.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "assets/build/Xml.h"
#include "assets/models/MeshOutput.h"

namespace Assets {
namespace {

namespace fs = std::filesystem;
using Engine::ContentError;

// Stands in front of the model's XML in the text handed over with each mesh, so a new value
// changes that text even where the model itself stays the same.
constexpr const char* Version = "section ground 1";
// Table ids carry this prefix: the description 001.xml is looked up as "Home/Section/001".
constexpr const char* TemplateFolder = "Home/Section/";
const Path TablePath = "config/world_map/world_section.tsv";

// Empty cells are kept so that positions still match the header: "a", two tabs and "b" give three
// cells, and a trailing tab gives an empty last one.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t begin = 0;
    for (size_t tab; (tab = line.find('\t', begin)) != std::string::npos; begin = tab + 1)
        cells.push_back(line.substr(begin, tab - begin));
    cells.push_back(line.substr(begin));
    return cells;
}

// Exactly one number is accepted; an empty cell or a list throws, with `where` leading the
// message.
float parseNumber(const std::string& text, const std::string& where) {
    const auto numbers = Engine::tryParseNumbers(text);
    if (!numbers || numbers->size() != 1) throw ContentError(fmt::format("{}: \"{}\" is not a number", where, text));
    return numbers->front();
}

Element node(std::string tag, std::vector<Element::Attribute> attributes, std::vector<Element> children = {}) {
    return {.tag = std::move(tag), .attributes = std::move(attributes), .children = std::move(children)};
}

std::string vec(Vec3 v) { return fmt::format("{:.2f},{:.2f},{:.2f}", v.x, v.y, v.z); }
std::string turn(float yaw) { return fmt::format("0,{:.1f},0", yaw); }

// Writes neither the mesh nor the scale of the placement, so it suits includes; scenery needs both
// and builds its own element.
Element placed(const std::string& tag, const std::string& name, const Placement& p) {
    return node(tag, {{"name", name}, {"pos", vec(p.pos)}, {"rot", turn(p.yaw)}});
}

/// The camera that the section was drawn for, at the path's start looking along it; the scene keeps its own.
Element authoringCamera(const SectionPlan& plan) {
    constexpr float Height = 60, Pitch = 40, FieldOfView = 60;
    const Vec3 eye = plan.path.front() + Vec3(0, Height, 0);
    // Looks at most 15 points ahead, or to the last point of a shorter path. The path must have at
    // least one point; with just one, the difference is zero and so is the yaw.
    const Vec3 ahead = plan.path[std::min<size_t>(plan.path.size() - 1, 15)] - plan.path.front();
    // x comes before z because yaw 0 faces +z: a road heading along +x gives atan2(1, 0), which is
    // 90 degrees.
    const float yaw = glm::degrees(std::atan2(ahead.x, ahead.z));
    return node("camera", {{"name", "Main Camera"},
                           {"active", "false"},
                           {"pos", vec(eye)},
                           {"rot", fmt::format("{},{:.1f},0", Pitch, yaw)},
                           {"fov", fmt::format("{}", FieldOfView)}});
}

Element sectionTemplate(const LaidOutSection& section) {
    const SectionPlan& plan = section.plan;
    std::vector<Element> scenery, levelNodes, path;
    for (const Placement& p : plan.scenery)
        scenery.push_back(node(
            "mesh",
            {{"mesh", p.mesh}, {"pos", vec(p.pos)}, {"rot", turn(p.yaw)}, {"scale", fmt::format("{:.3f}", p.scale)}}));
    for (size_t i = 0; i < plan.levelNodes.size(); ++i) {
        // Level nodes are named from 1, while the path's points below are named from 0.
        levelNodes.push_back(placed("include", std::to_string(i + 1), plan.levelNodes[i]));
        levelNodes.back().attributes.insert(levelNodes.back().attributes.begin(), {"src", "templates/Home/LevelNode"});
    }
    for (size_t i = 0; i < plan.path.size(); ++i)
        path.push_back(node("node", {{"name", std::to_string(i)}, {"pos", vec(plan.path[i])}}));

    std::vector<Element> portals;
    // The tuples hold pointers so that the placements are not copied.
    for (const auto& [name, portal, look] :
         {std::tuple{"1", &plan.backPortal, "Back"}, std::tuple{"2", &plan.nextPortal, "Next"}}) {
        portals.push_back(placed("include", name, *portal));
        portals.back().attributes.insert(portals.back().attributes.begin(),
                                         {"src", std::string("templates/Home/Portal") + look});
    }
    return node(
        "node", {},
        {node("mesh", {{"name", "Ground"}, {"mesh", section.id + "/Ground"}}),
         node("node", {{"name", "Scenery"}}, std::move(scenery)),
         node("node", {{"name", "Transfer"}}, std::move(portals)),
         node("node", {{"name", "LevelNode"}}, std::move(levelNodes)),
         node("node", {{"name", "Path"}}, std::move(path)), node("node", {{"name", "View"}}, {authoringCamera(plan)})});
}

/// The grass, its patches, the water and the road with its kerb, as one model.
Element groundModel(const SectionPlan& plan) {
    constexpr float Margin = 320, RoadLift = 0.25f, KerbLift = 0.2f, Flatten = 0.04f, KerbWidth = 0.9f;
    /// A patch's rim lies at its lift; a large one needs more sides to stay round.
    constexpr float PatchThickness = 0.1f, LargePatch = 30, SmallPatch = 5;
    // The radius is compared strictly: 5 still gets 9 sides, 30 still gets 14, and anything above
    // 30 gets 28.
    constexpr int SmallPatchSides = 9, PatchSides = 14, LargePatchSides = 28;
    // Starting from the opposite extremes lets the first road point set both corners, so the road
    // must not be empty.
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // The tube runs a smooth curve through its points, so every other point of the centre line is enough.
    constexpr size_t RoadPointStride = 2;
    std::string roadPoints;
    for (size_t i = 0; i < plan.road.size(); ++i) {
        low = glm::min(low, plan.road[i]);
        high = glm::max(high, plan.road[i]);
        // The last point is kept even at an odd index, or the tube would stop short of the road's
        // end: six points keep 0, 2, 4 and 5.
        if (i % RoadPointStride == 0 || i + 1 == plan.road.size())
            roadPoints += fmt::format("{:.2f},0,{:.2f} ", plan.road[i].x, plan.road[i].z);
    }
    std::vector<Element> shapes{node("box", {{"from", vec(low - Vec3(Margin, 1, Margin))},
                                             {"to", vec(high + Vec3(Margin, 0, Margin))},
                                             {"color", plan.groundColor}})};
    // A patch is a lens that rises this little to its middle: its top alone, with no underside or rim to draw.
    for (const Patch& patch : plan.patches)
        shapes.push_back(node("lathe", {{"profile", fmt::format("{:.2f},0 0,{}", patch.radius, PatchThickness)},
                                        {"pos", vec(patch.center + Vec3(0, patch.lift, 0))},
                                        {"segments", std::to_string(patch.radius > LargePatch   ? LargePatchSides
                                                                    : patch.radius > SmallPatch ? PatchSides
                                                                                                : SmallPatchSides)},
                                        {"color", patch.color}}));
    // The kerb is the same tube made 0.9 wider and set 0.05 lower, so it shows along both edges.
    // If the flattening comes before the offset, the extra radius raises its top by 0.9 * 0.04 =
    // 0.036, still below the road's. Widening the kerb past 1.25 would use up that gap.
    for (const auto& [radius, lift, color] : {std::tuple{plan.roadHalfWidth + KerbWidth, KerbLift, plan.kerbColor},
                                              std::tuple{plan.roadHalfWidth, RoadLift, plan.roadColor}})
        shapes.push_back(node("tube", {{"points", roadPoints},
                                       {"r", fmt::format("{:.2f}", radius)},
                                       {"pos", fmt::format("0,{},0", lift)},
                                       {"scale", fmt::format("1,{},1", Flatten)},
                                       {"segments", "10"},
                                       {"color", color}}));
    return node("model", {{"name", "Ground"}, {"gloss", "0"}}, std::move(shapes));
}

} // namespace

// A table that cannot be read gives no rows and no error here; layOutSections then fails on the
// first description it meets.
std::vector<SectionRow> readSectionTable(const Path& content) {
    const std::string where = (content / TablePath).string();
    const std::optional<std::string> text = tryReadFile(content / TablePath);
    if (!text) return {};
    std::vector<SectionRow> rows;
    std::map<std::string, size_t> columns;
    bool inSheet = false;
    int lineNumber = 0;
    for (size_t begin = 0; begin < text->size();) {
        // Without a final newline, find returns npos and the minimum ends the line at the text's
        // end; `begin` then passes the size and the loop stops.
        const size_t end = std::min(text->find('\n', begin), text->size());
        const std::string line = text->substr(begin, end - begin);
        begin = end + 1;
        // Counted before any line is skipped, so that errors give the line's true place in the
        // file.
        ++lineNumber;
        // Only a hash followed by a space marks a comment; "#x" is read as cells.
        if (line.empty() || line.starts_with("# ")) continue;
        if (line.starts_with('[')) {
            // Any other sheet's heading switches reading off again.
            inSheet = line == "[world_section]";
            continue;
        }
        if (!inSheet) continue;
        const std::vector<std::string> cells = splitTabs(line);
        // The sheet's first line names the columns, so their order is free; a repeated name keeps
        // its last position.
        if (columns.empty()) {
            for (size_t i = 0; i < cells.size(); ++i) columns[cells[i]] = i;
            continue;
        }
        const std::string at = fmt::format("{}:{}", where, lineNumber);
        const auto cell = [&](const std::string& name) {
            const auto column = columns.find(name);
            // A row shorter than the header fails here too, once a missing cell is asked for.
            if (column == columns.end() || column->second >= cells.size())
                throw ContentError(fmt::format("{}: there is no \"{}\"", at, name));
            return cells[column->second];
        };
        // The values follow the order of SectionRow's fields. Only the exact text "true" enables a
        // row, and a disabled one is still returned.
        rows.push_back({cell("id"), cell("Enabled") == "true",
                        static_cast<int>(parseNumber(cell("LevelNodeCount"), at)),
                        parseNumber(cell("LookDistance"), at), parseNumber(cell("CurrentLevelDistance"), at)});
    }
    return rows;
}

std::vector<LaidOutSection> layOutSections(const Path& content) {
    const std::vector<SectionRow> rows = readSectionTable(content);
    std::vector<LaidOutSection> sections;
    for (const Path& file : filesBelow(content / "worldmap/sections", ".xml")) {
        Engine::Markup markup(content);
        const Element description = markup.load(file);
        if (description.tag != "section") description.fail("a section's description is a <section>");
        const std::string id = TemplateFolder + file.stem().string();
        // With duplicate ids the first row wins. A row that has no description is passed over
        // silently.
        const auto row = std::ranges::find(rows, id, &SectionRow::id);
        if (row == rows.end()) description.fail(fmt::format("the section table has no row \"{}\"", id));
        const Path themeFile = content / "worldmap/themes" / (description.required("theme") + ".xml");
        // Checked before loading so that the failure is raised on the description that names the
        // theme.
        if (!fs::is_regular_file(themeFile)) description.fail("there is no such theme");
        const Element theme = markup.load(themeFile);
        sections.push_back({.id = id, .where = description.where, .plan = planSection(description, theme, *row)});
    }
    return sections;
}

FileSet sectionTemplates(const std::vector<LaidOutSection>& sections) {
    FileSet files;
    for (const LaidOutSection& section : sections) files[section.id + ".xml"] = toXml(sectionTemplate(section)) + "\n";
    return files;
}

std::vector<MeshSource> sectionMeshes(const std::vector<LaidOutSection>& sections) {
    std::vector<MeshSource> meshes;
    for (const LaidOutSection& section : sections) {
        // Shared because the closure below outlives this loop: it owns the model and refers to
        // nothing in `sections`, which may be gone when the mesh is built.
        const auto model = std::make_shared<const Element>(groundModel(section.plan));
        const Element output{.tag = "mesh", .where = section.where};
        // The XML is written now, but buildMesh runs only when the closure is called. Each call
        // works on a fresh copy, leaving the shared model unchanged.
        meshes.push_back({section.id + "/Ground", section.where, Version + toXml(*model),
                          [model, output] { return buildMesh(Element(*model), output).serialize(); }});
    }
    return meshes;
}

} // namespace Assets
