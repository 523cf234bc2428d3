#include "Widgets.h"

#include <algorithm>
#include <cmath>

#include "Paint.h"
#include "Planets.h"
#include "Scenery.h"
#include "Ships.h"
#include "Tiles.h"

namespace {

const Colour kPanelTop = fromHex(0x1c3a78);
const Colour kPanelBottom = fromHex(0x0a1838);
const Colour kLitTop = fromHex(0x7ad0ff);
const Colour kLitBottom = fromHex(0x2a78e0);
const Colour kEdge = fromHex(0x70b0ff);
const Colour kLitEdge = fromHex(0xf0ffff);
const Colour kGlow = fromHex(0x40d8ff);
const Colour kHotGlow = fromHex(0xb0f4ff);
const Colour kInk = fromHex(0x04081a);

const Lettering kCaption{fromHex(0xe8f0ff), fromHex(0x9ac0f0), kInk, 1.2};
const Lettering kLitCaption{Colour{1, 1, 1}, fromHex(0xd0f8ff), kInk, 1.2};

// A glowing halo around the current path, built from widening strokes.
void haloAround(cairo_t* cr, Colour colour, double width, double alpha) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 6; i >= 1; --i) {
        cairo_set_line_width(cr, width * i / 6 * 2);
        setColour(cr, colour, alpha / 6);
        cairo_stroke_preserve(cr);
    }
}

// The glow of a face under the pointer: a wide soft halo with a hot core
// hugging the current path.
void litGlow(cairo_t* cr, double width) {
    haloAround(cr, kGlow, width, 1.6);
    haloAround(cr, kHotGlow, width * 0.45, 1.2);
}

// A bright band just inside the current path, as if the face were lit
// from within; the path itself is kept.
void innerGlow(cairo_t* cr, double width) {
    cairo_save(cr);
    cairo_clip_preserve(cr);
    haloAround(cr, kHotGlow, width, 1.1);
    cairo_restore(cr);
}

// The rounded face of a button inside box, with a shine on its upper half.
void buttonFace(cairo_t* cr, const Box& b, double radius, bool lit) {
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
    roundedRect(cr, b.x + 3, b.y + 2.5, b.w - 6, b.h * 0.45, radius * 0.7);
    gradientFill(cr, b.y, b.y + b.h * 0.5, Colour{1, 1, 1}, Colour{1, 1, 1}, lit ? 0.35 : 0.12);
    cairo_new_path(cr);
}

}  // namespace

void drawButton(Canvas& canvas, const Box& box, const std::string& caption, bool lit) {
    cairo_t* cr = canvas.context();
    const double margin = box.h * 0.12;
    const Box face{box.x + margin, box.y + margin, box.w - 2 * margin, box.h - 2 * margin};
    buttonFace(cr, face, face.h / 2, lit);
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
    roundedRect(cr, kTickBox.x, kTickBox.y, kTickBox.w, kTickBox.h, 4);
    if (lit) {
        litGlow(cr, 3);
    }
    gradientFill(cr, kTickBox.y, kTickBox.y + kTickBox.h, fromHex(0x050a18), fromHex(0x18284a));
    setColour(cr, lit ? kLitEdge : kEdge);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    const double left = kTickBox.x + kTickBox.w + 6;
    TextStyle style{13, true};
    const double room = face.x + face.w - 4 - left;
    const double width = textWidth(cr, caption, style);
    if (width > room) {
        style.size *= room / width;
    }
    cairo_new_path(cr);
    leftTextPath(cr, caption, style, left, face.centreY());
    fillLettering(cr, lit ? kLitCaption : kCaption);
    cairo_restore(cr);
}

namespace {

void tickPath(cairo_t* cr, const Box& box) {
    cairo_new_path(cr);
    cairo_move_to(cr, box.x + box.w * 0.18, box.y + box.h * 0.52);
    cairo_line_to(cr, box.x + box.w * 0.42, box.y + box.h * 0.78);
    cairo_line_to(cr, box.x + box.w * 0.86, box.y + box.h * 0.18);
}

void strokeTick(cairo_t* cr, const Box& box, Colour outline, Colour fill) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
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
    int arrow;  // +1 right arrow, -1 left arrow, 0 none
};

