/*
 * Draws the front-end widget textures with cairo: rounded buttons, check-box faces and ticks, a
 * sheet of small profile buttons, page-turn buttons, medals, the volume bar, page titles and the
 * paused caption. Each public function takes the Canvas's cairo context and paints into it, mostly
 * through the shared helpers buttonFace and strokeTick and the drawing helpers from Look.h and
 * Paint.h. buttonFace clears its path when done, and the functions that clip wrap the clip in save
 * and restore, so one widget's path or clip never reaches the next call on the same canvas. The
 * check-box face and both tick marks share kTickBox, so the tick lands inside the drawn box.
 */
#include "Widgets.h"

#include <algorithm>
#include <cmath>

#include "Look.h"
#include "Paint.h"

namespace {

// Unlit faces shade from kPanelTop at their top to kPanelBottom at their bottom; the lit pair
// replaces them when lit is true.
const Colour kPanelTop = fromHex(0x1c3a78);
const Colour kPanelBottom = fromHex(0x0a1838);
const Colour kLitTop = fromHex(0x7ad0ff);
const Colour kLitBottom = fromHex(0x2a78e0);

// The rounded face of a button inside box, with a shine on its upper half.
void buttonFace(cairo_t* cr, const Box& b, double radius, bool lit) {
    // The outer glow, fill, inner glow and edge stroke are applied in turn to one rounded path.
    // For a lit face 40 high, the outer glow is min(7, 5.6) = 5.6, the inner glow max(3, 6.4) =
    // 6.4 and the edge 3.2 wide.
    cairo_new_path(cr);
    roundedRect(cr, b.x, b.y, b.w, b.h, radius);
    if (lit) {
        litGlow(cr, std::min(7.0, b.h * 0.14));
    }
    gradientFill(cr, b.y, b.y + b.h, lit ? kLitTop : kPanelTop, lit ? kLitBottom : kPanelBottom,
                 lit ? 1.0 : 0.95);
    if (lit) {
        innerGlow(cr, std::max(3.0, b.h * 0.16));
    }
    setColour(cr, lit ? kLitEdge : kEdge);
    cairo_set_line_width(cr, std::max(1.5, b.h * (lit ? 0.08 : 0.05)));
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The shine is a second, smaller rounded rect, inset 3 across and 2.5 down, covering the top
    // 45% of the face. It is filled white at opacity 0.35 when lit and 0.12 otherwise.
    roundedRect(cr, b.x + 3, b.y + 2.5, b.w - 6, b.h * 0.45, radius * 0.7);
    gradientFill(cr, b.y, b.y + b.h * 0.5, Colour{1, 1, 1}, Colour{1, 1, 1}, lit ? 0.35 : 0.12);
    // Cleared so the caller starts from an empty path.
    cairo_new_path(cr);
}

}  // namespace

void drawButton(Canvas& canvas, const Box& box, const std::string& caption, bool lit) {
    cairo_t* cr = canvas.context();
    // A 12% margin on every side: a 50-high box leaves a 38-high face, whose radius of 19 turns
    // its ends into half circles.
    const double margin = box.h * 0.12;
    const Box face{box.x + margin, box.y + margin, box.w - 2 * margin, box.h - 2 * margin};
    buttonFace(cr, face, face.h / 2, lit);
    // The caption is half the face height, and its width limit leaves 0.4 of the face height free
    // at each rounded end.
    drawCaption(cr, caption, TextStyle{face.h * 0.5, true}, face.centreX(), face.centreY(),
                face.w - face.h * 0.8, lit ? kLitCaption : kCaption);
}

namespace {

// Check-box faces: the tick box sits at the left end of the 28-row face.
constexpr double kFaceHeight = 28;
const Box kTickBox{4, 4 + 4, 20, 20};  // on the 128 x 32 canvas, top-down

}  // namespace

