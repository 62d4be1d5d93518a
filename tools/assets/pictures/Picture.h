// Pixels in memory, and PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"

namespace Assets {

using namespace Engine;

/// sRGB with straight alpha.
using Pixel = glm::vec<4, uint8_t>;

inline Color toColor(Pixel pixel) { return Color(pixel) / 255.0f; }
inline Pixel toPixel(Color color) { return Pixel(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f); }
inline Vec4 premultiplied(Color color) { return {Vec3(color) * color.a, color.a}; }
inline Color straight(Vec4 color) { return color.a > 0 ? Color(Vec3(color) / color.a, color.a) : Color(0); }
/// From the premultiplied blue, green, red and alpha bytes that cairo and FreeType give.
Pixel fromPremultipliedBgra(const uint8_t* bytes);
/// The bytes of one pixel in that form.
constexpr ptrdiff_t BgraBytesPerPixel = 4;

/// Rows run from the top.
struct Picture {
    Vec2i size{0};
    std::vector<Pixel> pixels;

    Picture() = default;
    explicit Picture(Vec2i size, Pixel fill = Pixel(0)) : size(size), pixels(size_t(size.x) * size.y, fill) {}
    static Picture fromPng(std::string_view bytes);
    std::string toPng() const;

    Pixel& at(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    Pixel at(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
    /// The colour between pixels; `uv` runs from 0 to 1 from the top left.
    Color sample(Vec2 uv) const;

    /// Beyond the picture's edges, its outermost pixels repeat.
    Picture region(Vec2i corner, Vec2i regionSize) const;
    Picture resized(Vec2i newSize) const;
    void paste(const Picture& other, Vec2i corner);
    /// Lays `other` over this picture, leaving out what does not fit.
    void blend(const Picture& other, Vec2i corner);
    /// Gives clear pixels the colour of their visible neighbours, so that filtering draws no dark rim.
    void bleed();
};

} // namespace Assets
