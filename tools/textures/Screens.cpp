/*
 * Paints the game's menu and instruction screens, high-score and chapter pages, dialog panels,
 * story panel and window icon. A full screen is an 800 x 600 box inside a larger canvas:
 * spaceBackdrop darkens the whole canvas and paints nebula and stars into the box. Planets are
 * then placed in canvas coordinates through planetAt, and only after that does enterScreen shift
 * the origin so that all later drawing uses screen pixels. Sprites are other drawers' designs
 * stamped into boxes through picture or stamp. Dialogs go through DialogFrame, which turns heights
 * measured from the bottom into canvas rows.
 */
#include "Screens.h"

#include <cmath>
#include <string>
#include <vector>

#include "Fonts.h"
#include "Hud.h"
#include "Look.h"
#include "Paint.h"
#include "Planets.h"
#include "Scenery.h"
#include "Ships.h"
#include "Widgets.h"

namespace {

// The same 800 x 600 screen that the backdrop painters stretch their pictures over.
constexpr double kScreenW = 800, kScreenH = 600;

const Lettering kTitleLettering{fromHex(0xfff4b0), fromHex(0xff9a20), kInk, 3.0};
const Lettering kHeadingLettering{fromHex(0xfff0a0), fromHex(0xffa830), kInk, 2.0};
const Lettering kBodyLettering{fromHex(0xf0f6ff), fromHex(0xb8d0f0), kInk, 1.3};
const Lettering kKeyLettering{fromHex(0x80f0ff), fromHex(0x40b0ff), kInk, 1.3};

// Full-screen pictures keep the visible 800 x 600 inside a 1024 x 1024
// canvas; after this, drawing uses screen pixels (top-down).
void enterScreen(Canvas& canvas, const Box& screen) {
    // The translation is left in place for the rest of the calling function, so anything that adds
    // the screen's offset itself, like planetAt, has to run before it.
    cairo_translate(canvas.context(), screen.x, screen.y);
}

Box centredScreen(const Canvas& canvas) {
    // The offsets are half of 1024 - 800 and of 1024 - 600, which centres the screen on a 1024
    // canvas from either corner.
    return canvas.region(112, 212, kScreenW, kScreenH);
}

// The unused canvas around the screen stays a neutral dark colour.
void spaceBackdrop(Canvas& canvas, const Box& screen, const NebulaLook& look) {
    // The whole canvas is painted dark first, and the nebula and stars go only into the screen
    // box; the stars use the same seed as the nebula.
    setColour(canvas.context(), fromHex(0x05060e));
    cairo_paint(canvas.context());
    paintNebulaArea(canvas, screen, kScreenW, kScreenH, look);
    drawNebulaStars(canvas, screen, kScreenW, kScreenH, look.seed);
}

void glowingText(cairo_t* cr, const std::string& text, const TextStyle& style, double x, double y,
                 const Lettering& look, double halo) {
    // The text outline becomes the path, which the six halo strokes and the final fill all reuse.
    cairo_new_path(cr);
    centredTextPath(cr, text, style, x, y);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Six strokes from halo * 2 down to halo / 3 wide, each at 9% alpha. Near the letters all six
    // overlap, so the halo brightens toward them; halo 14 gives widths from 28 down to about 4.7.
    // Round joins keep sharp letter corners from sprouting spikes.
    for (int i = 6; i >= 1; --i) {
        cairo_set_line_width(cr, halo * i / 3);
        setColour(cr, kGlow, 0.09);
        cairo_stroke_preserve(cr);
    }
    fillLettering(cr, look);
}

void leftText(cairo_t* cr, const std::string& text, double size, double x, double y,
              const Lettering& look = kBodyLettering) {
    cairo_new_path(cr);
    leftTextPath(cr, text, TextStyle{size, true}, x, y);
    fillLettering(cr, look);
}

void rightText(cairo_t* cr, const std::string& text, double size, double x, double y,
               const Lettering& look) {
    // Moves the start left by the measured width of the same bold style, so the text ends at x.
    leftText(cr, text, size, x - textWidth(cr, text, TextStyle{size, true}), y, look);
}

// A dark translucent panel with a bright border.
void panel(cairo_t* cr, const Box& b, double radius, double alpha = 0.78) {
    cairo_new_path(cr);
    roundedRect(cr, b.x, b.y, b.w, b.h, radius);
    gradientFill(cr, b.y, b.y + b.h, Colour{0.08, 0.14, 0.3}, Colour{0.02, 0.04, 0.12}, alpha);
    // Four glow strokes 8, 6, 4 and 2 px wide at 8% alpha build a soft halo, then a solid 2 px
    // edge finishes it.
    for (int i = 4; i >= 1; --i) {
        cairo_set_line_width(cr, i * 2.0);
        setColour(cr, kGlow, 0.08);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, kEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A recessed slot where the game shows a value.
void slot(cairo_t* cr, const Box& b) {
    cairo_new_path(cr);
    roundedRect(cr, b.x, b.y, b.w, b.h, 6);
    // Near-black at 55% alpha, so the backdrop shows faintly through the slot.
    setColour(cr, Colour{0, 0, 0.02}, 0.55);
    cairo_fill_preserve(cr);
    setColour(cr, darker(kEdge, 0.45));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A picture design stamped into a screen box (screen pixels, top-down).
void picture(Canvas& canvas, int w, int h, const std::function<void(Canvas&)>& draw,
             const Box& at) {
    // The box is in the current user space, which is screen pixels once enterScreen has run.
    stamp(canvas, w, h, draw, at);
}

void planetAt(Canvas& canvas, const Box& screen, PlanetKind kind, unsigned seed, double x, double y,
              double r, double spin = 0.5) {
    // Adds the screen's offset itself because callers use it before enterScreen.
    drawPlanetDisc(canvas, kind, seed, screen.x + x, screen.y + y, r, spin);
}

}  // namespace

void drawTitleScreen(Canvas& canvas) {
    const Box screen = centredScreen(canvas);
    spaceBackdrop(canvas, screen, NebulaLook{fromHex(0x5a2ab0), fromHex(0x1a6ad0), 0.7, 501});
    // The large planet is centred below the screen's bottom edge, so only its top arc shows.
    planetAt(canvas, screen, PlanetKind::Earth2, 104, 90, 560, 300, 1.2);
    planetAt(canvas, screen, PlanetKind::Moon, 102, 700, 250, 45);
    cairo_t* cr = canvas.context();
    enterScreen(canvas, screen);
    // Engine trail, then the hero ship chasing two alien fighters.
    cairo_save(cr);
    // Scaling x by 5 turns the 32 px glow into an ellipse about 320 px wide and 64 tall, centred
    // left of the player's box so it trails behind.
    cairo_translate(cr, 180, 348);
    cairo_scale(cr, 5, 1);
    glowDot(cr, 0, 0, 32, fromHex(0x50f0ff), 0.85);
    cairo_restore(cr);
    // The player's 160 x 120 design is stamped at 260 x 195 in screen pixels, keeping its 4:3
    // shape.
    picture(
        canvas, 160, 120, [](Canvas& c) { drawCraft(c, Craft::Player, c.whole(), 0); },
        Box{260, 250, 260, 195});
    picture(
        canvas, 64, 48, [](Canvas& c) { drawCraft(c, Craft::Scout, c.whole(), 0); },
        Box{630, 300, 72, 54});
    picture(
        canvas, 64, 80, [](Canvas& c) { drawCraft(c, Craft::Fighter, c.whole(), 0); },
        Box{690, 380, 60, 75});
    // Three shots in a row 30 px apart, every other one 12 px lower.
    for (int i = 0; i < 3; ++i) {
        glowDot(cr, 560 + i * 30, 345 + (i % 2) * 12, 6, fromHex(0xffe070), 0.9);
    }
    glowingText(cr, "THE VUVOZUDEZO", TextStyle{70, true}, 400, 95, kTitleLettering, 14);
    glowingText(cr, "OF JAX JETLEY", TextStyle{70, true}, 400, 180, kTitleLettering, 14);
}

void drawMainMenu(Canvas& canvas) {
    const Box screen = centredScreen(canvas);
    spaceBackdrop(canvas, screen, NebulaLook{fromHex(0x1a3ab0), fromHex(0x6a2ab0), 0.6, 502});
    planetAt(canvas, screen, PlanetKind::Jupiter, 105, 740, 60, 120, 2.0);
    cairo_t* cr = canvas.context();
    enterScreen(canvas, screen);
    // The heading at x 577 is centred over this panel: 432 + 290 / 2.
    panel(cr, Box{432, 184, 290, 400}, 22, 0.6);
    glowingText(cr, "MAIN MENU", TextStyle{34, true}, 577, 150, kHeadingLettering, 8);
}

// No backdrop and no screen offset: the art is drawn straight onto the canvas, centred on x 128.
void drawMainMenuArt(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    // Logo at the top.
    glowingText(cr, "THE VUVOZUDEZO OF", TextStyle{22, true, true}, 128, 40, kHeadingLettering, 6);
    glowingText(cr, "JAX", TextStyle{64, true}, 128, 100, kTitleLettering, 10);
    glowingText(cr, "JETLEY", TextStyle{64, true}, 128, 170, kTitleLettering, 10);
    // A calm plate for the greeting at rows 231 and 256.
    cairo_new_path(cr);
    // The plate spans rows 212 to 276, covering both greeting rows.
    roundedRect(cr, 10, 212, 236, 64, 16);
    setColour(cr, fromHex(0x050a1c), 0.6);
    cairo_fill_preserve(cr);
    setColour(cr, kEdge, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The hero's ship climbing away from a whole Earth that sits inside the
    // picture, clear of its bottom edge.
    constexpr double kEarthX = 128, kEarthY = 420, kEarthRadius = 76;
    // Atmosphere glow 10% wider than the globe, drawn first so the globe covers its centre.
    glowDot(cr, kEarthX, kEarthY, kEarthRadius * 1.1, fromHex(0x4a9aff), 0.35);
    drawPlanetDisc(canvas, PlanetKind::Earth, 101, kEarthX, kEarthY, kEarthRadius, 0.3);
    cairo_save(cr);
    // Vertical scale 3 stretches a 22 px glow to 44 x 132 px, an exhaust below the ship at row
    // 328.
    cairo_translate(cr, 128, 380);
    cairo_scale(cr, 1, 3);
    glowDot(cr, 0, 0, 22, fromHex(0x50f0ff), 0.55);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 128, 328);
    // Box centred on the origin, so the quarter turn pivots about the ship's own centre.
    cairo_rotate(cr, -M_PI / 2);
    stamp(
        canvas, 160, 120, [](Canvas& c) { drawCraft(c, Craft::Player, c.whole(), 0); },
        Box{-60, -45, 120, 90});
    cairo_restore(cr);
}

namespace {

struct Line {
    // An empty key leaves an empty cap.
    std::string key;  // shown as a key cap, or empty
    std::string text;
};

void keyCap(cairo_t* cr, const std::string& key, double x, double y, double w) {
    cairo_new_path(cr);
    // The cap is 30 px tall and centred on y; the caption gets the cap's width minus 8.
    roundedRect(cr, x, y - 15, w, 30, 6);
    gradientFill(cr, y - 15, y + 15, Colour{0.9, 0.93, 1}, Colour{0.55, 0.62, 0.75});
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawCaption(cr, key, TextStyle{14, true}, x + w / 2, y, w - 8,
                Lettering{fromHex(0x102040), fromHex(0x203a70), kInk, 0});
}

void instructionFrame(Canvas& canvas, const Box& screen, const std::string& title, int page) {
    // The seed is 510 plus the page number, so each page has its own nebula; page 1 uses 511.
    spaceBackdrop(canvas, screen,
                  NebulaLook{fromHex(0x1a2a7a), fromHex(0x4a2a8a), 0.35, 510u + unsigned(page)});
    cairo_t* cr = canvas.context();
    enterScreen(canvas, screen);
    panel(cr, Box{20, 15, 760, 515}, 20, 0.72);
    glowingText(cr, title, TextStyle{34, true}, 400, 52, kHeadingLettering, 8);
    // The fixed 4 matches the four cases drawInstructions picks from.
    drawCaption(cr, "PAGE " + std::to_string(page) + " OF 4", TextStyle{13, true}, 400, 85, 200,
                kKeyLettering);
}

void controlsPage(Canvas& canvas, const Box& screen) {
    instructionFrame(canvas, screen, "HOW TO FLY", 1);
    cairo_t* cr = canvas.context();
    const Line lines[] = {
        {"UP", "THRUST FORWARD"},
        {"LEFT", "TURN LEFT"},
        {"RIGHT", "TURN RIGHT"},
        {"DOWN", "BRAKE"},
        {"SPACE", "FIRE YOUR GUNS AND MISSILES"},
        {"A", "SHOW OR HIDE THE OBJECTIVE ARROW"},
        {"Q", "ABORT THE CHAPTER"},
        {"P", "PAUSE THE GAME"},
        {"ESC", "BACK TO THE MAIN MENU"},
    };
    // Nine rows 40 px apart from 130, ending at 450.
    double y = 130;
    for (const Line& line : lines) {
        keyCap(cr, line.key, 70, y, 80);
        leftText(cr, line.text, 18, 170, y);
        y += 40;
    }
    leftText(cr, "KEYS AND JOYSTICK CAN BE CHANGED", 14, 480, 420, kKeyLettering);
    leftText(cr, "IN OPTIONS - CONTROLS.", 14, 480, 442, kKeyLettering);
    leftText(cr, "YOUR SHIP FLIES WHERE ITS", 14, 480, 480, kKeyLettering);
    leftText(cr, "NOSE POINTS.", 14, 480, 502, kKeyLettering);
    picture(
        canvas, 160, 120, [](Canvas& c) { drawCraft(c, Craft::Player, c.whole(), 0); },
        Box{520, 170, 200, 150});
}

void powerUpsPage(Canvas& canvas, const Box& screen) {
    instructionFrame(canvas, screen, "POWER-UPS", 2);
    cairo_t* cr = canvas.context();
    struct Item {
        PowerUp kind;
        const char* text;
    };
    const Item items[] = {
        {PowerUp::Armor, "ARMOR: +1 MAXIMUM ARMOUR"},
        {PowerUp::Repair, "REPAIR: +1 ARMOUR"},
        {PowerUp::Shield, "SHIELD: FULL SHIELD"},
        {PowerUp::DoubleFire, "DOUBLE FIRE: MORE SHOTS"},
        {PowerUp::Spray, "SPRAY: ANGLED SIDE SHOTS"},
        {PowerUp::Starburst, "STARBURST: A RING OF SHOTS"},
        {PowerUp::PlasmaCannon, "PLASMA CANNON"},
        {PowerUp::Atomic, "ATOMIC GUN"},
        {PowerUp::HeatSeeking, "HEAT-SEEKING MISSILES"},
        {PowerUp::Concussion, "CONCUSSION MISSILES"},
        {PowerUp::Emp, "EMP: STUNS NEARBY SHIPS"},
    };
    // The bound 11 is the item count. The first six go in the left column at x 50 and the rest at
    // x 420, with i % 6 restarting the rows 52 px apart.
    for (int i = 0; i < 11; ++i) {
        const double x = i < 6 ? 50 : 420, y = 130 + (i % 6) * 52;
        const PowerUp kind = items[i].kind;
        // Each lambda holds its own copy of kind; the 32 px icon is stamped into a 40 px box
        // centred on its text row.
        picture(
            canvas, 32, 32, [kind](Canvas& c) { drawPowerUp(c, kind); }, Box{x, y - 20, 40, 40});
        leftText(cr, items[i].text, 15, x + 52, y);
    }
    const char* bonuses[] = {"2x", "3x", "50", "100", "250", "500"};
    const unsigned colours[] = {0x40d0ff, 0xc060ff, 0x50e060, 0xffd040, 0xff9030, 0xff4060};
    // A 3 x 2 grid at 44 px spacing: x 420, 464 and 508, box tops at 394 and 438.
    for (int i = 0; i < 6; ++i) {
        const std::string caption = bonuses[i];
        const Colour colour = fromHex(colours[i]);
        picture(
            canvas, 64, 64, [caption, colour](Canvas& c) { drawBonusToken(c, caption, colour); },
            Box{420 + (i % 3) * 44.0, 418 + (i / 3) * 44.0 - 24, 64, 64});
    }
    leftText(cr, "FLY THROUGH A TOKEN", 14, 570, 440, kKeyLettering);
    leftText(cr, "TO PICK IT UP.", 14, 570, 460, kKeyLettering);
    leftText(cr, "2x 3x: SCORE MULTIPLIER", 14, 570, 490, kKeyLettering);
    leftText(cr, "50 - 500: BONUS POINTS", 14, 570, 510, kKeyLettering);
}

void panelPage(Canvas& canvas, const Box& screen) {
    instructionFrame(canvas, screen, "STATUS AND SECTOR MAP", 3);
    cairo_t* cr = canvas.context();
    // The sample score is drawn over the stamped box so it shows how the game's number sits there.
    picture(canvas, 128, 64, drawScoreBox, Box{50, 110, 128, 64});
    drawCaption(cr, "12500", TextStyle{17, true, true}, 130, 149.5, 80,
                Lettering{Colour{1, 1, 0.85}, Colour{1, 0.8, 0.3}, kInk, 0.8});
    picture(
        canvas, 128, 128, [](Canvas& c) { drawStatusFrame(c, false); }, Box{50, 190, 128, 128});
    picture(canvas, 128, 128, drawStatusShield, Box{50, 190, 128, 128});
    picture(canvas, 128, 128, drawStatusDamage, Box{50, 190, 128, 128});
    // The same frame with its flag set, shown below for the alarm text.
    picture(
        canvas, 128, 128, [](Canvas& c) { drawStatusFrame(c, true); }, Box{50, 340, 128, 128});
    leftText(cr, "YOUR SCORE (TOP LEFT)", 15, 200, 140);
    leftText(cr, "BLUE BAR: SHIELD - IT TAKES", 15, 200, 215);
    leftText(cr, "THE HITS BEFORE YOUR ARMOUR", 15, 200, 237);
    leftText(cr, "RED BAR: DAMAGE - IT GROWS", 15, 200, 270);
    leftText(cr, "AS YOUR ARMOUR IS LOST", 15, 200, 292);
    leftText(cr, "RED PANEL AND ALARM:", 15, 200, 390, kKeyLettering);
    leftText(cr, "NO SHIELD, ARMOUR CRITICAL!", 15, 200, 412, kKeyLettering);
    picture(canvas, 128, 128, drawSectorMap, Box{540, 110, 128, 128});
    cairo_save(cr);
    struct Dot {
        unsigned colour;
        double x, y;
        const char* label;
    };
    const Dot dots[] = {{0xffffff, 604, 174, "YOU"},       {0xff3030, 570, 140, "ENEMIES"},
                        {0x40ff50, 630, 200, "ALLIES"},    {0xffa020, 585, 215, "JOVIANS"},
                        {0x40d0ff, 650, 135, "POWER-UPS"}, {0xb8b0a0, 565, 200, "PLANETS"}};
    // Sample dots go on the map before its frame is stamped, so the frame overlays them.
    for (const Dot& dot : dots) {
        glowDot(cr, dot.x, dot.y, 6, fromHex(dot.colour), 1.0);
    }
    picture(canvas, 128, 128, drawSectorMapFrame, Box{540, 110, 128, 128});
    // Legend rows 26 px apart from 275, each with a solid dot of the matching colour.
    for (int i = 0; i < 6; ++i) {
        const Dot& dot = dots[i];
        const double y = 275 + i * 26;
        cairo_new_path(cr);
        cairo_arc(cr, 560, y, 7, 0, 2 * M_PI);
        setColour(cr, fromHex(dot.colour));
        cairo_fill(cr);
        leftText(cr, dot.label, 15, 578, y);
    }
    cairo_restore(cr);
    leftText(cr, "SECTOR MAP (TOP RIGHT)", 15, 520, 90, kKeyLettering);
    leftText(cr, "THE A KEY SHOWS AN ARROW", 14, 520, 450, kKeyLettering);
    leftText(cr, "TO YOUR OBJECTIVE.", 14, 520, 472, kKeyLettering);
    picture(canvas, 32, 32, drawObjectiveArrow, Box{720, 445, 40, 40});
}

void medalsPage(Canvas& canvas, const Box& screen) {
    instructionFrame(canvas, screen, "CHAPTERS AND MEDALS", 4);
    cairo_t* cr = canvas.context();
    const char* lines[] = {
        "JAX'S STORY RUNS THROUGH 48 CHAPTERS ON SIX PAGES.",
        "EACH CHAPTER HAS ITS OWN OBJECTIVE: READ THE BRIEFING!",
        "FINISH A CHAPTER TO OPEN THE NEXT ONE.",
        "EVERY FINISHED CHAPTER EARNS A MEDAL:",
    };
    double y = 130;
    for (const char* line : lines) {
        leftText(cr, line, 17, 60, y);
        y += 36;
    }
    const Medal medals[] = {Medal::Bronze, Medal::Silver, Medal::Gold};
    const char* names[] = {"BRONZE", "SILVER", "GOLD"};
    // Medals 200 px apart; each caption at 198 + 200i is centred under its 96 px box.
    for (int i = 0; i < 3; ++i) {
        const Medal medal = medals[i];
        picture(
            canvas, 64, 64, [medal](Canvas& c) { drawMedal(c, medal); },
            Box{150 + i * 200.0, 262, 96, 96});
        drawCaption(cr, names[i], TextStyle{16, true}, 198 + i * 200.0, 378, 150, kKeyLettering);
    }
    const char* more[] = {
        "THE BETTER YOUR RESULT, THE BETTER THE MEDAL.",
        "GOLD MEDALS COUNT IN THE HIGH SCORES.",
        "YOU CAN REPLAY A FINISHED CHAPTER TO DO BETTER.",
    };
    y = 425;
    for (const char* line : more) {
        leftText(cr, line, 17, 60, y);
        y += 34;
    }
}

}  // namespace

void drawInstructions(Canvas& canvas, int page) {
    const Box screen = centredScreen(canvas);
    // Pages 1 to 3 have their own case, and any other number, 0 or negative included, draws the
    // medals page.
    switch (page) {
        case 1:
            controlsPage(canvas, screen);
            break;
        case 2:
            powerUpsPage(canvas, screen);
            break;
        case 3:
            panelPage(canvas, screen);
            break;
        default:
            medalsPage(canvas, screen);
            break;
    }
}

void drawHighScoreScreen(Canvas& canvas) {
    const Box screen = centredScreen(canvas);
    spaceBackdrop(canvas, screen, NebulaLook{fromHex(0x6a2ab0), fromHex(0xd04a8a), 0.5, 520});
    cairo_t* cr = canvas.context();
    enterScreen(canvas, screen);
    panel(cr, Box{50, 100, 630, 405}, 20, 0.72);
    glowingText(cr, "HIGH SCORES", TextStyle{46, true}, 400, 55, kTitleLettering, 10);
    // Column heads above the eight rows (rows centred at 600 - 400 ... 600 - 120).
    leftText(cr, "NAME", 18, 145, 148, kHeadingLettering);
    // Right-aligned heads, so the game's right-aligned numbers line up beneath them.
    rightText(cr, "SCORE", 18, 563, 148, kHeadingLettering);
    rightText(cr, "GOLD", 18, 652, 148, kHeadingLettering);
    for (int row = 0; row < 8; ++row) {
        // y = 200 + 40 * row puts the eight rows at 200 to 480, that is 600 - 400 to 600 - 120.
        const double y = 600 - (400 - 40 * row);
        cairo_new_path(cr);
        roundedRect(cr, 100, y - 18, 566, 36, 8);
        // Alternating shades, lighter on even rows.
        setColour(cr, row % 2 ? fromHex(0x0a1430) : fromHex(0x142450), 0.7);
        cairo_fill(cr);
        drawCaption(cr, std::to_string(row + 1) + ".", TextStyle{14, true}, 80, y, 24,
                    kKeyLettering);
    }
}

void drawChapterPage(Canvas& canvas) {
    // The page uses the bottom-left 800 x 600 of its canvas.
    const Box screen = canvas.region(0, 0, kScreenW, kScreenH);
    spaceBackdrop(canvas, screen, NebulaLook{fromHex(0x1a3a8a), fromHex(0x3a1a7a), 0.45, 530});
    cairo_t* cr = canvas.context();
    enterScreen(canvas, screen);
    // A dark header bar 64 px tall with an edge line along its bottom.
    cairo_rectangle(cr, 0, 0, kScreenW, 64);
    setColour(cr, fromHex(0x050a1c), 0.85);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 64.5);
    cairo_line_to(cr, kScreenW, 64.5);
    setColour(cr, kEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Four columns 185 px apart and two rows. Each panel reaches 6 px beyond a 145 x 200 slot: 157
    // = 145 + 12 and 212 = 200 + 12.
    const double columns[] = {50, 235, 420, 605};
    const double rows[] = {75, 295};
    for (double y : rows) {
        for (double x : columns) {
            panel(cr, Box{x - 6, y - 6, 157, 212}, 10, 0.5);
        }
    }
    drawCaption(cr, "CHOOSE A CHAPTER", TextStyle{20, true}, 400, 560, 400, kHeadingLettering);
}

namespace {

const Colour kSkin = fromHex(0xf2c29a);
const Colour kSkinShade = fromHex(0xc98a60);
const Colour kHair = fromHex(0x5a3418);
const Colour kSuit = fromHex(0xeef1f6);
const Colour kSuitBlue = fromHex(0x2f6fe0);

// Fills the current path with a soft radial shading lit from the upper left
// and strokes it in ink.
void shadedFill(cairo_t* cr, double lightX, double lightY, double radius, Colour light, Colour dark,
                double outline) {
    // Radial gradient from 5% of the radius at the light point out to the full radius. Beyond that
    // radius the dark colour carries on, since a cairo gradient pads by default.
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(lightX, lightY, radius * 0.05, lightX, lightY, radius);
    cairo_pattern_add_color_stop_rgb(shade, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    // The source holds its own reference, so this reference can go as soon as the fill is made;
    // the preserved path is then stroked in ink.
    cairo_pattern_destroy(shade);
    setColour(cr, kInk);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

// The shoulders' top rows (186 to 206) are fixed, unlike `bottom`, and match the head height
// drawHeroPortrait uses.
void heroShoulders(cairo_t* cr, double cx, double bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 66, bottom);
    cairo_curve_to(cr, cx - 64, 206, cx - 44, 190, cx - 18, 186);
    cairo_line_to(cr, cx + 18, 186);
    cairo_curve_to(cr, cx + 44, 190, cx + 64, 206, cx + 66, bottom);
    cairo_close_path(cr);
    shadedFill(cr, cx - 30, 190, 90, kSuit, fromHex(0x9aa4b4), 2);
    // Blue shoulder flashes, a chest badge and the collar ring.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // side takes -1 and 1, mirroring each flash about cx.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 30, 192);
        cairo_curve_to(cr, cx + side * 50, 198, cx + side * 58, 214, cx + side * 60, bottom);
        setColour(cr, kSuitBlue);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx + 30, 210, 7, 0, 2 * M_PI);
    shadedFill(cr, cx + 27, 206, 10, fromHex(0xfff0a0), fromHex(0xd08a20), 1.5);
    glowDot(cr, cx + 30, 210, 3, fromHex(0xffffff), 0.9);
    cairo_new_path(cr);
    roundedRect(cr, cx - 44, 204, 26, 8, 3);
    setColour(cr, kSuitBlue);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The ellipse's path is built under a 30 x 9 scale and the matrix is restored before stroking.
    // Cairo strokes with the matrix in force at stroke time, so the outline is not squashed.
    cairo_save(cr);
    cairo_translate(cr, cx, 188);
    cairo_scale(cr, 30, 9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    shadedFill(cr, cx - 10, 184, 30, fromHex(0x6a9af0), fromHex(0x1a3a90), 2);
}

void heroHelmet(cairo_t* cr, double cx, double cy) {
    // Shell, with a blue stripe over the crown.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 52, 0, 2 * M_PI);
    shadedFill(cr, cx - 18, cy - 24, 70, fromHex(0xffffff), fromHex(0x8a94a6), 2.5);
    // Clipping to radius 51, just inside the shell, keeps the stripes inside its outline; the
    // restore removes the clip.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, 51, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy + 6, 49, M_PI * (side < 0 ? 0.62 : 0.38) - 0.15,
                  M_PI * (side < 0 ? 0.62 : 0.38) + 0.15);
        setColour(cr, kSuitBlue);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The dark padded opening round the face.
    cairo_new_path(cr);
    // A 74 x 92 px ellipse made by scaling a unit circle.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 12);
    cairo_scale(cr, 37, 46);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    shadedFill(cr, cx, cy + 40, 50, fromHex(0x3a4258), fromHex(0x141a2a), 2);
    // Side pods with the microphone boom.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * 42, cy + 14, 11, 0, 2 * M_PI);
        shadedFill(cr, cx + side * 42 - 4, cy + 9, 14, fromHex(0xd8dee8), fromHex(0x6a7488), 2);
        glowDot(cr, cx + side * 42, cy + 14, 4, fromHex(0x50f0ff), 0.9);
    }
}

void heroFace(cairo_t* cr, double cx, double cy) {
    // Head shape: broad cheekbones, a strong square chin.
    cairo_new_path(cr);
    // A closed path, mirror-symmetric about cx, from the crown round the chin and back.
    cairo_move_to(cr, cx, cy - 26);
    cairo_curve_to(cr, cx + 20, cy - 26, cx + 30, cy - 14, cx + 30, cy + 4);
    cairo_curve_to(cr, cx + 30, cy + 22, cx + 24, cy + 36, cx + 12, cy + 44);
    cairo_curve_to(cr, cx + 6, cy + 48, cx - 6, cy + 48, cx - 12, cy + 44);
    cairo_curve_to(cr, cx - 24, cy + 36, cx - 30, cy + 22, cx - 30, cy + 4);
    cairo_curve_to(cr, cx - 30, cy - 14, cx - 20, cy - 26, cx, cy - 26);
    cairo_close_path(cr);
    shadedFill(cr, cx - 10, cy - 4, 50, lighter(kSkin, 0.25), kSkinShade, 2);
    // Hair swept up under the raised visor.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 30, cy - 2);
    cairo_curve_to(cr, cx - 32, cy - 24, cx - 16, cy - 32, cx + 2, cy - 31);
    cairo_curve_to(cr, cx + 22, cy - 30, cx + 32, cy - 20, cx + 30, cy - 2);
    cairo_curve_to(cr, cx + 24, cy - 14, cx + 14, cy - 18, cx + 4, cy - 15);
    cairo_curve_to(cr, cx - 2, cy - 22, cx - 12, cy - 16, cx - 20, cy - 14);
    cairo_curve_to(cr, cx - 26, cy - 12, cx - 28, cy - 8, cx - 30, cy - 2);
    cairo_close_path(cr);
    shadedFill(cr, cx - 8, cy - 30, 34, lighter(kHair, 0.3), darker(kHair, 0.4), 1.5);
    // Eyebrows, set with confidence.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, darker(kHair, 0.3));
    cairo_set_line_width(cr, 3.2);
    cairo_move_to(cr, cx - 21, cy - 4);
    cairo_curve_to(cr, cx - 15, cy - 8, cx - 9, cy - 8, cx - 5, cy - 6);
    cairo_move_to(cr, cx + 5, cy - 6);
    cairo_curve_to(cr, cx + 10, cy - 9, cx + 16, cy - 9, cx + 21, cy - 6);
    cairo_stroke(cr);
    // Eyes glancing right, toward the story text.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * 12, ey = cy + 3;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        cairo_scale(cr, 6.5, 4.2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, fromHex(0xffffff));
        cairo_fill_preserve(cr);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, ex + 2, ey, 3.2, 0, 2 * M_PI);
        setColour(cr, fromHex(0x2f7ae0));
        cairo_fill(cr);
        cairo_arc(cr, ex + 2.3, ey, 1.6, 0, 2 * M_PI);
        setColour(cr, kInk);
        cairo_fill(cr);
        cairo_arc(cr, ex + 1, ey - 1.2, 0.9, 0, 2 * M_PI);
        setColour(cr, fromHex(0xffffff));
        cairo_fill(cr);
    }
    // Nose, a half smile and the cleft of the chin.
    setColour(cr, darker(kSkinShade, 0.25));
    cairo_set_line_width(cr, 1.8);
    cairo_move_to(cr, cx + 1, cy + 6);
    cairo_curve_to(cr, cx + 3, cy + 12, cx + 5, cy + 16, cx + 3, cy + 19);
    cairo_curve_to(cr, cx + 1, cy + 20, cx - 2, cy + 20, cx - 4, cy + 19);
    cairo_stroke(cr);
    setColour(cr, fromHex(0x7a3020));
    cairo_set_line_width(cr, 2.2);
    cairo_move_to(cr, cx - 10, cy + 28);
    cairo_curve_to(cr, cx - 3, cy + 31, cx + 6, cy + 30, cx + 12, cy + 25);
    cairo_stroke(cr);
    setColour(cr, darker(kSkinShade, 0.15));
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, cx, cy + 39);
    cairo_line_to(cr, cx, cy + 43);
    cairo_stroke(cr);
}

