#include "assets/worldmap/SectionPlan.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "Engine/core/Random.h"
#include "Engine/core/Strings.h"

namespace Assets {
namespace {

using Engine::Random;

// Lengths are world units: the camera stands about 60 above the road and a drag of ten screen units moves it one.
constexpr float PathStep = 4;
constexpr float DefaultNodeSpacing = 32;
constexpr float RoadHalfWidth = 6;
/// How far the road runs on behind the camera's first stop and past its last, into the fog.
constexpr float RoadLead = 40, RoadTail = 220;
/// Where the way back stands, beside the road, seen from the camera's first stop.
constexpr float BackPortalAt = 44, BackPortalAside = 14;
/// How far ahead of the camera's last stop the way on stands, so that it is seen from there with the last node.
constexpr float NextPortalSeenAt = 75;
/// Edges begin this far along, so that nothing tall stands right under the camera's first stop.
constexpr float EdgesFrom = 24;
/// Level nodes step to either side of the centre line by this much, so the row reads as a trail.
constexpr float NodeSway = 2.5f;
/// Nothing but the road comes this close to a level node or a portal.
constexpr float NodeClearance = 9, PortalClearance = 12;
/// Scenery stands this far out from the road on either side.
constexpr float SceneryBand = 90;
/// Models are drawn at the restaurant's scale, ten model units to a world unit.
constexpr float ModelScale = 0.1f;
/// Water is laid as overlapping discs along its shore.
constexpr float WaterDisc = 70, ShoreWidth = 5;
/// How high above the grass each kind of patch lies, so that one covers another without flicker.
constexpr float PatchLift = 0.02f, PatchLiftStep = 0.0005f, SandLift = 0.08f, WaterLift = 0.12f;
constexpr int PatchLayers = 40;
constexpr int ScatterTriesPerProp = 40;
/// What stands on the grass throws a soft round shadow of the ground's colour, darkened, this much of its room.
constexpr float ShadowOfRoom = 0.85f, ShadowLift = 0.05f;
constexpr Engine::Vec3 ShadowShade{0.80f, 0.84f, 0.78f};

struct Circle {
    Vec3 center;
    float radius;
};

float yawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }
Vec3 headingVector(float degrees) { return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))}; }
/// To the right of the way forward.
Vec3 rightOf(Vec3 forward) { return {forward.z, 0, -forward.x}; }

class Layout {
public:
    Layout(const Element& description, const Element& theme, const SectionRow& row)
        : description(description), theme(theme), row(row), random(description.integer("seed", 1)) {}

    SectionPlan plan() {
        const int nodes = description.integer("nodes");
        if (nodes != row.levelNodeCount)
            description.fail(fmt::format("it has {} level nodes, but the section table gives \"{}\" {}", nodes, row.id,
                                         row.levelNodeCount));
        if (nodes < 1) description.fail("a section needs a level node");
        spacing = description.number("spacing", DefaultNodeSpacing);

        const float firstNode = roundUp(std::max(row.currentLevelDistance + PathStep, BackPortalAt + spacing * 0.8f));
        const float lastNode = firstNode + (nodes - 1) * roundUp(spacing);
        const float nextPortal = lastNode + roundUp(spacing);
        pathLength = roundUp(std::max({lastNode, lastNode - row.currentLevelDistance + row.lookDistance,
                                       nextPortal - NextPortalSeenAt + row.lookDistance}));
        layRoad();

        result.roadHalfWidth = RoadHalfWidth;
        result.roadColor = theme.string("road", "#f3dcb4");
        result.kerbColor = theme.string("kerb", "#c79a6a");
        result.groundColor = theme.string("ground", "#8fd46a");
        for (float s = 0; s <= pathLength; s += PathStep) result.path.push_back(roadAt(s));

        for (int i = 0; i < nodes; ++i) placeLevelNode(firstNode + i * roundUp(spacing), i % 2 ? 1.0f : -1.0f);
        placePortals(nextPortal);
        for (const Element& child : description.children) readFeature(child);
        for (const Element& child : theme.children) readFeature(child);
        scatter();
        result.patches.insert(result.patches.end(), waterPatches.begin(), waterPatches.end());
        return std::move(result);
    }

private:
    static float roundUp(float length) { return std::ceil(length / PathStep) * PathStep; }