void drawCheckBoxFace(Canvas& canvas, const std::string& caption, double faceWidth, bool lit) {
    cairo_t* cr = canvas.context();
    const Box face = canvas.region(0, 0, faceWidth, kFaceHeight);
    // The face keeps to the region the game cuts.
    cairo_save(cr);
    cairo_rectangle(cr, face.x, face.y, face.w, face.h);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Inset by 1.5 so the stroked edge, at most 2 wide, stays inside the clip.
    roundedRect(cr, face.x + 1.5, face.y + 1.5, face.w - 3, face.h - 3, 8);
    if (lit) {
        litGlow(cr, 3);
    }
    gradientFill(cr, face.y, face.y + face.h, lit ? fromHex(0x4a90d8) : fromHex(0x142448),
                 lit ? fromHex(0x1c58b0) : fromHex(0x080f24), lit ? 0.95 : 0.6);
    if (lit) {
        innerGlow(cr, 4);
    }
    setColour(cr, lit ? kLitEdge : darker(kEdge, 0.3), lit ? 1.0 : 0.7);
    cairo_set_line_width(cr, lit ? 2 : 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The tick box uses kTickBox's fixed coordinates directly rather than canvas.region, so the
    // tick-mark functions can draw on the same spot.
    roundedRect(cr, kTickBox.x, kTickBox.y, kTickBox.w, kTickBox.h, 4);
    if (lit) {
        litGlow(cr, 3);
    }
    gradientFill(cr, kTickBox.y, kTickBox.y + kTickBox.h, fromHex(0x050a18), fromHex(0x18284a));
    setColour(cr, lit ? kLitEdge : kEdge);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // The caption starts 6 past the tick box, at x 30, and may run to 4 short of the face's right
    // edge.
    const double left = kTickBox.x + kTickBox.w + 6;
    TextStyle style{13, true};
    const double room = face.x + face.w - 4 - left;
    const double width = textWidth(cr, caption, style);
    // A caption that is too wide shrinks in proportion. With the face spanning x 0 to 128, room is
    // 94, so a caption 120 wide at size 13 is drawn at about 10.2.
    if (width > room) {
        style.size *= room / width;
    }
    cairo_new_path(cr);
    leftTextPath(cr, caption, style, left, face.centreY());
    fillLettering(cr, lit ? kLitCaption : kCaption);
    // Restores the state saved before the clip.
    cairo_restore(cr);
}

namespace {

void tickPath(cairo_t* cr, const Box& box) {
    cairo_new_path(cr);
    // Three points given as fractions of box: the start of the short arm, the bottom of the V and
    // the top of the long arm.
    cairo_move_to(cr, box.x + box.w * 0.18, box.y + box.h * 0.52);
    cairo_line_to(cr, box.x + box.w * 0.42, box.y + box.h * 0.78);
    cairo_line_to(cr, box.x + box.w * 0.86, box.y + box.h * 0.18);
}

void strokeTick(cairo_t* cr, const Box& box, Colour outline, Colour fill) {
    // Round caps and joins stop the thick outline from showing corners at the ends and the bend.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is rebuilt because cairo_stroke consumes it. The dark outline is stroked first at
    // 0.26 of the box width, then the fill at 0.15 on top, leaving 0.055 of the width of outline
    // on each side (1.1 for a 20-wide box).
    tickPath(cr, box);
    setColour(cr, outline);
    cairo_set_line_width(cr, box.w * 0.26);
    cairo_stroke(cr);
    tickPath(cr, box);
    setColour(cr, fill);
    cairo_set_line_width(cr, box.w * 0.15);
    cairo_stroke(cr);
}

}  // namespace

void drawCheckBoxMark(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    // A glow of radius 12 centred on kTickBox, painted first so the tick sits over it.
    glowDot(cr, kTickBox.centreX(), kTickBox.centreY(), 12, fromHex(0x60ff90), 0.5);
    strokeTick(cr, kTickBox, fromHex(0x0a3a18), fromHex(0x70ff90));
}

void drawKeyedCheckMark(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    // Pure black around the mark is the colour key; the mark's own darkest
    // colour stays just above black.
    setColour(cr, Colour{0, 0, 0});
    cairo_paint(cr);
    strokeTick(cr, Box{2, 2, 28, 28}, fromHex(0x0c4a1c), fromHex(0x70ff90));
}

namespace {

struct SmallButton {
    double x, y;  // region origin, from the bottom
    const char* caption;
    bool lit;
    // Used as a sign: it turns the arrow's shape around and moves the caption away from it.
    int arrow;  // +1 right arrow, -1 left arrow, 0 none
};

void drawSmallButton(Canvas& canvas, const SmallButton& b) {
    cairo_t* cr = canvas.context();
    // Each region is 76 x 33, matching the 33 step between the rows of drawProfileButtons.
    const Box box = canvas.region(b.x, b.y, 76, 33);
    // Each face keeps to its own region of the sheet.
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    // An inset of 3 turns a 76 x 33 region into a 70 x 27 face.
    const Box face{box.x + 3, box.y + 3, box.w - 6, box.h - 6};
    buttonFace(cr, face, 8, b.lit);
    double textX = face.centreX();
    if (b.arrow != 0) {
        // The arrow centre sits 12 in from the end it points to. With arrow +1, the tip is at ax +
        // 5 and the base, 12 tall, is at ax - 4.
        const double ax = b.arrow > 0 ? face.x + face.w - 12 : face.x + 12;
        cairo_new_path(cr);
        cairo_move_to(cr, ax + 5 * b.arrow, face.centreY());
        cairo_line_to(cr, ax - 4 * b.arrow, face.centreY() - 6);
        cairo_line_to(cr, ax - 4 * b.arrow, face.centreY() + 6);
        cairo_close_path(cr);
        fillLettering(cr, b.lit ? kLitCaption : kCaption);
        // The caption moves 6 away from the arrow, and its width limit gives up 22 instead of 8 so
        // it clears the arrow.
        textX -= 6 * b.arrow;
    }
    drawCaption(cr, b.caption, TextStyle{12, true, true}, textX, face.centreY(),
                face.w - (b.arrow != 0 ? 22 : 8), b.lit ? kLitCaption : kCaption);
    cairo_restore(cr);
}

}  // namespace

void drawProfileButtons(Canvas& canvas) {
    // Unlit and lit faces of each caption sit side by side, in rows 33 apart from y 223 down to
    // 25. CONTROLS instead stacks its pair in the third column.
    const SmallButton buttons[] = {
        {0, 223, "ACCEPT", false, 0},     {76, 223, "ACCEPT", true, 0},
        {153, 223, "CONTROLS", false, 0}, {153, 190, "CONTROLS", true, 0},
        {0, 157, "NEW", false, 0},        {76, 157, "NEW", true, 0},
        {0, 124, "RENAME", false, 0},     {76, 124, "RENAME", true, 0},
        {0, 91, "DELETE", false, 0},      {76, 91, "DELETE", true, 0},
        {0, 58, "NEXT", false, 1},        {76, 58, "NEXT", true, 1},
        {0, 25, "PREV", false, -1},       {76, 25, "PREV", true, -1},
    };
    for (const SmallButton& button : buttons) {
        drawSmallButton(canvas, button);
    }
}

void drawPageTurnButton(Canvas& canvas, bool next, bool lit) {
    cairo_t* cr = canvas.context();
    // Opaque: the corners take the page's dark blue.
    setColour(cr, fromHex(0x0a1024));
    cairo_paint(cr);
    // The face is inset 5 from every side of the whole canvas, not from a region.
    const Box face{5, 5, canvas.width() - 10.0, canvas.height() - 10.0};
    buttonFace(cr, face, 16, lit);
    const int arrow = next ? 1 : -1;
    // The same arrow layout as drawSmallButton, scaled up: 20 in from the end, tip 9 beyond, base
    // 7 behind and 22 tall. The caption shifts 10 away from the arrow.
    const double ax = next ? face.x + face.w - 20 : face.x + 20;
    cairo_new_path(cr);
    cairo_move_to(cr, ax + 9 * arrow, face.centreY());
    cairo_line_to(cr, ax - 7 * arrow, face.centreY() - 11);
    cairo_line_to(cr, ax - 7 * arrow, face.centreY() + 11);
    cairo_close_path(cr);
    fillLettering(cr, lit ? kLitCaption : kCaption);
    drawCaption(cr, next ? "NEXT" : "PREV", TextStyle{22, true}, face.centreX() - 10 * arrow,
                face.centreY(), face.w - 50, lit ? kLitCaption : kCaption);
}

void drawMedal(Canvas& canvas, Medal medal) {
    cairo_t* cr = canvas.context();
    const Box box = canvas.region(0, 0, 50, 40);
    // Bronze closes both chains, so any value other than Gold or Silver gets bronze colours.
    const Colour metal = medal == Medal::Gold     ? fromHex(0xffc830)
                         : medal == Medal::Silver ? fromHex(0xd0d8e0)
                                                  : fromHex(0xd08040);
    const Colour ribbon = medal == Medal::Gold     ? fromHex(0xd02030)
                          : medal == Medal::Silver ? fromHex(0x2050d0)
                                                   : fromHex(0x208040);
    const double cx = box.centreX(), cy = box.y + 24;
    // Ribbon tails behind the disc.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // side is -1 and then +1, mirroring a tail on each side. Each tail runs from the top edge,
        // 4 to 14 out from the centre, down to the disc centre.
        cairo_move_to(cr, cx + side * 4, box.y + 1);
        cairo_line_to(cr, cx + side * 14, box.y + 1);
        cairo_line_to(cr, cx + side * 8, cy);
        cairo_line_to(cr, cx - side * 2, cy);
        cairo_close_path(cr);
        setColour(cr, ribbon);
        cairo_fill_preserve(cr);
        setColour(cr, darker(ribbon, 0.6));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 14.5, 0, 2 * M_PI);
    shadeBall(cr,
              Ball{Point{cx - 5, cy - 6}, Point{cx, cy}, 15, lighter(metal, 0.7), metal,
                   darker(metal, 0.45), 0.6},
              darker(metal, 0.75), 1.4);
    cairo_new_path(cr);
    // Ten vertices alternate between radius 9 and 3.8 every 36 degrees, starting straight up, to
    // make a five-pointed star. The first cairo_line_to, with no current point, acts as a move.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + M_PI * i / 5, r = i % 2 ? 3.8 : 9;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    setColour(cr, lighter(metal, 0.45));
    cairo_fill_preserve(cr);
    setColour(cr, darker(metal, 0.5));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

void drawVolumeBar(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    // A vertical gradient over the full height: pale cyan at the top, mid blue at 45% and deep
    // blue at the bottom.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, canvas.height());
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.75, 1, 1);
    cairo_pattern_add_color_stop_rgb(fill, 0.45, 0.2, 0.8, 1);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.05, 0.3, 0.7);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    // Released after the fill; cairo_set_source took its own reference to the pattern.
    cairo_pattern_destroy(fill);
}