void heroVisor(cairo_t* cr, double cx, double cy) {
    // The visor, raised onto the brow of the helmet.
    cairo_new_path(cr);
    // The outer arc runs one way and the inner arc back with arc_negative, which closes a band
    // between radii 36 and 50 over the brow, above cy + 14.
    cairo_arc(cr, cx, cy + 14, 50, M_PI * 1.14, M_PI * 1.86);
    cairo_arc_negative(cr, cx, cy + 14, 36, M_PI * 1.82, M_PI * 1.18);
    cairo_close_path(cr);
    gradientFill(cr, cy - 36, cy - 14, Colour{0.55, 0.95, 1}, Colour{0.1, 0.45, 0.85});
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // A short white highlight along the middle of the band.
    cairo_arc(cr, cx, cy + 14, 45, M_PI * 1.25, M_PI * 1.45);
    setColour(cr, fromHex(0xffffff), 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void heroMicrophone(cairo_t* cr, double cx, double cy) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 40, cy + 22);
    cairo_curve_to(cr, cx + 36, cy + 40, cx + 26, cy + 46, cx + 16, cy + 44);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 4);
    // The same path is stroked 4 px dark and then 2 px lighter, an outlined boom.
    cairo_stroke_preserve(cr);
    setColour(cr, fromHex(0x6a7488));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRect(cr, cx + 9, cy + 40, 9, 7, 3);
    shadedFill(cr, cx + 11, cy + 41, 8, fromHex(0x8a94a6), fromHex(0x2a3040), 1.2);
}

