/*
 * Turns a shape's element into a Solid. `readShape` looks the tag up in a table of ShapeReader
 * methods and runs the one it finds, which checks its attributes, lays out an outline, profile or
 * path, and ends in raisePlan, turnProfile or sweepBall. `Detail` decides how finely curves are
 * cut, and whether edges are rounded when the element does not say. Bad input goes to
 * `shape.fail`, and the code after such a call relies on it not returning.
 */
#include "assets/models/Shapes.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace Assets {
namespace {

// These two defaults apply to sprites only; a mesh has sharp edges unless `round` is given.
constexpr float BoxRounding = 1.5f;
constexpr float EdgeRounding = 1;

Mat4 moving(Vec3 offset) { return compose(offset, Vec3(0), Vec3(1)); }
Mat4 scaling(Vec3 scale) { return compose(Vec3(0), Vec3(0), scale); }

class ShapeReader {
public:
    ShapeReader(const Element& shape, const Detail& detail) : shape(shape), detail(detail) {}

    Solid box() const {
        const bool byCorners = shape.has("from");
        const Vec3 from = shape.vec3("from"), to = shape.vec3("to");
        const Vec3 size = positive("size", byCorners ? glm::abs(to - from) : shape.vec3("size"));
        const float x = size.x / 2, z = size.z / 2;
        // Tapering comes before any move, because it scales about the y axis and measures height
        // from y = 0.
        const Solid solid = tapered(raised({{-x, -z}, {x, -z}, {x, z}, {-x, z}}, size.y, BoxRounding), size.y);
        // The raised box is centred on x and z but starts at y = 0, hence the offset. Corners (4,
        // 0, 2) and (0, 6, 8) move it by (2, 0, 5). `centered` has no effect on this branch.
        return byCorners ? solid.transformed(moving(glm::min(from, to) + Vec3(x, 0, z))) : standing(solid, size.y);
    }

    Solid sphere() const {
        const Vec3 radii = positive("r", shape.vec3("r"));
        const float largest = std::max({radii.x, radii.y, radii.z});
        const Vec2 band = ascending("lat", {-90, 90});
        // The band takes its share of a full circle's segments: with 64 round the sphere, the
        // default 180 degrees get 32 steps.
        const int steps = std::max<int>(glm::round(detail.segmentsFor(largest) * (band.y - band.x) / 360), 2);
        // A unit sphere is built and then scaled to its radii. The profile starts and ends on the
        // axis with flat discs that close a cut band; at a pole these have no size, and their
        // triangles are dropped.
        std::vector<OutlinePoint> profile{{{0, unitAt(band.x).y}, {0, -1}}, {unitAt(band.x), {0, -1}}};
        for (int step = 0; step <= steps; ++step) {
            const Vec2 unit = unitAt(glm::mix(band.x, band.y, float(step) / steps));
            profile.push_back({unit, unit});
        }
        profile.insert(profile.end(), {{unitAt(band.y), {0, 1}}, {{0, unitAt(band.y).y}, {0, 1}}});
        return turned(profile, largest).transformed(scaling(radii));
    }

    Solid cylinder() const {
        const Vec2 radii = shape.vec2("r");
        const Vec3 from = shape.vec3("from"), axis = shape.vec3("to") - from;
        const float top = shape.number("top", shape.tag == "cone" ? 0 : radii.x);
        // Checks the wider end only, so a cone may stand on its tip with an `r` of 0.
        const float widest = positive("r", std::max(radii.x, top));
        const float height = positive("h", shape.has("to") ? glm::length(axis) : shape.number("h"));
        const float round = rounding(EdgeRounding);
        // A radius of 0 at either end puts two points in one place, and an edge between them would
        // have no direction to take a normal from.
        const Outline line = withoutRepeats({{0, 0}, {radii.x, 0}, {top, height}, {0, height}}, false);
        const float depth = radii.x > 0 ? radii.y / radii.x : 1;
        const Solid solid = turned(withNormals(roundCorners(line, round, std::max(stepsFor(round), 2))), widest)
                                .transformed(scaling({1, 1, depth}));
        if (!shape.has("to")) return standing(solid, height);
        // The first angle leans the y axis away from upright, the second turns it about y toward
        // the target. An axis along +x gives 90 and 90. The clamp keeps rounding errors inside the
        // range of acos.
        const Vec3 tilt(std::acos(glm::clamp(axis.y / height, -1.0f, 1.0f)), std::atan2(axis.x, axis.z), 0);
        return solid.transformed(compose(from, glm::degrees(tilt), Vec3(1)));
    }

