/*
 * Turns PNG data into pixels and back, and crops, scales, samples and layers the result. Pixels
 * are stored with straight alpha, so the code that mixes colours premultiplies them first and
 * divides the alpha out afterwards; otherwise the hidden colour of clear pixels would tint the
 * result. Pixel access has no bounds check, so the loops here clamp or clip their coordinates,
 * except in paste, which relies on its caller.
 */
#include "assets/pictures/Picture.h"

#include <png.h>
#include <stb_image_resize.h>

#include <stdexcept>

namespace Assets {

Pixel fromPremultipliedBgra(const uint8_t* bytes) {
    return toPixel(straight(toColor({bytes[2], bytes[1], bytes[0], bytes[3]})));
}

Picture Picture::fromPng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw std::runtime_error(png.message);
    // Asking for RGBA makes libpng convert grey and palette images too, so that four bytes per
    // pixel match the buffer below.
    png.format = PNG_FORMAT_RGBA;
    Picture picture(Vec2i(png.width, png.height));
    if (!png_image_finish_read(&png, nullptr, picture.pixels.data(), 0, nullptr)) throw std::runtime_error(png.message);
    return picture;
}

std::string Picture::toPng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(size.x),
                  .height = png_uint_32(size.y),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound to allocate; the write then sets length to the bytes really used, and the
    // rest is cut off.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, false, pixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return bytes.substr(0, length);
}

Color Picture::sample(Vec2 uv) const {
    // Pixel centres lie at halves: at width 4, a uv.x of 0.5 gives 1.5, an even mix of columns 1
    // and 2.
    const Vec2 point = glm::clamp(uv * Vec2(size) - 0.5f, Vec2(0), Vec2(size - 1));
    const Vec2i low(point), high = glm::min(low + 1, size - 1);
    const Vec2 weight = glm::fract(point);
    const auto row = [&](int y) {
        return glm::mix(premultiplied(toColor(at(low.x, y))), premultiplied(toColor(at(high.x, y))), weight.x);
    };
    return straight(glm::mix(row(low.y), row(high.y), weight.y));
}

Picture Picture::region(Vec2i corner, Vec2i regionSize) const {
    Picture part(regionSize);
    for (int y = 0; y < regionSize.y; ++y)
        for (int x = 0; x < regionSize.x; ++x)
            part.at(x, y) = at(glm::clamp(corner.x + x, 0, size.x - 1), glm::clamp(corner.y + y, 0, size.y - 1));
    return part;
}

Picture Picture::resized(Vec2i newSize) const {
    // Naming the alpha channel makes the resizer weight colours by it, so clear pixels add none of
    // theirs.
    constexpr int Channels = 4, AlphaChannel = 3;
    Picture result(newSize);
    stbir_resize_uint8_srgb(&pixels[0].r, size.x, size.y, 0, &result.pixels[0].r, newSize.x, newSize.y, 0, Channels,
                            AlphaChannel, 0);
    return result;
}

// Nothing is clipped: the other picture must fit wholly inside this one at the corner.
void Picture::paste(const Picture& other, Vec2i corner) {
    for (int y = 0; y < other.size.y; ++y)
        for (int x = 0; x < other.size.x; ++x) at(corner.x + x, corner.y + y) = other.at(x, y);
}

void Picture::blend(const Picture& other, Vec2i corner) {
    // Just the overlap is visited. With a corner.x of -3, drawing starts at column 0 here and
    // column 3 of the other picture.
    const Vec2i from = glm::max(corner, 0), to = glm::min(corner + other.size, size);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) {
            const Vec4 top = premultiplied(toColor(other.at(x - corner.x, y - corner.y)));
            at(x, y) = toPixel(straight(top + premultiplied(toColor(at(x, y))) * (1 - top.a)));
        }
}

void Picture::bleed() {
    constexpr int Reach = 2;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            if (at(x, y).a > 0) continue;
            const Vec2i from = glm::max(Vec2i(x, y) - Reach, 0), to = glm::min(Vec2i(x, y) + Reach, size - 1);
            Vec4 sum(0);
            for (int v = from.y; v <= to.y; ++v)
                for (int u = from.x; u <= to.x; ++u)
                    if (at(u, v).a > 0) sum += premultiplied(toColor(at(u, v)));
            // The sum of premultiplied colours divided by their summed alpha is an average
            // weighted by visibility. Alpha stays 0, so a pixel filled here is not taken as a
            // source for later ones. Without visible neighbours the result is clear black.
            at(x, y) = toPixel({Vec3(straight(sum)), 0});
        }
}

} // namespace Assets
