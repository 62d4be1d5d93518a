/*
 * Gathers a model's parts into one solid in view space, with a second solid for what casts
 * shadows, and answers what a triangle looks like at a given place. Stickers are prepared first,
 * then opaque parts, then glass from far to near; the photographer relies on that order. Each
 * triangle leads through `actorOf` to its actor, which knows its part, its way back from view
 * space and the stickers that may touch it. The stage points into the model, so the model must
 * outlive it.
 */
#include "assets/bake/Stage.h"

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "assets/pictures/Glyphs.h"

namespace Assets {
namespace {

/// Empty for a plain patch.
Picture pictureFor(const Decal& decal, const Ingredients& pictures) {
    constexpr int LetteringPixels = 128;
    // A sprite wins over text, and text over an emoji.
    if (!decal.sprite.empty()) return pictures.at(decal.sprite);
    if (!decal.text.empty()) return drawText(decal.text, LetteringPixels, decal.color);
    return decal.emoji.empty() ? Picture() : drawEmoji(decal.emoji, decal.where);
}

// Bounds that merely touch count, so flat parts without thickness still get their stickers.
bool overlap(const Bounds& a, const Bounds& b) {
    const Vec3 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x >= 0 && shared.y >= 0 && shared.z >= 0;
}

} // namespace

Stage::Stage(const Model& model, const Mat4& toView, const Ingredients& pictures, float pixelsPerUnit) {
    // Must come before any part: `addActor` matches against this list and keeps pointers into it.
    for (const Decal& decal : model.decals) addSticker(decal, toView, pictures, pixelsPerUnit);
    std::multimap<float, const Part*, std::greater<>> glassByDistance;
    for (const Part& part : model.parts) {
        if (part.isGlass())
            glassByDistance.emplace(transformPoint(toView * part.toModel, part.solid.bounds().center()).z, &part);
        else
            addActor(part, toView);
    }
    // Set between the two rounds, so that triangles from this index on are glass.
    firstGlass = shown.triangles.size();
    for (const auto& [distance, part] : glassByDistance) addActor(*part, toView);
}

void Stage::addSticker(const Decal& decal, const Mat4& toView, const Ingredients& pictures, float pixelsPerUnit) {
    const Mat4 placement = toView * decal.toModel;
    Picture picture = pictureFor(decal, pictures);
    Vec2 size = decal.size;
    if (!picture.pixels.empty()) {
        // Fits the picture inside the decal and keeps its proportions: 200 by 100 in a 4 by 4
        // decal becomes 4 by 2.
        size = Vec2(picture.size) * glm::min(size.x / picture.size.x, size.y / picture.size.y);
        // Two texels for each pixel of the result. At 16 pixels per unit and no scaling, those 4
        // units need 128, so the 200 are shrunk; a smaller picture is never enlarged.
        const Vec2i needed = glm::ceil(size * glm::length(placement[0]) * pixelsPerUnit * 2.0f);
        if (needed.x < picture.size.x) picture = picture.resized(needed);
    }
    const Vec3 halfSize(size / 2.0f, decal.depth);
    Bounds reach;
    for (const Vec3 corner : Bounds{-halfSize, halfSize}.corners()) reach.include(transformPoint(placement, corner));
    // A radius beyond half the size would leave no straight side to start from.
    const float cornerRadius = std::min({decal.cornerRadius, halfSize.x, halfSize.y});
    stickers.push_back({glm::inverse(placement), reach, halfSize, cornerRadius, decal.color, std::move(picture)});
}

void Stage::addActor(const Part& part, const Mat4& toView) {
    const Solid solid = part.solid.transformed(toView * part.toModel);
    // Before the check for visibility, so a hidden part can still cast a shadow.
    if (part.finish.castsShadow && !part.isGlass()) casters.append(solid);
    if (!part.finish.visible) return;
    shown.append(solid);
    // Gives the new triangles the index that the actor is about to get, so this must precede the
    // push.
    actorOf.resize(shown.triangles.size(), actors.size());
    actors.push_back({&part, glm::inverse(toView * part.toModel)});
    const Bounds bounds = solid.bounds();
    for (const Sticker& sticker : stickers)
        if (overlap(sticker.reach, bounds)) actors.back().stickers.push_back(&sticker);
}

SurfacePoint Stage::pointOn(uint32_t triangle, Vec2 place) const {
    const Triangle corners = shown.triangles[triangle];
    const SurfacePoint &a = shown.points[corners.x], &b = shown.points[corners.y], &c = shown.points[corners.z];
    const Vec2 toB(b.position - a.position), toC(c.position - a.position), toPlace = place - Vec2(a.position);
    const float area = cross(toB, toC);
    // The weights of b and c; a gets the rest. At corner b they are (1, 0). Clamping holds a place
    // just outside the triangle to it, and a triangle seen edge-on falls back to a.
    const Vec2 weight =
        area == 0 ? Vec2(0) : glm::clamp(Vec2(cross(toPlace, toC), cross(toB, toPlace)) / area, 0.0f, 1.0f);
    const auto mixed = [&](Vec3 atA, Vec3 atB, Vec3 atC) {
        return atA + (atB - atA) * weight.x + (atC - atA) * weight.y;
    };
    const Vec3 normal = glm::normalize(mixed(a.normal, b.normal, c.normal));
    // A positive area means seen from behind, so the normal is turned towards the viewer.
    return {mixed(a.position, b.position, c.position), area > 0 ? -normal : normal};
}

Color Stage::colorAt(uint32_t triangle, const SurfacePoint& point) const {
    const Actor& actor = actors[actorOf[triangle]];
    const Pattern& paint = actor.part->paint;
    Color color =
        paint.kind == Pattern::Kind::None
            ? paint.color
            : paint.at({transformPoint(actor.fromView, point.position), glm::mat3(actor.fromView) * point.normal});
    for (const Sticker* sticker : actor.stickers) {
        const Color over = sticker->at(point);
        // Later stickers cover earlier ones. Alpha is drawn towards 1 as well: a half-clear
        // sticker lifts glass of 0.2 to 0.6.
        color = glm::mix(color, Color(Vec3(over), 1), over.a);
    }
    return color;
}

Color Stage::Sticker::at(const SurfacePoint& point) const {
    constexpr float LeastFacing = 0.2f;
    const Vec3 local = transformPoint(fromView, point.position), beyond = glm::abs(local) - halfSize;
    if (beyond.x > 0 || beyond.y > 0 || beyond.z > 0) return Color(0);
    // Rounds the corners: with half sizes of 10 and a radius of 2, the point (9.5, 9.5) is 2.12
    // from the corner's centre and falls outside.
    if (glm::length(glm::max(Vec2(beyond) + cornerRadius, 0.0f)) > cornerRadius) return Color(0);
    // Only surfaces that face the sticker's negative z take it, which keeps it off the far side of
    // a thin part and from smearing along steep ones.
    if (glm::normalize(glm::mat3(fromView) * point.normal).z > -LeastFacing) return Color(0);
    return picture.pixels.empty() ? color : picture.sample(0.5f + Vec2(local.x, -local.y) / Vec2(halfSize) / 2.0f);
}

} // namespace Assets
