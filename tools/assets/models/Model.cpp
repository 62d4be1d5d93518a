/*
 * Walks the markup from the outside in and hands down a context of placement, bone, colour, finish
 * and detail, which each element adjusts for itself and for what it holds. Shapes end as parts and
 * decals as decals, one for every copy asked for. A skeleton fills the table of bones when the
 * walk meets it, so it has to stand before the first element that names a bone.
 */
#include "assets/models/Model.h"

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <map>

#include "Engine/core/Strings.h"

namespace Assets {
namespace {

/// What an element hands down to those inside it.
struct Context {
    // The placement since the last bone was named, or since the root where none was; `boneToModel`
    // is then the identity.
    Mat4 toBone{1};
    Mat4 boneToModel{1};
    std::string bone;
    Color color{0.9f, 0.9f, 0.9f, 1};
    Finish finish;
    Detail detail;

    Mat4 toModel() const { return boneToModel * toBone; }
};

Mat4 placementOf(const Element& element, Vec3 extraTurn = Vec3(0)) {
    const Vec3 scale = element.vec3("scale", Vec3(1));
    // A 0 on a single axis is enough to fail. Negative scales pass, and mirror.
    if (scale.x * scale.y * scale.z == 0) element.fail("a scale of 0 leaves nothing");
    // All turns add up axis by axis: a `rot` of 0 30 0 with a `turn` of 15 gives 45 degrees about
    // y.
    const Vec3 rotation = element.vec3("rot") + Vec3(0, element.number("turn"), 0) + extraTurn;
    return compose(element.vec3("pos"), rotation, scale);
}

/// The placement of every copy that `around` and `mirror` ask for.
std::vector<Mat4> copiesOf(const Element& element) {
    std::vector<Mat4> copies;
    // A count of 0 or less still gives one copy.
    const int count = std::max(element.integer("around", 1), 1);
    copies.reserve(static_cast<size_t>(count));
    // A count of 4 turns by 0, 90, 180 and 270 degrees. The turn applies after the element's own
    // placement, so copies circle the parent's origin and do not spin on the spot.
    for (int i = 0; i < count; ++i)
        copies.push_back(compose(Vec3(0), {0, 360.0f * i / count, 0}, Vec3(1)) * placementOf(element));
    // Each axis doubles the list: `around` 3 with `mirror` x and z gives 12 copies.
    for (const std::string& axis : splitNonEmpty(element.string("mirror"), " ,")) {
        if (axis != "x" && axis != "y" && axis != "z") element.fail("mirror takes x, y and z");
        Mat4 flip(1);
        flip[axis[0] - 'x'] *= -1;
        // Loops over a copy of the list, because `push_back` may move the elements being read.
        for (const Mat4& copy : std::vector(copies)) copies.push_back(flip * copy);
    }
    return copies;
}

Decal readDecal(const Element& element, const Context& context) {
    // In the same order as the names in the choice below, which gives an index into it.
    const Vec3 FaceTurns[] = {{0, 0, 0}, {0, 90, 0}, {90, 0, 0}, {0, 180, 0}, {0, -90, 0}};
    const Vec3 turn = FaceTurns[element.choice("face", {"front", "left", "top", "back", "right"}, 0)];
    const Vec2 size = element.vec2("size");
    if (size.x <= 0 || size.y <= 0) element.fail("size must be given, and above 0");
    // The turn to a face applies first, inside the element's own placement.
    return {context.toModel() * compose(Vec3(0), turn, Vec3(1)),
            size,
            element.number("depth", 3),
            element.number("round"),
            context.color,
            element.string("sprite"),
            element.string("emoji"),
            element.string("text"),
            element.where};
}

class ModelReader {
public:
    explicit ModelReader(const std::vector<Element>& poses) : poses(poses) {}

