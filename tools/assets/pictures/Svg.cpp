/*
 * Renders SVG text through librsvg onto a cairo surface and copies that into a Picture, or packs a
 * Picture into a base64 PNG URL. The C libraries' objects are held by owning pointers, so each is
 * released on return and on a throw alike.
 */
#include "assets/pictures/Svg.h"

#include <librsvg/rsvg.h>

#include "Engine/core/Markup.h"

namespace Assets {
namespace {

// A null pointer may be passed: the release function is then not called.
template <class T, class Release>
auto owned(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

Picture pictureOf(cairo_surface_t* surface) {
    // Drawing may still be pending in cairo; flushing completes it before the bytes are read
    // directly.
    cairo_surface_flush(surface);
    Picture picture({cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)});
    const uint8_t* row = cairo_image_surface_get_data(surface);
    // Rows advance by the stride, which may exceed the width times four bytes.
    for (int y = 0; y < picture.size.y; ++y, row += cairo_image_surface_get_stride(surface))
        for (int x = 0; x < picture.size.x; ++x) picture.at(x, y) = fromPremultipliedBgra(row + x * BgraBytesPerPixel);
    return picture;
}

} // namespace

Picture drawSvg(std::string_view svg, Vec2i pixels, const std::string& where) {
    GError* error = nullptr;
    const auto handle = owned(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const auto surface =
        owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y), cairo_surface_destroy);
    const auto pen = owned(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(pixels.x), double(pixels.y)};
    // Parsing and rendering report through the same error. Its owner lives until the end of the
    // throw expression, so the message is copied before it is freed.
    if (!handle || !rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error))
        throw ContentError(where + ": " + owned(error, g_error_free)->message);
    return pictureOf(surface.get());
}

std::string dataUrl(const Picture& picture) {
    const std::string png = picture.toPng();
    const auto digits = owned(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return std::string("data:image/png;base64,") + digits.get();
}

} // namespace Assets