void drawSmallButton(Canvas& canvas, const SmallButton& b) {
    cairo_t* cr = canvas.context();
    const Box box = canvas.region(b.x, b.y, 76, 33);
    // Each face keeps to its own region of the sheet.
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    const Box face{box.x + 3, box.y + 3, box.w - 6, box.h - 6};
    buttonFace(cr, face, 8, b.lit);
    double textX = face.centreX();
    if (b.arrow != 0) {
        const double ax = b.arrow > 0 ? face.x + face.w - 12 : face.x + 12;
        cairo_new_path(cr);
        cairo_move_to(cr, ax + 5 * b.arrow, face.centreY());
        cairo_line_to(cr, ax - 4 * b.arrow, face.centreY() - 6);
        cairo_line_to(cr, ax - 4 * b.arrow, face.centreY() + 6);
        cairo_close_path(cr);
        fillLettering(cr, b.lit ? kLitCaption : kCaption);
        textX -= 6 * b.arrow;
    }
    drawCaption(cr, b.caption, TextStyle{12, true, true}, textX, face.centreY(),
                face.w - (b.arrow != 0 ? 22 : 8), b.lit ? kLitCaption : kCaption);
    cairo_restore(cr);
}

}  // namespace

void drawProfileButtons(Canvas& canvas) {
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
    const Box face{5, 5, canvas.width() - 10.0, canvas.height() - 10.0};
    buttonFace(cr, face, 16, lit);
    const int arrow = next ? 1 : -1;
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
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, canvas.height());
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.75, 1, 1);
    cairo_pattern_add_color_stop_rgb(fill, 0.45, 0.2, 0.8, 1);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.05, 0.3, 0.7);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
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
    const std::string range =
        "CHAPTERS " + std::to_string(8 * page - 7) + " - " + std::to_string(8 * page);
    drawCaption(cr, title, TextStyle{30, true}, w * 0.3, h / 2, w * 0.4,
                Lettering{fromHex(0xfff0a0), fromHex(0xffa020), kInk, 1.6});
    drawCaption(cr, range, TextStyle{20, true, true}, w * 0.7, h / 2, w * 0.4, kCaption);
}