void drawPageTitle(Canvas& canvas, int page) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width(), h = canvas.height();
    cairo_rectangle(cr, 0, 0, w, h);
    gradientFill(cr, 0, h, fromHex(0x10204a), fromHex(0x050a1c));
    cairo_new_path(cr);
    roundedRect(cr, 3, 3, w - 6, h - 6, 14);
    setColour(cr, kEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const std::string title = "PAGE " + std::to_string(page);
    // Eight chapters per page, so page 2 reads CHAPTERS 9 - 16.
    const std::string range =
        "CHAPTERS " + std::to_string(8 * page - 7) + " - " + std::to_string(8 * page);
    // The title is centred at 30% of the width and the range at 70%, each held to 40% of the
    // width.
    drawCaption(cr, title, TextStyle{30, true}, w * 0.3, h / 2, w * 0.4,
                Lettering{fromHex(0xfff0a0), fromHex(0xffa020), kInk, 1.6});
    drawCaption(cr, range, TextStyle{20, true, true}, w * 0.7, h / 2, w * 0.4, kCaption);
}

void drawPausedCaption(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width(), h = canvas.height();
    cairo_new_path(cr);
    // The panel spans the middle 76% of the width and 40% of the height.
    roundedRect(cr, w * 0.12, h * 0.3, w * 0.76, h * 0.4, 24);
    gradientFill(cr, h * 0.3, h * 0.7, fromHex(0x10204a), fromHex(0x050a1c), 0.6);
    setColour(cr, kEdge, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    centredTextPath(cr, "PAUSED", TextStyle{64, true}, w / 2, h / 2);
    // The halo is drawn before the lettering so the letters sit over it.
    haloAround(cr, kGlow, 8, 0.7);
    fillLettering(cr, Lettering{Colour{1, 1, 1}, fromHex(0x80d8ff), kInk, 2.5});
}