    /// The road is a line of headings, bent smoothly from one to the next at even steps along its length.
    void layRoad() {
        const std::vector<float> bends = description.numbers("bends");
        if (bends.empty()) description.fail("\"bends\" gives the road's headings in degrees");
        const float length = RoadLead + pathLength + RoadTail;
        Vec3 at(0);
        for (float s = 0; s <= length + PathStep / 2; s += PathStep) {
            const float heading = headingAt(bends, s / length);
            road.push_back(at);
            headings.push_back(heading);
            at += headingVector(heading) * PathStep;
        }
        result.road = road;
    }

    static float headingAt(const std::vector<float>& bends, float along) {
        if (bends.size() == 1) return bends[0];
        const float station = std::clamp(along, 0.0f, 1.0f) * static_cast<float>(bends.size() - 1);
        const size_t i = std::min(static_cast<size_t>(station), bends.size() - 2);
        const float t = station - static_cast<float>(i);
        return glm::mix(bends[i], bends[i + 1], t * t * (3 - 2 * t));
    }

    /// `s` is the length along the camera's path, which starts `RoadLead` into the road.
    size_t indexAt(float s) const {
        const long i = std::lround((s + RoadLead) / PathStep);
        return static_cast<size_t>(std::clamp<long>(i, 0, static_cast<long>(road.size()) - 1));
    }
    Vec3 roadAt(float s) const { return road[indexAt(s)]; }
    Vec3 forwardAt(float s) const { return headingVector(headings[indexAt(s)]); }

    void placeLevelNode(float s, float side) {
        const Vec3 pos = roadAt(s) + rightOf(forwardAt(s)) * (NodeSway * side);
        result.levelNodes.push_back({"", pos, yawOf(pos - roadAt(s - row.currentLevelDistance)), 1});
        taken.push_back({pos, NodeClearance});
    }

    void placePortals(float nextAt) {
        const Vec3 back = roadAt(BackPortalAt) - rightOf(forwardAt(BackPortalAt)) * BackPortalAside;
        result.backPortal = {"", back, yawOf(back - roadAt(0)), 1};
        result.nextPortal = {"", roadAt(nextAt), headings[indexAt(nextAt)], 1};
        taken.push_back({back, PortalClearance});
        taken.push_back({result.nextPortal.pos, PortalClearance});
    }

    void readFeature(const Element& feature) {
        if (feature.tag == "landmark") return placeLandmark(feature);
        if (feature.tag == "water") return layWater(feature);
        if (feature.tag == "pond") return layPond(feature);
        if (feature.tag == "edge") return lineRoad(feature);
        if (feature.tag == "patches") return layPatches(feature);
        if (feature.tag == "scatter") return scatterKinds.push_back(&feature);
        feature.fail("expected a landmark, water, pond, edge, patches or scatter");
    }

    /// A point beside the road: `at` is a fraction of the camera's path, `side` -1 for the left and 1 for the right.
    Vec3 besideRoad(const Element& feature, float distance) const {
        const float s = feature.number("at") * pathLength;
        return roadAt(s) + rightOf(forwardAt(s)) * (feature.number("side", 1) * distance);
    }

    void placeLandmark(const Element& landmark) {
        const float radius = landmark.number("radius", 10);
        const Vec3 pos = besideRoad(landmark, RoadHalfWidth + landmark.number("gap", 4) + radius);
        const float turn = landmark.number("turn");
        result.scenery.push_back(
            {landmark.required("mesh"), pos, yawOf(pos - nearestRoadPoint(pos)) + turn, ModelScale});
        taken.push_back({pos, radius});
        throwShadow(pos, radius);
    }