    Solid capsule() const { return swept({shape.vec3("from"), shape.vec3("to")}); }

    Solid tube() const { return swept(splineThrough(points<Vec3>("points", 2), splineSteps(), false)); }

    Solid torus() const {
        const float radius = positive("r", shape.number("r"));
        const Vec2 thickness = positive("thickness", shape.vec2("thickness"));
        const int steps = detail.purpose == Purpose::Mesh ? std::max(detail.segmentsFor(radius) / 3, 4)
                                                          : detail.segmentsFor(std::max(thickness.x, thickness.y));
        std::vector<OutlinePoint> profile;
        // The last step repeats the first point, as the surface joins columns round the turn but
        // not its last row to its first.
        for (int step = 0; step <= steps; ++step) {
            const Vec2 unit = unitAt(360.0f * step / steps);
            // Dividing by the thickness, not multiplying, gives the normal of an ellipse: at 45
            // degrees with a thickness of (2, 1) it leans along (0.5, 1).
            profile.push_back({Vec2(radius, 0) + unit * thickness, glm::normalize(unit / thickness)});
        }
        return turned(profile, radius + thickness.x);
    }

    Solid lathe() const {
        Outline line = outline("profile", false);
        Outline section = line;
        // Closes the line along the axis just to learn its direction. From (5, 0) to (5, 10) the
        // area is positive and the line stays; drawn downward it is reversed, or its normals would
        // face inward.
        section.insert(section.end(), {{0, line.back().y}, {0, line.front().y}});
        if (signedArea(section) < 0) std::ranges::reverse(line);
        return turned(withNormals(line), std::ranges::max(line, {}, [](Vec2 point) { return point.x; }).x);
    }

    Solid prism() const {
        const float height = positive("h", shape.number("h"));
        return standing(raised(outline("points", true), height, EdgeRounding), height);
    }

    Solid panel() const { return upright(outline("points", true), positive("depth", shape.number("depth"))); }

    Solid wedge() const {
        const Vec3 size = positive("size", shape.vec3("size"));
        // The outline's x ends up along z, so a `ridge` of 1 puts the top edge at the +z side and
        // 0.5 puts it in the middle.
        const Outline end{{-size.z / 2, 0}, {size.z / 2, 0}, {(shape.number("ridge", 1) - 0.5f) * size.z, size.y}};
        return standing(upright(end, size.x).transformed(compose(Vec3(0), {0, -90, 0}, Vec3(1))), size.y);
    }

private:
    template <class Value>
    Value positive(const char* name, Value value) const {
        // Differs when any component is below 0.001, so one bad component of a vector is enough to
        // fail.
        if (glm::max(value, Value(1e-3f)) != value) shape.fail(fmt::format("{} must be given, and above 0", name));
        return value;
    }

    Vec2 ascending(const char* name, Vec2 fallback) const {
        const Vec2 range = shape.vec2(name, fallback);
        if (range.x >= range.y) shape.fail(fmt::format("{} takes a lower angle, then a higher", name));
        return range;
    }

    template <class Point>
    std::vector<Point> points(const char* name, size_t fewest) const {
        const std::vector<float> numbers = shape.numbers(name);
        std::vector<Point> result(numbers.size() / Point::length());
        // Must come before the loop: 7 numbers make room for two 3D points, and the seventh would
        // be written past them.
        if (numbers.size() % Point::length() != 0 || result.size() < fewest)
            shape.fail(fmt::format("{} takes {} or more points of {} numbers", name, fewest, Point::length()));
        for (size_t i = 0; i < numbers.size(); ++i) result[i / Point::length()][i % Point::length()] = numbers[i];
        return result;
    }

    Outline outline(const char* name, bool closed) const {
        const size_t fewest = closed ? 3 : 2;
        const Outline line = withoutRepeats(points<Vec2>(name, fewest), closed);
        // Counted again, since dropping repeats can leave fewer points than were given.
        if (line.size() < fewest) shape.fail("its points coincide");
        return shape.flag("smooth") ? splineThrough(line, splineSteps(), closed) : line;
    }

    float rounding(float inSprites) const {
        return std::max(shape.number("round", detail.purpose == Purpose::Sprite ? inSprites : 0), 0.0f);
    }
    // A quarter of a circle's segments, as for a right-angled corner; never 0, because callers
    // divide by it.
    int stepsFor(float round) const { return round > 0 ? std::max(detail.segmentsFor(round) / 4, 1) : 1; }
    int splineSteps() const { return std::max<int>((detail.purpose == Purpose::Sprite ? 8 : 2) * detail.factor, 1); }

