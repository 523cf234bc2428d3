/*
 * Cairo drawing helpers for the texture pictures. They cover colour arithmetic, closed path
 * builders, shaded fills for hull parts and balls, soft glows, a three-pass box blur over image
 * surfaces, text outlines placed by capital height, and scaled stamping of scratch canvases. The
 * fill helpers work on the current path. gradientFill keeps the path, while shadeAndOutline,
 * shadeBall and fillLettering leave it empty. Callers therefore build a path first and must know
 * which of these applies.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// t = 0 gives a and t = 1 gives b. t outside [0, 1] extrapolates and can push components out of
// [0, 1].
Colour mix(Colour a, Colour b, double t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour lighter(Colour c, double t) {
    return mix(c, Colour{1, 1, 1}, t);
}

Colour darker(Colour c, double t) {
    return mix(c, Colour{0, 0, 0}, t);
}

Colour greyed(Colour c, double t) {
    // Weighted luminance. t = 1 gives full grey and t = 0 leaves c unchanged.
    const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return mix(c, Colour{grey, grey, grey}, t);
}

Colour fromHex(unsigned int rgb) {
    // Each byte becomes a share of 255: 0xff8000 gives (1, 128/255 ≈ 0.502, 0).
    return Colour{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

void setColour(cairo_t* cr, Colour c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void gradientFill(cairo_t* cr, double y0, double y1, Colour top, Colour bottom, double alpha) {
    // The gradient varies along y only. Rows beyond y0 and y1 take the end colours, because cairo
    // pads gradients by default.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Caps the radius at half the shorter side: w = 10, h = 4, radius 5 gives 2, so the ends
    // become half circles.
    radius = std::min(radius, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // Four quarter arcs run clockwise in cairo's y-down space, starting at the top right.
    // cairo_arc adds a line from the previous end, which draws the straight sides.
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<Point>& points) {
    // A new sub-path makes the first line_to act as a move, so the polygon does not join an
    // earlier sub-path.
    cairo_new_sub_path(cr);
    for (const Point& p : points) {
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

void smoothPath(cairo_t* cr, const std::vector<Point>& points) {
    const std::size_t n = points.size();
    if (n < 3) {
        polygonPath(cr, points);
        return;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    // One cubic per point, from p1 to p2. The control points sit a sixth of the neighbouring chord
    // away, (p2 - p0)/6 and (p3 - p1)/6, so the curve passes through every point. The indices
    // wrap, so the last segment returns to points[0].
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p0 = points[(i + n - 1) % n];
        const Point& p1 = points[i];
        const Point& p2 = points[(i + 1) % n];
        const Point& p3 = points[(i + 2) % n];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void shadeAndOutline(cairo_t* cr, Colour fill, double outlineWidth) {
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // The axis runs from the top left of the extents to the bottom, ending 30% of the way across,
    // which tilts the light toward the upper left.
    cairo_pattern_t* body = cairo_pattern_create_linear(x1, y1, x1 + (x2 - x1) * 0.3, y2);
    const Colour top = lighter(fill, 0.35);
    const Colour bottom = darker(fill, 0.38);
    cairo_pattern_add_color_stop_rgb(body, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(body, 0.45, fill.r, fill.g, fill.b);
    cairo_pattern_add_color_stop_rgb(body, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);

    // The clip keeps the highlight inside the shape. Restoring before the stroke drops the clip,
    // so the outline is drawn at its full width.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    const double hx = x1 + (x2 - x1) * 0.4, hy = y1 + (y2 - y1) * 0.3;
    // The highlight is centred 40% across and 30% down, with a radius of 45% of the width, fading
    // from 0.3 white to nothing.
    cairo_pattern_t* shine = cairo_pattern_create_radial(hx, hy, 0, hx, hy, (x2 - x1) * 0.45);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
    cairo_set_source(cr, shine);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);

    // The outline is the fill taken 80% of the way toward black.
    setColour(cr, darker(fill, 0.8));
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void shadeBall(cairo_t* cr, const Ball& ball, Colour outline, double outlineWidth) {
    // The gradient starts as a point at the light and widens to the full radius at the centre, so
    // the bright spot sits off centre.
    cairo_pattern_t* shade = cairo_pattern_create_radial(ball.light.x, ball.light.y, 0,
                                                         ball.centre.x, ball.centre.y, ball.radius);
    cairo_pattern_add_color_stop_rgb(shade, 0, ball.shine.r, ball.shine.g, ball.shine.b);
    cairo_pattern_add_color_stop_rgb(shade, ball.middle, ball.fill.r, ball.fill.g, ball.fill.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, ball.deep.r, ball.deep.g, ball.deep.b);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    setColour(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_stroke(cr);
}

void glowDot(cairo_t* cr, double x, double y, double radius, Colour c, double alpha) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, c.r, c.g, c.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, glow);
    // The arc is added to whatever path is current, and all of it is filled, so the caller should
    // have no path open.
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

namespace {

// One horizontal or vertical box pass over premultiplied ARGB words.
void boxPass(std::uint32_t* data, int count, int step, int radius,
             std::vector<std::uint32_t>& line) {
    // The row or column is copied first, so outputs written in place never feed the sums that
    // follow. One buffer is passed in and reused for every line.
    line.resize(count);
    for (int i = 0; i < count; ++i) {
        line[i] = data[i * step];
    }
    // Each channel sums at most 255 * window, which fits easily in 32 bits. Out-of-range indices
    // clamp, so edge pixels repeat.
    const int window = 2 * radius + 1;
    std::uint32_t sum[4] = {0, 0, 0, 0};
    auto channel = [&line, count](int i, int c) {
        i = std::clamp(i, 0, count - 1);
        return (line[i] >> (8 * c)) & 0xff;
    };
    for (int c = 0; c < 4; ++c) {
        for (int i = -radius; i <= radius; ++i) {
            sum[c] += channel(i, c);
        }
    }
    // Emits the rounded mean, then slides the window: add the pixel entering at i+radius+1 and
    // drop the one at i-radius. With radius 1, (sum + 1) / 3.
    for (int i = 0; i < count; ++i) {
        std::uint32_t out = 0;
        for (int c = 0; c < 4; ++c) {
            out |= ((sum[c] + window / 2) / window) << (8 * c);
            sum[c] += channel(i + radius + 1, c);
            sum[c] -= channel(i - radius, c);
        }
        data[i * step] = out;
    }
}

}  // namespace

void blurSurface(cairo_surface_t* surface, int radius) {
    if (radius <= 0) {
        return;
    }
    // Flushing before reading the raw words, and marking dirty after, keeps cairo in step with the
    // direct edits.
    cairo_surface_flush(surface);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // The stride comes in bytes, so it is divided by 4 to step in 32-bit words.
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    std::vector<std::uint32_t> line;
    // Three box passes, each horizontal then vertical, approximate a Gaussian blur.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            boxPass(data + y * stride, w, 1, radius, line);
        }
        for (int x = 0; x < w; ++x) {
            boxPass(data + x, h, stride, radius, line);
        }
    }
    cairo_surface_mark_dirty(surface);
}

void paintBlurred(Canvas& canvas, int radius, double alpha,
                  const std::function<void(cairo_t*)>& shape) {
    // The layer is the same size as the canvas, and the identity matrix keeps its pixels aligned
    // with the canvas pixels whatever transform is set.
    Canvas layer(canvas.width(), canvas.height());
    shape(layer.context());
    blurSurface(layer.surface(), radius);
    cairo_t* cr = canvas.context();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void setFont(cairo_t* cr, const TextStyle& style) {
    cairo_select_font_face(cr, style.condensed ? "DejaVu Sans Condensed" : "DejaVu Sans",
                           CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, style.size);
}

double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style) {
    setFont(cr, style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // Uses the pen advance rather than the ink extents, so trailing spaces count toward centring.
    return extents.x_advance;
}

namespace {

// Height of a capital letter as a share of the font size (DejaVu Sans).
constexpr double kCapitalHeight = 0.729;

void textPathAt(cairo_t* cr, const std::string& text, const TextStyle& style, double left,
                double centreY) {
    setFont(cr, style);
    // Puts the baseline half a capital height below centreY. At size 20 the capitals are 14.58
    // tall, so the baseline sits at centreY + 7.29.
    cairo_move_to(cr, left, centreY + style.size * kCapitalHeight / 2);
    cairo_text_path(cr, text.c_str());
}

}  // namespace

void centredTextPath(cairo_t* cr, const std::string& text, const TextStyle& style, double x,
                     double y) {
    textPathAt(cr, text, style, x - textWidth(cr, text, style) / 2, y);
}

void leftTextPath(cairo_t* cr, const std::string& text, const TextStyle& style, double x,
                  double y) {
    textPathAt(cr, text, style, x, y);
}

void fillLettering(cairo_t* cr, const Lettering& look) {
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (look.outlineWidth > 0) {
        // The stroke straddles the path, so doubling puts outlineWidth of ink beyond the letters
        // thickened by weight. Outline 1.2 with weight 0 gives a 2.4 stroke.
        cairo_set_line_width(cr, (look.outlineWidth + look.weight) * 2);
        setColour(cr, look.outline);
        cairo_stroke_preserve(cr);
    }
    // The gradient stays as the source after gradientFill, so the weight stroke below is painted
    // in the same gradient.
    gradientFill(cr, y1, y2, look.top, look.bottom);
    if (look.weight > 0) {
        cairo_set_line_width(cr, look.weight * 2);
        cairo_stroke_preserve(cr);
    }
    // Clears the path that the preserving fill and strokes kept.
    cairo_new_path(cr);
}

void drawCaption(cairo_t* cr, const std::string& text, TextStyle style, double x, double y,
                 double maxWidth, const Lettering& look) {
    const double width = textWidth(cr, text, style);
    if (width > maxWidth) {
        // Shrinks the size by the overflow ratio: width 200 against maxWidth 150 multiplies the
        // size by 0.75. This relies on the width scaling with the size.
        style.size *= maxWidth / width;
    }
    // Drops any open path, so only the caption is filled.
    cairo_new_path(cr);
    centredTextPath(cr, text, style, x, y);
    fillLettering(cr, look);
}

void stamp(Canvas& target, int w, int h, const std::function<void(Canvas&)>& draw, const Box& at,
           double alpha) {
    Canvas picture(w, h);
    draw(picture);
    cairo_t* cr = target.context();
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // Maps the w x h scratch picture onto the box: w = 64 with at.w = 32 scales by 0.5.
    cairo_scale(cr, at.w / w, at.h / h);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    // A smoothing filter for the scaled paint, set on the source after it is attached.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}
