#include "assets/worldmap/Sections.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "assets/build/Cache.h"
#include "assets/build/Parallel.h"
#include "assets/build/Xml.h"
#include "assets/models/MeshOutput.h"
#include "assets/worldmap/LandPatches.h"

namespace Assets {
namespace {

namespace fs = std::filesystem;
using Engine::ContentError;
using Engine::MeshData;

constexpr const char* Version = "section ground 1";
constexpr const char* GroundPatchVersion = "section ground patch 1";
constexpr const char* SceneryVersion = "section scenery 1";
constexpr const char* TemplateFolder = "Home/Section/";
const Path TablePath = "config/world_map/world_section.tsv";

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t begin = 0;
    for (size_t tab; (tab = line.find('\t', begin)) != std::string::npos; begin = tab + 1)
        cells.push_back(line.substr(begin, tab - begin));
    cells.push_back(line.substr(begin));
    return cells;
}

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

/// The mesh of the section's ground or scenery on its square `patch`.
std::string patchMeshName(const std::string& sectionId, const char* layer, size_t patch) {
    return fmt::format("{}/{}/{}", sectionId, layer, patch + 1);
}

/// The meshes of one layer of the section, a node a square.
Element patchNodes(const std::string& sectionId, const char* layer, size_t patches) {
    std::vector<Element> meshes;
    for (size_t i = 0; i < patches; ++i)
        meshes.push_back(node("mesh", {{"name", std::to_string(i + 1)}, {"mesh", patchMeshName(sectionId, layer, i)}}));
    return node("node", {{"name", layer}}, std::move(meshes));
}

Element placed(const std::string& tag, const std::string& name, const Placement& p) {
    return node(tag, {{"name", name}, {"pos", vec(p.pos)}, {"rot", turn(p.yaw)}});
}

/// The camera that the section was drawn for, at the path's start looking along it; the scene keeps its own.
Element authoringCamera(const SectionPlan& plan) {
    constexpr float Height = 60, Pitch = 40, FieldOfView = 60;
    const Vec3 eye = plan.path.front() + Vec3(0, Height, 0);
    const Vec3 ahead = plan.path[std::min<size_t>(plan.path.size() - 1, 15)] - plan.path.front();
    const float yaw = glm::degrees(std::atan2(ahead.x, ahead.z));
    return node("camera", {{"name", "Main Camera"},
                           {"active", "false"},
                           {"pos", vec(eye)},
                           {"rot", fmt::format("{},{:.1f},0", Pitch, yaw)},
                           {"fov", fmt::format("{}", FieldOfView)}});
}

Element sectionTemplate(const LaidOutSection& section, size_t groundPatches) {
    const SectionPlan& plan = section.plan;
    std::vector<Element> levelNodes, path;
    for (size_t i = 0; i < plan.levelNodes.size(); ++i) {
        levelNodes.push_back(placed("include", std::to_string(i + 1), plan.levelNodes[i]));
        levelNodes.back().attributes.insert(levelNodes.back().attributes.begin(), {"src", "templates/Home/LevelNode"});
    }
    for (size_t i = 0; i < plan.path.size(); ++i)
        path.push_back(node("node", {{"name", std::to_string(i)}, {"pos", vec(plan.path[i])}}));

    std::vector<Element> portals;
    for (const auto& [name, portal, look] :
         {std::tuple{"1", &plan.backPortal, "Back"}, std::tuple{"2", &plan.nextPortal, "Next"}}) {
        portals.push_back(placed("include", name, *portal));
        portals.back().attributes.insert(portals.back().attributes.begin(),
                                         {"src", std::string("templates/Home/Portal") + look});
    }
    return node(
        "node", {},
        {patchNodes(section.id, "Scenery", sceneryPatches(plan.scenery).size()),
         node("node", {{"name", "Transfer"}}, std::move(portals)),
         node("node", {{"name", "LevelNode"}}, std::move(levelNodes)), patchNodes(section.id, "Ground", groundPatches),
         node("node", {{"name", "Path"}}, std::move(path)), node("node", {{"name", "View"}}, {authoringCamera(plan)})});
}

/// The grass, its patches, the water and the road with its kerb, as one model.
Element groundModel(const SectionPlan& plan) {
    constexpr float Margin = 320, RoadLift = 0.25f, KerbLift = 0.2f, Flatten = 0.04f, KerbWidth = 0.9f;
    /// A patch's rim lies at its lift; a large one needs more sides to stay round.
    constexpr float PatchThickness = 0.1f, LargePatch = 30, SmallPatch = 5;
    constexpr int SmallPatchSides = 9, PatchSides = 14, LargePatchSides = 28;
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // The tube runs a smooth curve through its points, so every other point of the centre line is enough.
    constexpr size_t RoadPointStride = 2;
    std::string roadPoints;
    for (size_t i = 0; i < plan.road.size(); ++i) {
        low = glm::min(low, plan.road[i]);
        high = glm::max(high, plan.road[i]);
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

/// The whole ground, built once for the template and the meshes alike.
MeshData groundMesh(const LaidOutSection& section, const Cache& cache) {
    const Element model = groundModel(section.plan);
    const Element output{.tag = "mesh", .where = section.where};
    return MeshData::deserialize(
        cache.obtain(Version + toXml(model), [&] { return buildMesh(model, output).serialize(); }));
}

/// Each section's ground cut into squares.
std::vector<std::vector<MeshData>> groundPatches(const std::vector<LaidOutSection>& sections, const Cache& cache) {
    std::vector<std::vector<MeshData>> patches(sections.size());
    inParallel(sections.size(), [&](size_t i) { patches[i] = cutIntoPatches(groundMesh(sections[i], cache)); });
    return patches;
}

} // namespace

std::vector<SectionRow> readSectionTable(const Path& content) {
    const std::string where = (content / TablePath).string();
    const std::optional<std::string> text = tryReadFile(content / TablePath);
    if (!text) return {};
    std::vector<SectionRow> rows;
    std::map<std::string, size_t> columns;
    bool inSheet = false;
    int lineNumber = 0;
    for (size_t begin = 0; begin < text->size();) {
        const size_t end = std::min(text->find('\n', begin), text->size());
        const std::string line = text->substr(begin, end - begin);
        begin = end + 1;
        ++lineNumber;
        if (line.empty() || line.starts_with("# ")) continue;
        if (line.starts_with('[')) {
            inSheet = line == "[world_section]";
            continue;
        }
        if (!inSheet) continue;
        const std::vector<std::string> cells = splitTabs(line);
        if (columns.empty()) {
            for (size_t i = 0; i < cells.size(); ++i) columns[cells[i]] = i;
            continue;
        }
        const std::string at = fmt::format("{}:{}", where, lineNumber);
        const auto cell = [&](const std::string& name) {
            const auto column = columns.find(name);
            if (column == columns.end() || column->second >= cells.size())
                throw ContentError(fmt::format("{}: there is no \"{}\"", at, name));
            return cells[column->second];
        };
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
        const auto row = std::ranges::find(rows, id, &SectionRow::id);
        if (row == rows.end()) description.fail(fmt::format("the section table has no row \"{}\"", id));
        const Path themeFile = content / "worldmap/themes" / (description.required("theme") + ".xml");
        if (!fs::is_regular_file(themeFile)) description.fail("there is no such theme");
        const Element theme = markup.load(themeFile);
        sections.push_back({.id = id, .where = description.where, .plan = planSection(description, theme, *row)});
    }
    return sections;
}

FileSet sectionTemplates(const std::vector<LaidOutSection>& sections, const Cache& cache) {
    const std::vector<std::vector<MeshData>> ground = groundPatches(sections, cache);
    FileSet files;
    for (size_t i = 0; i < sections.size(); ++i)
        files[sections[i].id + ".xml"] = toXml(sectionTemplate(sections[i], ground[i].size())) + "\n";
    return files;
}

std::vector<MeshSource> sectionMeshes(const std::vector<LaidOutSection>& sections, const BuiltMeshes& models,
                                      const Cache& cache) {
    const std::vector<std::vector<MeshData>> ground = groundPatches(sections, cache);
    std::vector<MeshSource> meshes;
    for (size_t s = 0; s < sections.size(); ++s) {
        const LaidOutSection& section = sections[s];
        for (size_t i = 0; i < ground[s].size(); ++i) {
            auto bytes = std::make_shared<const std::string>(ground[s][i].serialize());
            meshes.push_back({patchMeshName(section.id, "Ground", i), section.where,
                              fmt::format("{} {}", GroundPatchVersion, hashOf(*bytes)), [bytes] { return *bytes; }});
        }

        const std::vector<std::vector<size_t>> patches = sceneryPatches(section.plan.scenery);
        for (size_t i = 0; i < patches.size(); ++i) {
            std::vector<Placement> things;
            std::string recipe = SceneryVersion;
            std::map<std::string, const BuiltMesh*> used;
            for (const size_t thing : patches[i]) {
                const Placement& p = things.emplace_back(section.plan.scenery[thing]);
                recipe += fmt::format("\n{} {} {} {}", p.mesh, vec(p.pos), p.yaw, p.scale);
                const auto built = models.find(p.mesh);
                if (built == models.end())
                    throw ContentError(fmt::format("{}: there is no mesh \"{}\"", section.where, p.mesh));
                used.emplace(p.mesh, &built->second);
            }
            for (const auto& [name, built] : used) recipe += "\n" + built->recipe;
            meshes.push_back(
                {patchMeshName(section.id, "Scenery", i), section.where, recipe, [things, used, where = section.where] {
                     std::map<std::string, MeshData, std::less<>> read;
                     for (const auto& [name, built] : used) read.emplace(name, MeshData::deserialize(built->bytes));
                     try {
                         return mergeScenery(things,
                                             [&](const std::string& name) -> const MeshData& { return read.at(name); })
                             .serialize();
                     } catch (const ContentError& e) {
                         throw ContentError(fmt::format("{}: {}", where, e.what()));
                     }
                 }});
        }
    }
    return meshes;
}

} // namespace Assets