    void layWater(const Element& water) {
        const float side = water.number("side", 1), shore = RoadHalfWidth + water.number("from", 20);
        // Without its ends given, the water runs the road's whole length, into the fog at both ends.
        const float from = water.has("start") ? water.number("start") * pathLength : -RoadLead;
        const float to = water.has("end") ? water.number("end") * pathLength : pathLength + RoadTail;
        const float disc = water.number("width", WaterDisc * 2) / 2;
        for (float s = from; s <= to; s += PathStep * 3) {
            const Vec3 center = roadAt(s) + rightOf(forwardAt(s)) * (side * (shore + disc));
            // Inside a bend the disc would reach over the road, so it shrinks to keep the shore.
            const float radius = std::min(disc, distanceToRoad(center) - shore);
            if (radius < disc / 4) continue;
            result.patches.push_back({center, radius + ShoreWidth, water.string("sand", "#f6e2b3"), SandLift});
            waterPatches.push_back({center, radius, water.string("color", "#5ec8e5"), WaterLift});
            wetDiscs.push_back({center, radius});
            shores.push_back({center, radius + ShoreWidth});
        }
    }

    void layPond(const Element& pond) {
        const float radius = pond.number("radius", 16);
        const Vec3 center = besideRoad(pond, RoadHalfWidth + pond.number("gap", 6) + radius);
        result.patches.push_back({center, radius + ShoreWidth, pond.string("sand", "#e9d7a6"), SandLift});
        waterPatches.push_back({center, radius, pond.string("color", "#5ec8e5"), WaterLift});
        wetDiscs.push_back({center, radius});
        shores.push_back({center, radius + ShoreWidth});
    }

    /// Soft patches of another green, or beds of flowers, so that no lawn lies bare.
    void layPatches(const Element& patches) {
        const std::vector<std::string> colors = Engine::splitNonEmpty(patches.required("colors"));
        if (colors.empty()) patches.fail("\"colors\" names none");
        const Engine::Vec2 radius = patches.vec2("radius", {4, 12});
        const int count = patches.integer("count", 30);
        const float length = RoadLead + pathLength + RoadTail;
        for (int i = 0; i < count; ++i) {
            const float s = random.range(-RoadLead, length - RoadLead);
            const float r = random.range(radius.x, radius.y);
            const float out = (RoadHalfWidth + r + random.range(0.0f, SceneryBand)) * (random.range(0, 2) ? 1 : -1);
            const Vec3 center = roadAt(s) + rightOf(forwardAt(s)) * out;
            if (distanceToRoad(center) < RoadHalfWidth + r) continue;
            result.patches.push_back({center, r, colors[i % colors.size()],
                                      PatchLift + PatchLiftStep * static_cast<float>(i % PatchLayers)});
        }
    }

    /// Fences, lamps or hedges in a line along both sides of the road, broken where a node or a portal stands.
    void lineRoad(const Element& edge) {
        const std::string mesh = edge.required("mesh");
        const float step = edge.number("spacing", 10), gap = RoadHalfWidth + edge.number("gap", 2);
        const float from = std::max(edge.number("start", 0) * pathLength, EdgesFrom);
        const float to = edge.number("end", 1) * pathLength;
        const int sides = edge.integer("sides", 2);
        for (float s = from; s <= to; s += step)
            for (const float side : {-1.0f, 1.0f}) {
                if (sides == 1 && side < 0) continue;
                const Vec3 pos = roadAt(s) + rightOf(forwardAt(s)) * (side * gap);
                if (overlapsAny(taken, {pos, 1.5f}) || overlapsAny(shores, {pos, 1.5f}) ||
                    distanceToRoad(pos) < gap - 1)
                    continue;
                result.scenery.push_back({mesh, pos, headings[indexAt(s)] + (side < 0 ? 180.0f : 0.0f), ModelScale});
                taken.push_back({pos, 1.5f});
            }
    }

