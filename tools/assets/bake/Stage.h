// A model set before the camera, in view space: x right, y up, z away, in canvas units.
#pragma once

#include "assets/models/Model.h"
#include "assets/sprites/SpriteLibrary.h"

namespace Assets {

class Stage {
public:
    /// `pixelsPerUnit` says how sharp decals need to be.
    Stage(const Model& model, const Mat4& toView, const Ingredients& pictures, float pixelsPerUnit);

    /// The point of a triangle of `shown` that lies under `place`; its normal faces the viewer.
    SurfacePoint pointOn(uint32_t triangle, Vec2 place) const;
    const Part& partOf(uint32_t triangle) const { return *actors[actorOf[triangle]].part; }
    /// With patterns and decals, but unlit.
    Color colorAt(uint32_t triangle, const SurfacePoint& point) const;

    /// The opaque triangles, then from `firstGlass` those of glass, part by part from the farthest.
    Solid shown;
    uint32_t firstGlass = 0;
    Solid casters;

private:
    struct Sticker {
        Mat4 fromView;
        Bounds reach;
        Vec3 halfSize;
        float cornerRadius;
        Color color;
        Picture picture;

        Color at(const SurfacePoint& point) const;
    };
    struct Actor {
        const Part* part;
        Mat4 fromView;
        std::vector<const Sticker*> stickers;
    };

    void addSticker(const Decal& decal, const Mat4& toView, const Ingredients& pictures, float pixelsPerUnit);
    void addActor(const Part& part, const Mat4& toView);

    std::vector<Sticker> stickers;
    std::vector<Actor> actors;
    /// One for each triangle of `shown`.
    std::vector<uint32_t> actorOf;
};

} // namespace Assets
