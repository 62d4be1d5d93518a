/*
 * Turns a stage into a picture in three passes. Each band of rows is first sampled, which finds
 * the nearest opaque triangle and the glass before it at nine places per pixel; those samples are
 * then gathered into a few fragments per pixel. Once all bands are done, the fragments are lit
 * together, because smoothing looks across neighbouring pixels. `film` collects the result
 * premultiplied: glass while gathering, surfaces and ground shadow while lighting.
 */
#include "assets/bake/Photograph.h"

#include "Engine/core/Lighting.h"
#include "assets/bake/Exposure.h"
#include "assets/bake/Raster.h"

namespace Assets {
namespace {

/// Along each side of a pixel.
constexpr int Samples = 3;
/// The picture is sampled in bands this many pixels high, which bounds the memory.
constexpr int BandRows = 64;
constexpr uint32_t NoTriangle = UINT32_MAX;

const Vec3 ShadowColor(0.27f, 0.15f, 0.17f);
constexpr float SunShadow = 0.2f, SkyShadow = 0.3f;

struct Sample {
    float depth = std::numeric_limits<float>::max();
    uint32_t triangle = NoTriangle;
    /// The glass in front, lit and premultiplied.
    Vec4 glass{0};
};

/// The samples of one pixel that lie on one stretch of surface, and so are lit as one.
struct Fragment {
    uint32_t pixel;
    /// Null for the ground.
    const Part* part;
    /// Premultiplied by the share of the pixel, which is the fourth component.
    Vec4 color;
};

// Glass grows denser where it turns away from the viewer: with an alpha of 0.2 and no glow, a
// normal square to the view gives 0.68. Glow takes away both this rim and the shine.
Vec4 litGlass(Color color, Vec3 normal, const Finish& finish) {
    const float edge = 1 - std::abs(normal.z);
    const float alpha = glm::mix(color.a, 1.0f, 0.6f * edge * edge * edge * (1 - finish.glow));
    const Vec3 lit = glm::mix(Lighting::shade(color, normal, 0), Vec3(color), glm::max(finish.glow, 0.5f));
    // Shading black with and without gloss leaves the highlight alone.
    const float shine = (Lighting::shade(Black, normal, 1) - Lighting::shade(Black, normal, 0)).r * (1 - finish.glow);
    return glm::mix(Vec4(lit, 1) * alpha, White, shine);
}

Vec3 litSurface(Vec3 color, Vec3 normal, const Finish& finish, float sun, float sky) {
    // Light wraps round the dark side, where the sun's own depth maps would cut it off.
    const float sunlight = glm::mix(sky, sun, glm::smoothstep(0.0f, 0.3f, glm::dot(normal, Lighting::ToLight)));
    return glm::mix(Lighting::shade(color, normal, finish.gloss, sunlight) * occlusionTint(sky), color, finish.glow);
}

class Photographer {
public:
    // Keeps references, so stage and shot must outlive it.
    Photographer(const Stage& stage, const Shot& shot)
        : stage(stage), shot(shot), up(shot.toView[1]), film(size_t(shot.pixels.x) * shot.pixels.y, Vec4(0)) {}

    Picture take() {
        // A picture 100 pixels high takes a band of 64 rows and one of 36. Pixels must be gathered
        // row by row from the top, because `firstFragments` is indexed by pixel.
        for (int top = 0; top < shot.pixels.y; top += BandRows) {
            band = {shot.pixels.x * Samples, std::min(BandRows, shot.pixels.y - top) * Samples};
            bandTop = top * Samples;
            sampleBand();
            for (int y = 0; y < band.y / Samples; ++y)
                for (int x = 0; x < shot.pixels.x; ++x) gatherFragments({x, y});
        }
        lightFragments();
        Picture picture(shot.pixels);
        std::ranges::transform(film, picture.pixels.begin(), [](Vec4 color) { return toPixel(straight(color)); });
        return picture;
    }

private:
    // The centre of a sample, in view space. Rows count downwards while y points up, hence the
    // minus.
    Vec2 placeOf(int x, int y) const {
        return shot.topLeft + Vec2(x + 0.5f, -(bandTop + y + 0.5f)) / (shot.pixelsPerUnit * Samples);
    }