    /// Darts thrown round the road, thicker near it where the camera looks, each kept only where it has room.
    void scatter() {
        if (scatterKinds.empty()) return;
        float totalWeight = 0;
        for (const Element* kind : scatterKinds) totalWeight += kind->number("weight", 1);
        const float length = RoadLead + pathLength + RoadTail;
        const int wanted = static_cast<int>(length * 2 * SceneryBand * theme.number("density", 0.005f));
        std::map<const Element*, int> counts;
        for (int tries = 0, placed = 0; placed < wanted && tries < wanted * ScatterTriesPerProp; ++tries) {
            const Element& kind = pickKind(totalWeight);
            // Open water takes every dart while the land fills up, so a kind may be held to a count.
            if (kind.has("most") && counts[&kind] >= kind.integer("most")) continue;
            const float radius = kind.number("radius", 5);
            const float s = random.range(-RoadLead, length - RoadLead);
            const float reach = RoadHalfWidth + radius + 1 + SceneryBand * std::pow(random.range(0.0f, 1.0f), 1.6f);
            const Vec3 pos = roadAt(s) + rightOf(forwardAt(s)) * (reach * (random.range(0, 2) ? 1.0f : -1.0f));
            const bool onWater = kind.string("on") == "water";
            const Circle room{pos, radius};
            if (overlapsAny(taken, room) || (onWater ? !isWet(room) : overlapsAny(shores, room)) ||
                distanceToRoad(pos) < RoadHalfWidth + radius + 1)
                continue;
            const Engine::Vec2 scale = kind.vec2("scale", {0.85f, 1.15f});
            const float yaw = kind.flag("faceRoad") ? yawOf(pos - nearestRoadPoint(pos)) + random.range(-12.0f, 12.0f)
                                                    : random.range(0.0f, 360.0f);
            result.scenery.push_back(
                {kind.required("mesh"), pos, yaw, ModelScale * random.range(scale.x, scale.y + 0.0001f)});
            taken.push_back(room);
            if (!onWater) throwShadow(pos, kind.number("shadow", radius));
            ++counts[&kind];
            ++placed;
        }
    }

    void throwShadow(Vec3 at, float radius) {
        if (radius <= 0) return;
        const std::optional<Engine::Color> ground = Engine::tryParseColor(result.groundColor);
        if (!ground) theme.fail("\"ground\" is not a colour");
        const Engine::Vec3 shaded = Engine::Vec3(*ground) * ShadowShade * 255.0f;
        result.patches.push_back({at, radius * ShadowOfRoom,
                                  fmt::format("#{:02x}{:02x}{:02x}", static_cast<int>(shaded.r),
                                              static_cast<int>(shaded.g), static_cast<int>(shaded.b)),
                                  ShadowLift});
    }

    const Element& pickKind(float totalWeight) {
        float left = random.range(0.0f, totalWeight);
        for (const Element* kind : scatterKinds) {
            left -= kind->number("weight", 1);
            if (left < 0) return *kind;
        }
        return *scatterKinds.back();
    }

    static bool overlaps(const Circle& a, const Circle& b) {
        const Vec3 d = a.center - b.center;
        return d.x * d.x + d.z * d.z < (a.radius + b.radius) * (a.radius + b.radius);
    }
    static bool overlapsAny(const std::vector<Circle>& circles, const Circle& c) {
        return std::ranges::any_of(circles, [&](const Circle& o) { return overlaps(c, o); });
    }
    /// Wholly inside the water.
    bool isWet(const Circle& c) const {
        return std::ranges::any_of(wetDiscs, [&](const Circle& o) {
            return glm::distance(Engine::Vec2(c.center.x, c.center.z), Engine::Vec2(o.center.x, o.center.z)) +
                       c.radius <
                   o.radius;
        });
    }

    Vec3 nearestRoadPoint(Vec3 p) const {
        return *std::ranges::min_element(road, {}, [&](Vec3 r) { return glm::distance(r, p); });
    }
    float distanceToRoad(Vec3 p) const { return glm::distance(nearestRoadPoint(p), p); }

    const Element& description;
    const Element& theme;
    const SectionRow& row;
    Random random;
    float spacing = DefaultNodeSpacing;
    float pathLength = 0;
    std::vector<Vec3> road;
    std::vector<float> headings;
    std::vector<const Element*> scatterKinds;
    /// The room of what stands, and round each level node and portal, which must stay in sight.
    std::vector<Circle> taken;
    /// Water with its beach, where nothing stands on land.
    std::vector<Circle> wetDiscs, shores;
    std::vector<Patch> waterPatches;
    SectionPlan result;
};

} // namespace

SectionPlan planSection(const Element& description, const Element& theme, const SectionRow& row) {
    return Layout(description, theme, row).plan();
}

std::vector<float> lengthsAlong(const std::vector<Vec3>& points) {
    std::vector<float> lengths;
    for (size_t i = 0; i < points.size(); ++i)
        lengths.push_back(i == 0 ? 0 : lengths.back() + glm::distance(points[i - 1], points[i]));
    return lengths;
}

} // namespace Assets
