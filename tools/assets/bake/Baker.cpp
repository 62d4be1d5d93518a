/*
 * Aims a view at a model and has it photographed, either at its own scale or scaled to fill an
 * icon. Both ways start from shotFor, read their attributes before rejectUnread, and check the
 * size against the atlas before the costly picture is taken. In place, the stage is built first
 * and the window measured from it; for an icon the bounds come first, because they decide the
 * scale that the stage needs. In view space x runs right, y up and z away from the viewer.
 */
#include "assets/bake/Baker.h"

#include "Engine/core/Lighting.h"
#include "assets/bake/Photograph.h"

namespace Assets {
namespace {

/// The angles at which a square comes out as a diamond twice as wide as it is high.
constexpr float IsometricYaw = 45, IsometricPitch = 30;

Shot shotFor(const Element& output) {
    // Below this the ground is seen almost edge-on, and placing a point on it divides by `up.z`,
    // which nears 0.
    constexpr float LeastPitchForGround = 5;
    const float pitch = output.number("pitch", IsometricPitch), shadow = output.number("shadow", 1);
    const float yaw = output.number("turn") - output.number("yaw", IsometricYaw);
    return {.toView = compose(Vec3(0), {-pitch, 0, 0}, Vec3(1)) * compose(Vec3(0), {0, yaw, 0}, Vec3(1)),
            .pixelsPerUnit = output.number("resolution", DefaultPixelsPerUnit),
            .groundShadow = pitch >= LeastPitchForGround ? shadow : 0};
}

Bounds shownBounds(const Model& model, const Mat4& toView) {
    Bounds bounds;
    for (const Part& part : model.parts)
        if (const Mat4 placement = toView * part.toModel; part.finish.visible)
            for (const SurfacePoint& point : part.solid.points)
                bounds.include(transformPoint(placement, point.position));
    return bounds;
}

/// Around the model and the shadows under it and beside it.
Bounds boundsWithShadow(const Stage& stage, Vec3 up, float fade) {
    constexpr float Penumbra = 0.2f;
    // Rises by one for each unit of height, so taking it away `height` times drops a point along
    // the sunlight onto the ground.
    const Vec3 alongSun = Lighting::ToLight / glm::dot(Lighting::ToLight, up);
    Bounds bounds = stage.shown.bounds();
    for (const SurfacePoint& point : stage.casters.points) {
        const float height = glm::max(glm::dot(point.position, up), 0.0f);
        // The ground looks foreshortened by the pitch: at 30 degrees, a point 10 high with a fade
        // of 16 spreads 18 sideways but only 9 up and down.
        const Vec3 spread = (fade + Penumbra * height) * Vec3(1, -up.z, 0);
        for (const Vec3 onGround : {point.position - up * height, point.position - alongSun * height}) {
            bounds.include(onGround - spread);
            bounds.include(onGround + spread);
        }
    }
    return bounds;
}

/// Cuts away clear rows and columns but one on each side, and says where the rest began.
Vec2i trim(Picture& picture) {
    constexpr int Invisible = 1;
    Vec2i first = picture.size, last(0);
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x)
            if (picture.at(x, y).a > Invisible) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
    // A lone visible pixel at (5, 7) gives a start of (4, 6) and a size of 3 by 3. In a wholly
    // clear picture `last` is still 0, and this minimum keeps the size positive. The start can be
    // -1.
    first = glm::min(first, last) - 1;
    picture = picture.region(first, last + 2 - first);
    return first;
}

Sprite bakeInPlace(const Model& model, const Element& output, const Ingredients& pictures) {
    constexpr float ShadowFade = 16;
    Shot shot = shotFor(output);
    const bool framed = output.has("frame");
    const Insets frame = output.insets("frame");
    output.rejectUnread();

    const Stage stage(model, shot.toView, pictures, shot.pixelsPerUnit);
    Rect window{{frame.left, frame.bottom}, {frame.right, frame.top}};
    if (!framed) {
        const Bounds bounds =
            shot.groundShadow > 0 ? boundsWithShadow(stage, shot.toView[1], ShadowFade) : stage.shown.bounds();
        window = {Vec2(bounds.min) - 1.0f, Vec2(bounds.max) + 1.0f};
        // Only a measured window fades and is trimmed; a given frame keeps its exact size and its
        // shadow up to the edge.
        shot.shadowFadePixels = ShadowFade * shot.pixelsPerUnit;
    }
    // On one grid of pixels, so that the frames of a large model meet without a seam.
    const Vec2 low = glm::floor(window.min * shot.pixelsPerUnit), high = glm::ceil(window.max * shot.pixelsPerUnit);
    shot.topLeft = Vec2(low.x, high.y) / shot.pixelsPerUnit;
    shot.pixels = high - low;
    requireAtlasFit(shot.pixels, output.where);

    Picture picture = photograph(stage, shot);
    const Vec2i cut = framed ? Vec2i(0) : trim(picture);
    requireAtlasFit(picture.size, output.where);
    // Counted in pixels from the model's origin, so that its negated share of the size says where
    // the origin lies: a left edge at -30 in a picture 120 wide gives 0.25.
    const Vec2 size(picture.size), bottomLeft(low.x + cut.x, high.y - cut.y - size.y);
    return {std::move(picture), {size / shot.pixelsPerUnit, -bottomLeft / size}};
}

Sprite bakeIcon(const Model& model, const Element& output, const Ingredients& pictures) {
    constexpr float ShadowFadeShare = 0.12f;
    Shot shot = shotFor(output);
    const Vec2 size = output.vec2("size", Vec2(128)), room = size - 2 * output.number("margin", 4);
    shot.pixels = glm::ceil(size * shot.pixelsPerUnit);
    shot.shadowFadePixels = ShadowFadeShare * shot.pixels.x;
    requireAtlasFit(shot.pixels, output.where);

    const Bounds bounds = shownBounds(model, shot.toView);
    const Vec2 center = output.has("focus") ? transformPoint(shot.toView, output.vec3("focus")) : bounds.center();
    // A size of 128 with a margin of 4 leaves 120. A model 60 wide and 40 high could then grow 2
    // or 3 times, and the smaller factor keeps all of it inside.
    const Vec2 zoom = room / output.vec2("span", bounds.size());
    output.rejectUnread();
    shot.pixelsPerUnit *= glm::min(zoom.x, zoom.y);
    // Phrased so that NaN fails as well; a span of zero divides to infinity or NaN.
    if (!(shot.pixelsPerUnit > 0) || std::isinf(shot.pixelsPerUnit)) output.fail("its margin or span leaves no room");
    shot.topLeft = center + Vec2(-shot.pixels.x, shot.pixels.y) / (2 * shot.pixelsPerUnit);
    return {photograph(Stage(model, shot.toView, pictures, shot.pixelsPerUnit), shot), {size}};
}

} // namespace

Sprite bakeSprite(const Element& source, const Element& output, const Ingredients& pictures) {
    const Model model = readModel(source, Purpose::Sprite, output.children);
    return output.tag == "icon" ? bakeIcon(model, output, pictures) : bakeInPlace(model, output, pictures);
}

} // namespace Assets