    // The reverse of `placeOf`, with the band's top row at 0. Depth stays in view units, which is
    // what `Tie` is measured in.
    Vec3 inBand(uint32_t point) const {
        const Vec3 position = stage.shown.points[point].position;
        const Vec2 offset = (Vec2(position) - shot.topLeft) * (shot.pixelsPerUnit * Samples);
        return {offset.x, -offset.y - bandTop, position.z};
    }

    void sampleBand() {
        // Of two faces in one plane the later shows, unless it is seen from behind.
        constexpr float Tie = 0.01f;
        samples.assign(size_t(band.x) * band.y, {});
        // The stage lists opaque triangles first and then glass from far to near. So a pane is
        // tested against the final opaque depth, and an opaque hit, which resets the whole sample,
        // never wipes out glass.
        for (uint32_t triangle = 0; triangle < stage.shown.triangles.size(); ++triangle) {
            const Triangle corners = stage.shown.triangles[triangle];
            const Vec3 a = inBand(corners.x), b = inBand(corners.y), c = inBand(corners.z);
            const bool fromBehind = cross(Vec2(b - a), Vec2(c - a)) < 0, isGlass = triangle >= stage.firstGlass;
            // Only the side of the glass that faces the viewer counts, so a closed pane is not
            // laid on twice.
            if (isGlass && fromBehind) continue;
            rasterize(a, b, c, band, [&](int x, int y, float depth) {
                Sample& sample = samples[size_t(y) * band.x + x];
                // Glass passes this test without storing its own depth, so panes do not hide each
                // other.
                if (depth > sample.depth + (fromBehind ? -Tie : Tie)) return;
                if (isGlass)
                    addGlass(sample, triangle, placeOf(x, y));
                else
                    sample = {depth, triangle};
            });
        }
    }

    void addGlass(Sample& sample, uint32_t triangle, Vec2 place) const {
        const SurfacePoint point = stage.pointOn(triangle, place);
        const Vec4 pane = litGlass(stage.colorAt(triangle, point), point.normal, stage.partOf(triangle).finish);
        // Lays the nearer pane over those before it: two with an alpha of 0.5 make 0.75.
        sample.glass = pane + sample.glass * (1 - pane.a);
    }

    void gatherFragments(Vec2i pixelInBand) {
        const uint32_t pixel = (bandTop / Samples + pixelInBand.y) * shot.pixels.x + pixelInBand.x;
        for (int i = 0; i < Samples * Samples; ++i) {
            // From the middle sample on, since a fragment is lit where its first sample lies.
            const Vec2i at = pixelInBand * Samples + (Vec2i(i, i / Samples) + Samples / 2) % Samples;
            const Sample& sample = samples[size_t(at.y) * band.x + at.x];
            const Vec2 place = placeOf(at.x, at.y);
            // What the glass lets through is left for the surface or the ground behind it.
            const float share = (1 - sample.glass.a) / (Samples * Samples);
            film[pixel] += sample.glass / float(Samples * Samples);
            if (sample.triangle != NoTriangle) {
                const SurfacePoint point = stage.pointOn(sample.triangle, place);
                const Vec4 color(Vec3(stage.colorAt(sample.triangle, point)), 1);
                addFragment({pixel, &stage.partOf(sample.triangle), color * share}, point);
            } else if (shot.groundShadow > 0) {
                // Solves for the depth at which the point lies on the ground plane through the
                // origin. It needs `up.z` to differ from 0, so a shot seen level with the ground
                // must have no ground shadow.
                const SurfacePoint ground{{place, -glm::dot(place, Vec2(up)) / up.z}, up};
                addFragment({pixel, nullptr, Vec4(ShadowColor, 1) * share}, ground);
            }
        }
        // Closes this pixel: its fragments run from its own entry up to the next one. A pixel
        // without fragments repeats the number.
        firstFragments.push_back(fragments.size());
    }

    void addFragment(const Fragment& fragment, const SurfacePoint& point) {
        constexpr float Alike = 0.97f;
        for (size_t i = firstFragments.back(); i < fragments.size(); ++i) {
            // Normals up to about 14 degrees apart are merged, so a flat face that fills a pixel
            // is lit once and not nine times.
            if (fragments[i].part != fragment.part || glm::dot(points[i].normal, point.normal) < Alike) continue;
            fragments[i].color += fragment.color;
            return;
        }
        fragments.push_back(fragment);
        points.push_back(point);
    }