namespace {

enum class Feature { None, Asteroids, Comet, Wormhole, AsteroidBase };

struct ChapterScene {
    Colour sky, haze;
    Feature feature;
    bool hasPlanet;
    PlanetKind planet;
    bool ground;  // a surface chapter seen from above
    Craft foe;
};

// Which backdrop colour, planet and enemy each chapter shows.
ChapterScene sceneFor(int chapter) {
    const Colour faint = fromHex(0x28305a), green = fromHex(0x1f8a4a), blue = fromHex(0x1a3a9a),
                 purple = fromHex(0x7a2ab0), red = fromHex(0xb02a2a);
    Colour sky = faint;
    if (chapter >= 9 && chapter <= 16) {
        sky = green;
    } else if (chapter >= 17 && chapter <= 24) {
        sky = blue;
    } else if (chapter >= 25 && chapter <= 32) {
        sky = purple;
    } else if (chapter >= 33 && chapter <= 40 && chapter != 36) {
        sky = blue;
    } else if (chapter >= 41 && chapter <= 46) {
        sky = red;
    }
    ChapterScene scene{sky,   lighter(sky, 0.3), Feature::None, false, PlanetKind::Earth,
                       false, Craft::Scout};
    if (chapter == 4) {
        scene.feature = Feature::Asteroids;
    } else if (chapter == 9 || chapter == 10) {
        scene.feature = Feature::Comet;
    } else if (chapter == 16 || (chapter >= 38 && chapter <= 40)) {
        scene.feature = Feature::Wormhole;
    } else if (chapter == 28 || chapter == 41) {
        scene.feature = Feature::AsteroidBase;
    }
    struct Planet {
        int chapter;
        PlanetKind kind;
    };
    const Planet planets[] = {
        {1, PlanetKind::Earth2},      {2, PlanetKind::Earth},       {3, PlanetKind::Mars},
        {5, PlanetKind::Jupiter},     {6, PlanetKind::Saturn},      {7, PlanetKind::Neptune},
        {8, PlanetKind::Pluto},       {11, PlanetKind::RockPlanet}, {12, PlanetKind::EarthLike},
        {14, PlanetKind::EarthLike},  {16, PlanetKind::RockPlanet}, {18, PlanetKind::RockPlanet},
        {19, PlanetKind::RockPlanet}, {20, PlanetKind::EarthLike},  {21, PlanetKind::RockPlanet},
        {23, PlanetKind::RockPlanet}, {24, PlanetKind::EarthLike},  {25, PlanetKind::DeadPlanet},
        {26, PlanetKind::DeadPlanet}, {32, PlanetKind::DeadPlanet}, {35, PlanetKind::RockPlanet},
        {37, PlanetKind::EarthLike},  {38, PlanetKind::EarthLike},  {39, PlanetKind::EarthLike},
        {40, PlanetKind::EarthLike},  {45, PlanetKind::RockPlanet}, {46, PlanetKind::RockPlanet},
        {48, PlanetKind::Earth2},
    };
    for (const Planet& p : planets) {
        if (p.chapter == chapter) {
            scene.hasPlanet = true;
            scene.planet = p.kind;
        }
    }
    scene.ground =
        chapter == 13 || chapter == 22 || chapter == 29 || chapter == 30 || chapter == 47;
    const Craft foes[] = {Craft::Scout, Craft::Fighter, Craft::Bomber, Craft::Ace1, Craft::Ace2};
    scene.foe = foes[chapter % 5];
    return scene;
}

// What floats in a chapter besides its planet, small in the thumbnail.
void drawFeature(Canvas& canvas, const Box& box, Feature feature) {
    switch (feature) {
        case Feature::None:
            break;
        case Feature::Asteroids:
            for (int i = 0; i < 3; ++i) {
                const double size = box.w * (0.32 - 0.07 * i);
                stamp(
                    canvas, 64, 64,
                    [i](Canvas& c) {
                        drawFlatAsteroid(c, Lobe{0.5, 0.5, 0.45}, Lobe{0.5, 0.5, 0},
                                         fromHex(0x9a8570), 950 + i);
                    },
                    Box{box.x + box.w * (0.1 + 0.3 * i), box.y + box.h * (0.08 + 0.12 * (i % 2)),
                        size, size});
            }
            break;
        case Feature::Comet:
            stamp(
                canvas, 512, 256, [](Canvas& c) { drawComet(c, c.region(0, 0, 400, 200)); },
                Box{box.x, box.y + box.h * 0.04, box.w * 1.1, box.w * 0.55});
            break;
        case Feature::Wormhole:
            stamp(
                canvas, 256, 256,
                [](Canvas& c) {
                    drawWormhole(c, c.region(0, 0, 200, 200), false);
                    drawWormhole(c, c.region(0, 0, 200, 200), true);
                },
                Box{box.x + box.w * 0.45, box.y + box.h * 0.02, box.w * 0.62, box.w * 0.62});
            break;
        case Feature::AsteroidBase:
            stamp(
                canvas, 128, 128, [](Canvas& c) { drawAsteroidBase(c, c.region(0, 0, 80, 80)); },
                Box{box.x + box.w * 0.05, box.y + box.h * 0.02, box.w * 0.75, box.w * 0.75});
            break;
    }
}

// The ground of a surface chapter seen from above, filling the thumbnail,
// with one of the alien ground bases standing on it.
void drawGround(Canvas& canvas, const Box& box, int chapter) {
    const GroundPatch kind = chapter == 13   ? GroundPatch::Basin
                             : chapter == 22 ? GroundPatch::Highland
                             : chapter == 47 ? GroundPatch::Moss
                                             : GroundPatch::Crust;
    const double side = std::max(box.w, box.h);
    stamp(
        canvas, 200, 200, [kind](Canvas& c) { drawGroundPatch(c, kind); },
        Box{box.x, box.y, side, side});
    if (kind != GroundPatch::Highland) {
        stamp(
            canvas, 68, 78, [](Canvas& c) { drawCraft(c, Craft::AlienBase, c.whole(), 0); },
            Box{box.x + box.w * 0.62, box.y + box.h * 0.62, box.w * 0.26, box.w * 0.3});
    }
}

// The thumbnail of a chapter inside box.
void drawScene(Canvas& canvas, const Box& box, int chapter) {
    cairo_t* cr = canvas.context();
    const ChapterScene scene = sceneFor(chapter);
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    const NebulaLook look{scene.sky, scene.haze, 0.6, unsigned(chapter) * 7 + 3};
    paintNebulaArea(canvas, box, box.w * 3, box.h * 3, look);
    drawNebulaStars(canvas, box, box.w * 1.5, box.h * 1.5, unsigned(chapter));
    if (scene.ground) {
        drawGround(canvas, box, chapter);
    }
    if (scene.hasPlanet) {
        drawPlanetDisc(canvas, scene.planet, 100 + chapter, box.x + box.w * 0.32,
                       box.y + box.h * 0.32, box.w * 0.26, chapter * 0.7);
    }
    drawFeature(canvas, box, scene.feature);
    stamp(
        canvas, 60, 45, [&](Canvas& c) { drawCraft(c, Craft::Player, c.whole(), 0); },
        Box{box.x + box.w * 0.1, box.y + box.h * 0.64, 48, 36});
    stamp(
        canvas, 60, 45, [&](Canvas& c) { drawCraft(c, scene.foe, c.whole(), 0); },
        Box{box.x + box.w * 0.6, box.y + box.h * 0.38, 40, 30});
    cairo_restore(cr);
}

enum class FaceState { Normal, Lit, Disabled };

// How much light a lit chapter face adds to its picture.
constexpr double kSceneLift = 0.14;

void drawChapterFace(Canvas& canvas, const Box& face, int chapter, FaceState state) {
    cairo_t* cr = canvas.context();
    const bool lit = state == FaceState::Lit;
    // Faces sit side by side: each keeps to its own region.
    cairo_save(cr);
    cairo_rectangle(cr, face.x, face.y, face.w, face.h);
    cairo_clip_preserve(cr);
    gradientFill(cr, face.y, face.y + face.h, lit ? fromHex(0x4a90e8) : fromHex(0x142a58),
                 lit ? fromHex(0x1c54b0) : fromHex(0x060e24));
    cairo_new_path(cr);
    const Box scene{face.x + 9, face.y + 9, face.w - 18, face.h - 58};
    drawScene(canvas, scene, chapter);
    cairo_new_path(cr);
    cairo_rectangle(cr, scene.x, scene.y, scene.w, scene.h);
    if (lit) {
        // The picture lights up under the pointer.
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        setColour(cr, kGlow, kSceneLift);
        cairo_fill_preserve(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        litGlow(cr, 4);
    }
    setColour(cr, lit ? kLitEdge : kEdge);
    cairo_set_line_width(cr, lit ? 2 : 1.5);
    cairo_stroke(cr);
    drawCaption(cr, "CHAPTER", TextStyle{13, true}, face.centreX(), face.y + face.h - 38,
                face.w - 20, lit ? kLitCaption : kCaption);
    drawCaption(cr, std::to_string(chapter), TextStyle{20, true}, face.centreX(),
                face.y + face.h - 18, face.w - 20,
                Lettering{fromHex(0xfff0a0), fromHex(0xffa020), kInk, 1.4});
    cairo_new_path(cr);
    cairo_rectangle(cr, face.x + 1.5, face.y + 1.5, face.w - 3, face.h - 3);
    if (lit) {
        litGlow(cr, 8);
    }
    setColour(cr, lit ? kLitEdge : kEdge);
    cairo_set_line_width(cr, lit ? 3 : 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Greys a face out and puts a padlock on it.
void lockFace(Canvas& canvas, const Box& face) {
    canvas.flush();
    for (int y = int(face.y); y < int(face.y + face.h); ++y) {
        for (int x = int(face.x); x < int(face.x + face.w); ++x) {
            const Pixel p = canvas.pixel(x, y);
            const int grey = (p.r * 30 + p.g * 59 + p.b * 11) / 100;
            auto dim = [grey](int c) { return std::uint8_t((c + grey * 3) / 4 * 55 / 100); };
            canvas.setPixel(x, y, Pixel{dim(p.r), dim(p.g), dim(p.b), p.a});
        }
    }
    canvas.markDirty();
    cairo_t* cr = canvas.context();
    const double cx = face.centreX(), cy = face.y + face.h * 0.4;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 6, 11, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 5);
    setColour(cr, fromHex(0x9aa0a8));
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRect(cr, cx - 17, cy - 6, 34, 26, 4);
    gradientFill(cr, cy - 6, cy + 20, fromHex(0xc8ccd2), fromHex(0x6a707a));
    setColour(cr, fromHex(0x20242a));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 5, 3.5, 0, 2 * M_PI);
    setColour(cr, fromHex(0x20242a));
    cairo_fill(cr);
}

}  // namespace

void drawChapterButton(Canvas& canvas, int chapter) {
    cairo_t* cr = canvas.context();
    setColour(cr, fromHex(0x0a1024));
    cairo_paint(cr);
    const FaceState states[] = {FaceState::Normal, FaceState::Lit, FaceState::Disabled};
    for (int i = 0; i < 3; ++i) {
        const Box face = canvas.region(145.0 * i, 0, 145, 200);
        drawChapterFace(canvas, face, chapter, states[i]);
        if (states[i] == FaceState::Disabled) {
            lockFace(canvas, face);
        }
    }
}

void drawPausedCaption(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width(), h = canvas.height();
    cairo_new_path(cr);
    roundedRect(cr, w * 0.12, h * 0.3, w * 0.76, h * 0.4, 24);
    gradientFill(cr, h * 0.3, h * 0.7, fromHex(0x10204a), fromHex(0x050a1c), 0.6);
    setColour(cr, kEdge, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    centredTextPath(cr, "PAUSED", TextStyle{64, true}, w / 2, h / 2);
    haloAround(cr, kGlow, 8, 0.7);
    fillLettering(cr, Lettering{Colour{1, 1, 1}, fromHex(0x80d8ff), kInk, 2.5});
}