    // Children are read again for each copy, so copies multiply: a group with `around` 4 that
    // holds a shape mirrored in x gives 8 parts.
    void read(const Element& element, const Context& outer) {
        if (element.tag == "skeleton") return readBones(element, outer.toModel());
        // An element meant for the other purpose is dropped with all it holds. Without `only` the
        // purpose matches itself.
        if (element.choice("only", {"mesh", "sprite"}, outer.detail.purpose) != outer.detail.purpose) return;
        const Context inherited = inherit(element, outer);
        for (const Mat4& placement : copiesOf(element)) {
            Context context = inherited;
            context.toBone *= placement;
            if (element.tag == "decal")
                model.decals.push_back(readDecal(element, context));
            else if (element.tag != "group" && element.tag != "model")
                addPart(element, context);
            for (const Element& child : element.children) read(child, context);
        }
        // Has to come last, as placements, decals and shapes read their attributes in the loop
        // above.
        element.rejectUnread();
    }

    const Mat4& boneNamedBy(const Element& element) const {
        const auto bone = bones.find(element.required("bone"));
        if (bone == bones.end()) element.fail("the skeleton has no bone " + element.string("bone"));
        return bone->second;
    }

    Model model;

private:
    void readBones(const Element& parent, const Mat4& parentToModel) {
        for (const Element& node : parent.children) {
            const std::string name = node.string("name");
            // Where two poses name the same bone, the first one counts.
            const auto pose = std::ranges::find(poses, name, [](const Element& e) { return e.string("bone"); });
            // The pose adds to the bone's own rotation, and the bones below follow because they
            // build on this matrix.
            bones[name] = parentToModel * placementOf(node, pose == poses.end() ? Vec3(0) : pose->vec3("rot"));
            readBones(node, bones[name]);
        }
    }

    Context inherit(const Element& element, Context context) const {
        // Naming a bone starts the placement afresh from that bone and drops what outer elements
        // had set. Colour, finish and detail still come down.
        if (element.has("bone")) {
            context.bone = element.string("bone");
            context.boneToModel = boneNamedBy(element);
            context.toBone = Mat4(1);
        }
        context.color = element.color("color", context.color);
        Finish& finish = context.finish;
        finish = {element.number("gloss", finish.gloss), element.number("glow", finish.glow),
                  element.flag("visible", finish.visible), element.flag("casts", finish.castsShadow)};
        // Factors multiply, so 2 within 2 makes 4, while a number of segments replaces the outer
        // one.
        context.detail.factor *= element.number("detail", 1);
        context.detail.segments = element.integer("segments", context.detail.segments);
        return context;
    }

    void addPart(const Element& shape, Context context) {
        // The cube root of the change in volume, an average over the axes: a scale of 2 4 1 gives
        // 2. Mirroring makes the determinant negative, hence `abs`.
        context.detail.magnification = std::cbrt(std::abs(glm::determinant(glm::mat3(context.toModel()))));
        Solid solid = readShape(shape, context.detail);
        // Measures the solid before it is placed, and before it is moved into the part.
        const Pattern paint(shape, context.color, solid.bounds());
        model.parts.push_back(
            {std::move(solid), context.toModel(), paint, context.finish, context.bone, context.toBone});
    }

    // Only a reference, so the poses must outlive the reader.
    const std::vector<Element>& poses;
    std::map<std::string, Mat4> bones;
};

} // namespace

Model readModel(const Element& model, Purpose purpose, const std::vector<Element>& poses) {
    model.required("name");
    ModelReader reader(poses);
    reader.read(model, {.detail = {purpose}});
    for (const Element& pose : poses) {
        // Called just for its failure on a bone that the skeleton lacks, which can be told only
        // once the model is read.
        reader.boneNamedBy(pose);
        pose.rejectUnread();
    }
    // Hidden parts do not count, and neither do decals.
    if (std::ranges::none_of(reader.model.parts, [](const Part& part) { return part.finish.visible; }))
        model.fail("it has nothing to show");
    return std::move(reader.model);
}

} // namespace Assets