    /// Blurs away the faint steps that a finite number of directions leaves, but not real edges.
    std::vector<float> smoothed(std::vector<float> light) const {
        for (const int stride : {1, 3})
            for (const Vec2i step : {Vec2i(stride, 0), Vec2i(0, stride)}) {
                // Each pass reads from a copy, or values already smoothed would leak into their
                // neighbours.
                const std::vector<float> before = light;
                for (size_t i = 0; i < light.size(); ++i) light[i] = meanAlong(step, i, before);
            }
        return light;
    }

    float meanAlong(Vec2i step, size_t fragment, const std::vector<float>& light) const {
        constexpr int Reach = 2;
        constexpr float FaintStep = 0.09f;
        float sum = 0, count = 0;
        for (int n = -Reach; n <= Reach; ++n) {
            // Beyond the picture's edge the outermost pixel is counted again.
            const Vec2i at = glm::clamp(cellOf(fragments[fragment].pixel) + n * step, Vec2i(0), shot.pixels - 1);
            const size_t pixel = size_t(at.y) * shot.pixels.x + at.x;
            for (size_t i = firstFragments[pixel]; i < firstFragments[pixel + 1]; ++i) {
                if (fragments[i].part != fragments[fragment].part) continue;
                // Shares of 0.50 and 0.58 are averaged, 0.50 and 0.60 are not. The fragment itself
                // always qualifies, so `count` is never 0.
                if (std::abs(light[i] - light[fragment]) > FaintStep) continue;
                sum += light[i];
                ++count;
            }
        }
        return sum / count;
    }

    Vec2i cellOf(uint32_t pixel) const { return {pixel % shot.pixels.x, pixel / shot.pixels.x}; }

    void lightFragments() {
        const float texel = 1 / shot.pixelsPerUnit;
        // The sun is fixed in view space and shines from the same side of each picture, while the
        // sky turns with the model's own up.
        const auto sun = smoothed(exposure(stage.casters, points, sunDirections(Lighting::ToLight), texel));
        const auto sky = smoothed(exposure(stage.casters, points, skyDirections(shot.toView), texel));
        for (size_t i = 0; i < fragments.size(); ++i) {
            const auto& [pixel, part, color] = fragments[i];
            if (part) {
                const Vec3 lit = litSurface(straight(color), points[i].normal, part->finish, sun[i], sky[i]);
                // Lighting works on the straight colour; the alpha then weighs it by the
                // fragment's share of the pixel.
                film[pixel] += Vec4(glm::min(lit, 1.0f), 1) * color.a;
            } else {
                film[pixel] += color * groundDarkness(pixel, sun[i], sky[i]);
            }
        }
    }

    float groundDarkness(uint32_t pixel, float sun, float sky) const {
        // Far from the model a trace of the sky is still hidden, and that would make every sprite huge.
        constexpr float Unnoticed = 0.06f;
        const float hidden = glm::smoothstep(Unnoticed, 0.8f, 1 - sky);
        // The shadows multiply what is left of the light: with sun and sky both fully hidden, 1 -
        // 0.8 * 0.7 = 0.44.
        const float darkness = 1 - (1 - SunShadow * (1 - sun)) * (1 - SkyShadow * hidden);
        const Vec2i toEdge = glm::min(cellOf(pixel), shot.pixels - 1 - cellOf(pixel));
        // A width of 0 means no fade, and `smoothstep` is undefined between equal edges.
        const Vec2 fade =
            shot.shadowFadePixels > 0 ? glm::smoothstep(0.0f, shot.shadowFadePixels, Vec2(toEdge)) : Vec2(1);
        // A `groundShadow` above 1 could push the alpha past 1: 3 * 0.44 is 1.32.
        return glm::min(darkness * shot.groundShadow * fade.x * fade.y, 1.0f);
    }

    const Stage& stage;
    const Shot& shot;
    const Vec3 up;
    /// Premultiplied.
    std::vector<Vec4> film;
    // In step with `points`: the same index means the same fragment, and the light shares follow
    // that order too.
    std::vector<Fragment> fragments;
    /// For each pixel, and one past the last.
    std::vector<uint32_t> firstFragments{0};
    /// Where each fragment lies.
    std::vector<SurfacePoint> points;
    /// In samples.
    Vec2i band{0};
    int bandTop = 0;
    std::vector<Sample> samples;
};

} // namespace

Picture photograph(const Stage& stage, const Shot& shot) { return Photographer(stage, shot).take(); }

} // namespace Assets
