#pragma once

#include <cairo.h>

#include <cstdint>

// A rectangle in canvas pixels, counted from the top-left corner as Cairo does.
struct Box {
    double x, y, w, h;
    double centreX() const { return x + w / 2; }
    double centreY() const { return y + h / 2; }
};

// One straight (not premultiplied) RGBA pixel.
struct Pixel {
    std::uint8_t r, g, b, a;
};

// A picture being drawn: a premultiplied ARGB Cairo surface with its context.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return canvasWidth; }
    int height() const { return canvasHeight; }
    cairo_t* context() const { return cr; }
    cairo_surface_t* surface() const { return target; }

    // The canvas rectangle of the region whose lower-left pixel is (x, y),
    // the convention of the game's texture regions.
    Box region(double x, double y, double w, double h) const;
    Box whole() const;

    // Pixel access (x from the left, y from the top); flush() before reading
    // what Cairo drew, markDirty() after writing.
    Pixel pixel(int x, int y) const;
    void setPixel(int x, int y, Pixel value);
    void flush() const;
    void markDirty() const;

private:
    int canvasWidth;
    int canvasHeight;
    cairo_surface_t* target;  // owned
    cairo_t* cr;              // owned
};