// Jax Jetley in flight suit and helmet, visor up, head and shoulders, for
// the portrait band of the story panel.
void drawHeroPortrait(cairo_t* cr, double cx, double bottom) {
    // headY is fixed, and heroShoulders' fixed rows are laid out around it.
    const double headY = 118;
    heroShoulders(cr, cx, bottom - 4);
    cairo_new_path(cr);
    // The neck runs from headY + 40 to row 192, 6 px past the shoulders' top at 186, so it meets
    // the collar without a gap.
    cairo_rectangle(cr, cx - 13, headY + 40, 26, 186 - headY - 34);
    shadedFill(cr, cx - 4, headY + 44, 30, kSkinShade, darker(kSkinShade, 0.3), 1.5);
    // Painter's order: helmet, then the face over its dark opening, then the raised visor over the
    // hair, then the microphone.
    heroHelmet(cr, cx, headY);
    heroFace(cr, cx, headY + 14);
    heroVisor(cr, cx, headY);
    heroMicrophone(cr, cx, headY + 14);
}

}  // namespace

void drawStoryPanel(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width(), h = canvas.height();
    cairo_rectangle(cr, 0, 0, w, h);
    setColour(cr, fromHex(0x060a1a));
    cairo_fill(cr);
    // Portrait band: the hero in his flight helmet.
    const Box band{4, 4, 138, h - 8};
    // The band is painted as if it were a 300 x 500 screen, which sets the scale of its gas.
    paintNebulaArea(canvas, band, 300, 500,
                    NebulaLook{fromHex(0x1a3a9a), fromHex(0x5a2a9a), 0.6, 540});
    const double cx = band.centreX();
    drawHeroPortrait(cr, cx, h);
    drawCaption(cr, "JAX JETLEY", TextStyle{13, true}, cx, h - 20, 120, kHeadingLettering);
    cairo_new_path(cr);
    cairo_rectangle(cr, band.x, band.y, band.w, band.h);
    setColour(cr, kEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Text panel: calm and dark, with a thin frame.
    cairo_new_path(cr);
    // The text panel starts 6 px right of the band (148 against 142) and keeps a 4 px margin on
    // the other sides.
    roundedRect(cr, 148, 4, w - 152, h - 8, 10);
    gradientFill(cr, 0, h, Colour{0.06, 0.1, 0.22}, Colour{0.02, 0.04, 0.1});
    setColour(cr, kEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

namespace {

// The dialogs are drawn over the main menu and over one another (the
// controls over the options): opaque inside, so nothing beneath ghosts
// through between their rows.
constexpr double kDialogOpacity = 1.0;

// Dialog panels: region (0, 0, w, h) of a 512 x 512 canvas; positions are
// given from the region's bottom-left corner, as the screens place them.
struct DialogFrame {
    double canvasHeight;
    // x passes through unchanged. y turns a height from the bottom into a cairo row: on a 512 px
    // canvas, f.y(415) is 97.
    double x(double fromLeft) const { return fromLeft; }
    double y(double fromBottom) const { return canvasHeight - fromBottom; }
};

DialogFrame dialogPanel(Canvas& canvas, double w, double h, const std::string& heading,
                        double headingY) {
    cairo_t* cr = canvas.context();
    const Box region = canvas.region(0, 0, w, h);
    // Inset 3 px so the panel's glow strokes stay inside the region.
    panel(cr, Box{region.x + 3, region.y + 3, region.w - 6, region.h - 6}, 18, kDialogOpacity);
    const DialogFrame f{double(canvas.height())};
    // The heading is centred across the dialog's width.
    glowingText(cr, heading, TextStyle{28, true}, w / 2, f.y(headingY), kHeadingLettering, 6);
    return f;
}

void label(cairo_t* cr, const std::string& text, double size, double x, double y) {
    cairo_new_path(cr);
    leftTextPath(cr, text, TextStyle{size, true}, x, y);
    fillLettering(cr, kBodyLettering);
}

void rightLabel(cairo_t* cr, const std::string& text, double size, double right, double y) {
    label(cr, text, size, right - textWidth(cr, text, TextStyle{size, true}), y);
}

}  // namespace

void drawControlsDialog(Canvas& canvas) {
    const DialogFrame f = dialogPanel(canvas, 402, 459, "CONTROLS", 415);
    cairo_t* cr = canvas.context();
    drawCaption(cr, "KEYBOARD", TextStyle{14, true}, 209, f.y(362), 108, kKeyLettering);
    drawCaption(cr, "JOYSTICK", TextStyle{14, true}, 322, f.y(362), 108, kKeyLettering);
    const char* rows[] = {"THRUST", "TURN LEFT", "TURN RIGHT", "BRAKE",
                          "FIRE",   "OBJECTIVE", "ABORT"};
    // Row centres 40 px apart, except the last, which is 38 below the one before it.
    const double centres[] = {329.5, 289.5, 249.5, 209.5, 169.5, 129.5, 91.5};
    for (int i = 0; i < 7; ++i) {
        // Labels end at x 148, just left of the first slot at 155.
        rightLabel(cr, rows[i], 14, 148, f.y(centres[i]));
        // A slot 40 tall, with its top at centre + 20 from the bottom, spans the centre by 20 each
        // way. The columns at 155 and 268 are 108 wide, so the captions at 209 and 322 are centred
        // over them.
        slot(cr, Box{155, f.y(centres[i] + 20), 108, 40});
        slot(cr, Box{268, f.y(centres[i] + 20), 108, 40});
    }
}

void drawProfileDialog(Canvas& canvas) {
    const DialogFrame f = dialogPanel(canvas, 402, 459, "SELECT PLAYER", 422);
    cairo_t* cr = canvas.context();
    const double centres[] = {367.5, 329.5, 289.5, 249.5, 209.5, 169.5, 129.5, 91.5};
    for (double centre : centres) {
        // Eight slots 36 tall, each centred on its row.
        slot(cr, Box{20.5, f.y(centre + 18), 275, 36});
    }
    drawCaption(cr, "PLAYERS", TextStyle{13, true}, 158, f.y(396), 200, kKeyLettering);
}

void drawOptionsDialog(Canvas& canvas) {
    const DialogFrame f = dialogPanel(canvas, 510, 398, "OPTIONS", 360);
    cairo_t* cr = canvas.context();
    // The labels' heights, 268 and 228, are the middles of the 29 px troughs whose bottoms are at
    // 253.5 and 213.5.
    label(cr, "MUSIC", 16, 40, f.y(268));
    label(cr, "SOUND", 16, 40, f.y(228));
    for (double bottom : {253.5, 213.5}) {
        cairo_new_path(cr);
        roundedRect(cr, 126, f.y(bottom + 29), 224, 29, 8);
        setColour(cr, fromHex(0x02040c), 0.9);
        cairo_fill_preserve(cr);
        setColour(cr, kEdge);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    drawCaption(cr, "VOLUME", TextStyle{12, true}, 238, f.y(298), 120, kKeyLettering);
    drawCaption(cr, "DISPLAY", TextStyle{15, true}, 115, f.y(176), 140, kKeyLettering);
    drawCaption(cr, "DIFFICULTY", TextStyle{15, true}, 390, f.y(176), 140, kKeyLettering);
    cairo_new_path(cr);
    // The half-pixel offset puts a 1 px line on whole pixel rows, since the canvas height is a
    // whole number.
    cairo_move_to(cr, 30, f.y(196) + 0.5);
    cairo_line_to(cr, 480, f.y(196) + 0.5);
    setColour(cr, kEdge, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawWindowIcon(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    // A radial field centred at (16, 16) that reaches its dark colour at radius 22; the pad beyond
    // it fills the corners.
    cairo_pattern_t* field = cairo_pattern_create_radial(16, 16, 2, 16, 16, 22);
    cairo_pattern_add_color_stop_rgb(field, 0, 0.12, 0.18, 0.42);
    cairo_pattern_add_color_stop_rgb(field, 1, 0.02, 0.03, 0.1);
    cairo_set_source(cr, field);
    cairo_paint(cr);
    cairo_pattern_destroy(field);
    // The player's 64 x 48 design in a 30 x 23 box, close to the same 4:3 shape.
    stamp(
        canvas, 64, 48, [](Canvas& c) { drawCraft(c, Craft::Player, c.whole(), 0); },
        Box{1, 4, 30, 23});
}
