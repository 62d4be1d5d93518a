/*
 * Assembles the GLSL ES 3.00 sources for quads and meshes as strings, at each call. Array sizes,
 * texture choices and lighting constants come from C++ values and are written into the text, so a
 * change to one of them reaches only programs compiled afterwards. Within each pair, the vertex
 * stage's outputs must match the fragment stage's inputs in name, type and `flat`, or the program
 * does not link.
 */
#include "Engine/render/gl/Shaders.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Engine/core/Lighting.h"
#include "Engine/core/MeshData.h"
#include "Engine/render/Atlas.h"
#include "Engine/render/Frame.h"

namespace Engine::Gl::Shaders {
namespace {

// `#version` has to be the very first line, so every source starts with this. Fragment shaders
// have no default precision for floats, hence the second line.
const std::string Prelude = "#version 300 es\nprecision highp float;\n";

/// `fog` is the distance at which it begins and the reciprocal of its depth.
const std::string FogAmount = R"(
uniform vec2 fog;
float fogAt(float depth) { return clamp((depth - fog.x) * fog.y, 0.0, 1.0); }
)";

// `{:f}` keeps a decimal point even in whole numbers: 8 becomes 8.000000. GLSL ES does not turn an
// integer into a float by itself.
std::string constant(const char* name, float value) { return fmt::format("const float {} = {:f};\n", name, value); }

std::string constant(const char* name, Vec3 v) {
    return fmt::format("const vec3 {} = vec3({:f}, {:f}, {:f});\n", name, v.x, v.y, v.z);
}

/// `pow` costs a software renderer a logarithm and an exponential at every pixel, where a power of two is a few
/// squarings.
std::string raisedToShininess() {
    using Lighting::Shininess;
    const int squarings = static_cast<int>(std::lround(std::log2(Shininess)));
    // A shininess of 32 gives 5 squarings, and 2^5 matches. With 48 the logarithm rounds to 6, but
    // 2^6 is 64, so `pow` stays. That version names the constant `Shininess`, which must therefore
    // be declared earlier in the source.
    if (squarings < 1 || std::exp2(static_cast<float>(squarings)) != Shininess)
        return "float shineOf(float x) { return pow(x, Shininess); }\n";
    std::string body;
    for (int i = 0; i < squarings; ++i) body += " x *= x;";
    return "float shineOf(float x) {" + body + " return x; }\n";
}

} // namespace

// The page table has at least one entry because GLSL forbids empty arrays. Fog scales all four
// channels of `paint`, so a distant quad fades out instead of taking on a fog colour.
std::string quadVertex() {
    return Prelude + FogAmount + fmt::format("uniform float layerOfPage[{}];\n", std::max(Atlas::pageCount(), 1)) + R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerPaint;
layout(location = 3) in float cornerSlot;
layout(location = 4) in float cornerPage;
uniform mat4 projection;
out vec2 uv;
out vec4 paint;
flat out float slot;
flat out float page;

void main() {
    gl_Position = projection * vec4(position, 1.0);
    uv = cornerUv;
    paint = cornerPaint * (1.0 - fogAt(position.z));
    slot = cornerSlot;
    page = layerOfPage[int(cornerPage)];
})";
}

std::string quadFragment(int textureCount, int atlasSlot) {
    // The bias keeps the sharper mipmap a little longer.
    std::string samplers, choice;
    // GLSL ES 3.00 cannot pick a sampler by a varying index, so the choice is a chain of
    // conditionals. For two textures with the atlas in slot 0 it tests 0.0 with `vec3(uv, page)`,
    // then 1.0 with `uv`. Any other slot ends at white and shows its paint alone.
    for (int i = 0; i < textureCount; ++i) {
        const bool isAtlas = i == atlasSlot;
        // Array samplers have no default precision in GLSL ES, unlike `sampler2D`.
        samplers += fmt::format("uniform {} texture{};\n", isAtlas ? "highp sampler2DArray" : "sampler2D", i);
        choice +=
            fmt::format("slot == {0}.0 ? texture(texture{0}, {1}, -0.35) : ", i, isAtlas ? "vec3(uv, page)" : "uv");
    }
    return Prelude + samplers + R"(
in vec2 uv;
in vec4 paint;
flat in float slot;
flat in float page;
out vec4 pixel;

void main() { pixel = paint * ()" +
           choice + "vec4(1.0)); }";
}

// Each column of a `mat3x4` holds one row of an affine transform, so vector times matrix yields
// the three transformed coordinates.
std::string meshVertex() {
    // Each copy of a rigid mesh drawn in one call has a bone and a tint of its own.
    return Prelude +
           fmt::format("uniform mat3x4 bones[{}];\nuniform vec4 tints[{}];\n", MeshData::MaxBones, MeshRun::MostDraws) +
           R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 restNormal;
layout(location = 2) in vec4 colorAndGloss;
layout(location = 3) in float boneIndex;
uniform mat4 projection;
out vec4 normalAndDepth;
out vec4 surface;
flat out vec4 tint;

void main() {
    mat3x4 rows = bones[int(boneIndex) + gl_InstanceID];
    tint = tints[gl_InstanceID];
    vec3 seen = vec4(position, 1.0) * rows;
    gl_Position = projection * vec4(seen, 1.0);

    // Cofactors carry a normal through uneven scaling, and the determinant's sign through mirroring.
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 normal = restNormal * mat3(cross(y, z), cross(z, x), cross(x, y));
    normalAndDepth = vec4(normalize(normal) * sign(dot(x, cross(y, z))), seen.z);
    surface = colorAndGloss;
})";
}

std::string meshFragment() {
    using namespace Lighting;
    // With a `Wrap` of 0.5, sunlight reaches zero at a dot product of -0.5 instead of 0, and still
    // peaks at 1.
    return Prelude + FogAmount + constant("ToLight", ToLight) + constant("Halfway", Halfway) + constant("Sun", Sun) +
           constant("Sky", Sky) + constant("Ground", Ground) + constant("Rim", Rim) + constant("Wrap", Wrap) +
           constant("Shininess", Shininess) + constant("Highlight", Highlight) + raisedToShininess() + R"(
uniform vec3 fogColor;
flat in vec4 tint;
in vec4 normalAndDepth;
in vec4 surface;
out vec4 pixel;

void main() {
    vec3 normal = normalize(normalAndDepth.xyz);
    float sun = max((dot(normal, ToLight) + Wrap) / (1.0 + Wrap), 0.0);
    vec3 ambient = mix(Ground, Sky, normal.y * 0.5 + 0.5);
    float edge = 1.0 - abs(normal.z);
    float shine = shineOf(max(dot(normal, Halfway), 0.0));
    vec3 lit = surface.rgb * (ambient + Sun * sun) + Rim * (edge * edge * edge) + Highlight * surface.a * shine;
    pixel = vec4(mix(lit * tint.rgb, fogColor, fogAt(normalAndDepth.w)), 1.0) * tint.a;
})";
}

} // namespace Engine::Gl::Shaders