    Solid standing(const Solid& solid, float height) const {
        return shape.flag("centered") ? solid.transformed(moving({0, -height / 2, 0})) : solid;
    }

    Solid raised(const Outline& plan, float height, float defaultRounding) const {
        const float round = rounding(defaultRounding);
        return raisePlan(plan, height, round, stepsFor(round));
    }

    Solid upright(const Outline& face, float depth) const {
        return raised(face, depth, EdgeRounding).transformed(compose({0, 0, depth / 2}, {-90, 0, 0}, Vec3(1)));
    }

    Solid turned(const std::vector<OutlinePoint>& profile, float radius) const {
        const Vec2 arc = ascending("arc", {0, 360});
        if (!shape.has("sides")) return turnProfile(profile, detail.segmentsFor(radius), arc);
        // Shapes with `sides` are meant to show them, so the count ignores `detail` and the faces
        // are flat.
        return turnProfile(profile, std::max(shape.integer("sides"), 3), arc).faceted();
    }

    Solid swept(const std::vector<Vec3>& path) const {
        if (std::ranges::adjacent_find(path) != path.end()) shape.fail("its points coincide");
        const float radius = positive("r", shape.number("r")), endRadius = shape.number("r2", radius);
        return sweepBall(path, {radius, endRadius}, detail.segmentsFor(std::max(radius, endRadius)));
    }

    Solid tapered(Solid solid, float height) const {
        const Vec2 change = (shape.vec2("taper", Vec2(1)) - 1.0f) / height;
        for (auto& [position, normal] : solid.points) {
            // The scale runs from 1 at the bottom to `taper` at the top. Its floor keeps the
            // division below finite when a taper reaches 0.
            const Vec2 flat(position.x, position.z), scale = glm::max(1.0f + change * position.y, 1e-3f);
            const Vec2 outward = Vec2(normal.x, normal.z) / scale;
            // Uses the position from before scaling, so it must precede the next line. With a
            // height of 10 and a taper of 0.5, a side normal at x = 4 on top becomes (2, 0.4),
            // which fits a wall that leans in by 2 over 10.
            normal = glm::normalize(Vec3(outward.x, normal.y - glm::dot(outward, change * flat), outward.y));
            position *= Vec3(scale.x, 1, scale.y);
        }
        return solid;
    }

    const Element& shape;
    const Detail& detail;
};

using ShapeReading = Solid (ShapeReader::*)() const;

const std::map<std::string, ShapeReading, std::less<>>& shapeReaders() {
    static const std::map<std::string, ShapeReading, std::less<>> Readers = {
        {"box", &ShapeReader::box},       {"sphere", &ShapeReader::sphere},   {"cylinder", &ShapeReader::cylinder},
        {"cone", &ShapeReader::cylinder}, {"capsule", &ShapeReader::capsule}, {"tube", &ShapeReader::tube},
        {"torus", &ShapeReader::torus},   {"lathe", &ShapeReader::lathe},     {"prism", &ShapeReader::prism},
        {"panel", &ShapeReader::panel},   {"wedge", &ShapeReader::wedge},
    };
    return Readers;
}

} // namespace

int Detail::segmentsFor(float radius) const {
    constexpr int Fewest = 3, Most = 128;
    if (purpose == Purpose::Mesh && segments > 0) return glm::clamp(segments, Fewest, Most);
    // A chord's distance from its arc falls with the square of the segment count, so a square root
    // keeps the error about even across sizes. At a factor of 1, a scaled radius of 16 gives 12
    // segments for a mesh and 34 for a sprite.
    const float size = std::sqrt(std::abs(radius) * magnification);
    return glm::clamp<int>(factor * (purpose == Purpose::Mesh ? 6 + 1.5f * size : 10 + 6 * size), Fewest, Most);
}

std::vector<std::string> shapeNames() {
    std::vector<std::string> names;
    for (const auto& [name, reading] : shapeReaders()) names.push_back(name);
    return names;
}

Solid readShape(const Element& shape, const Detail& detail) {
    const auto reader = shapeReaders().find(shape.tag);
    if (reader == shapeReaders().end()) shape.fail("there is no such shape or definition");
    return (ShapeReader(shape, detail).*reader->second)();
}

} // namespace Assets
