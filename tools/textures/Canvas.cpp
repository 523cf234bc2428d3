/*
 * Wraps a Cairo ARGB32 image surface and its drawing context. It turns the game's lower-left
 * region convention into Cairo's top-left boxes, and reads or writes single pixels by converting
 * between straight and premultiplied alpha. Pixel access touches the surface memory directly, so
 * Cairo's pending drawing must be flushed before reading and the surface marked dirty after
 * writing.
 */
#include "Canvas.h"

#include <algorithm>

Canvas::Canvas(int width, int height)
    : canvasWidth(width),
      canvasHeight(height),
      target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr(cairo_create(target)) {}

Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(target);
}

Box Canvas::region(double x, double y, double w, double h) const {
    // Flips y from bottom-up to top-down. For example, on a 256-high canvas, region(0, 0, 44, 34)
    // gives Box{0, 222, 44, 34}.
    return Box{x, canvasHeight - y - h, w, h};
}

Box Canvas::whole() const {
    return Box{0, 0, double(canvasWidth), double(canvasHeight)};
}

Pixel Canvas::pixel(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    // Each pixel is one native-endian 32-bit word with alpha in the top byte, and rows are stride
    // bytes apart.
    const std::uint32_t argb = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
    const int a = argb >> 24;
    // A fully transparent pixel carries no colour, and returning early avoids dividing by zero.
    if (a == 0) {
        return Pixel{0, 0, 0, 0};
    }
    auto straight = [a](std::uint32_t c) {
        // Undoes premultiplication with rounding. For example, a = 128 and stored 64 gives (16320
        // + 64) / 128 = 128. The clamp keeps a colour larger than alpha within 255.
        return std::uint8_t(std::min(255, int((c * 255 + a / 2) / a)));
    };
    return Pixel{straight((argb >> 16) & 0xff), straight((argb >> 8) & 0xff), straight(argb & 0xff),
                 std::uint8_t(a)};
}

void Canvas::setPixel(int x, int y, Pixel value) {
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    auto premultiplied = [&value](std::uint8_t c) {
        // Premultiplies with rounding. For example, 255 at a = 128 gives (65025 - 32385 + 127) /
        // 255, which works out as 32767 / 255 = 128.
        return std::uint32_t(c * value.a + 127) / 255;
    };
    *reinterpret_cast<std::uint32_t*>(data + y * stride + x * 4) =
        std::uint32_t(value.a) << 24 | premultiplied(value.r) << 16 | premultiplied(value.g) << 8 |
        premultiplied(value.b);
}

void Canvas::flush() const {
    cairo_surface_flush(target);
}

void Canvas::markDirty() const {
    cairo_surface_mark_dirty(target);
}
