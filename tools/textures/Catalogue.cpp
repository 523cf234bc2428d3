/*
 * Builds the list of every generated picture, where each entry pairs an output file name, a pixel
 * size, a file format and a drawing function that paints onto a Canvas of that size. pictureTable
 * fills one vector group by group: window icon, ships and shots, scenery, particles, HUD, campaign
 * screens and front end. The returned order follows those calls. Drawing functions are only stored
 * here, never run. Their numeric arguments, such as 700 + i or the running planet seed, are
 * constants, so every call builds the same table.
 */
#include "Catalogue.h"

#include <string>

#include "Canvas.h"
#include "ChapterFaces.h"
#include "Fonts.h"
#include "Hud.h"
#include "Particles.h"
#include "Planets.h"
#include "Scenery.h"
#include "Screens.h"
#include "Ships.h"
#include "Tiles.h"
#include "Widgets.h"

namespace {

using Table = std::vector<PictureSpec>;
using Draw = std::function<void(Canvas&)>;

constexpr FileFormat kRgba = FileFormat::PngRgba;
constexpr FileFormat kRgb = FileFormat::PngRgb;

const Colour kEarthShot{1, 0.82, 0.12};
const Colour kPlasmaShot{0.1, 0.85, 1};
const Colour kAtomicShot{0.35, 1, 0.15};
const Colour kAlienShot{1, 0.08, 0.18};
const Colour kHeavyAlienShot{1, 0.12, 0.85};

// Appends in call order and does not check names, so a repeated name would give two entries.
void add(Table& table, const std::string& name, int w, int h, FileFormat format, Draw draw) {
    table.push_back(PictureSpec{name, w, h, format, std::move(draw)});
}

// A ship in its region at the canvas's lower-left corner.
Draw craft(Craft kind, double damage = 0.0) {
    // The craft's size is looked up once when the table is built. The lambda captures it by value,
    // along with kind and damage, so it can run after this call returns.
    const CraftSize size = craftSize(kind);
    // The ship is drawn in a region anchored at the canvas's lower-left, which may be smaller than
    // the canvas.
    return [=](Canvas& c) { drawCraft(c, kind, c.region(0, 0, size.w, size.h), damage); };
}

// A ship and its damage frames "<base>_damaged1.png" ... "_damaged<frames>.png";
// the intact picture is "<base><intactSuffix>.png".
void shipWithDamage(Table& table, const std::string& base, const std::string& intactSuffix, int w,
                    int h, Craft kind, int frames) {
    add(table, base + intactSuffix + ".png", w, h, kRgba, craft(kind));
    // Frames run from 1 to frames, and the intact picture added above has damage 0.
    for (int frame = 1; frame <= frames; ++frame) {
        // Damage is frame / frames, so the last frame is always fully damaged. For example, with
        // 12 frames, frame 1 gets about 0.083 and frame 12 gets 1.0.
        add(table, base + "_damaged" + std::to_string(frame) + ".png", w, h, kRgba,
            craft(kind, double(frame) / frames));
    }
}

void addShipsAndShots(Table& t) {
    add(t, "player.png", 64, 32, kRgba, craft(Craft::Player));
    add(t, "shield.png", 64, 64, kRgba,
        [](Canvas& c) { drawShieldBubble(c, c.region(0, 0, 44, 34)); });
    add(t, "emp.png", 256, 256, kRgba, drawEmpRing);
    // Earth shots burn yellow-white and cyan, alien ones red and magenta.
    add(t, "bullet1.png", 16, 16, kRgba, [](Canvas& c) { drawBolt(c, kEarthShot, 0.42); });
    add(t, "bullet2.png", 16, 16, kRgba, [](Canvas& c) { drawPlasmaBall(c, kPlasmaShot); });
    add(t, "bullet3.png", 32, 32, kRgba, [](Canvas& c) { drawPlasmaBall(c, kAtomicShot); });
    add(t, "heatseeking.png", 32, 16, kRgba, drawHeatSeeker);
    add(t, "concussion.png", 16, 16, kRgba, drawConcussionMissile);
    add(t, "laser1.png", 16, 16, kRgba, [](Canvas& c) { drawBolt(c, kAlienShot, 0.42); });
    add(t, "laser2.png", 16, 16, kRgba, [](Canvas& c) { drawBolt(c, kHeavyAlienShot, 0.5); });

    add(t, "earthship.png", 64, 32, kRgba, craft(Craft::EarthShip));
    // An empty suffix gives earthcommandship.png followed by earthcommandship_damaged1.png through
    // _damaged19.png, which makes 20 entries.
    shipWithDamage(t, "earthcommandship", "", 256, 256, Craft::EarthCommandShip, 19);
    add(t, "earthstation.png", 256, 256, kRgba, craft(Craft::EarthStation));
    add(t, "enemyship1.png", 64, 32, kRgba, craft(Craft::Scout));
    add(t, "enemyship2.png", 64, 32, kRgba, craft(Craft::Bomber));
    add(t, "enemyship3.png", 64, 64, kRgba, craft(Craft::Fighter));
    // Only the intact picture carries the "_a" suffix (mothership_a.png), while its frames are
    // mothership_damaged1.png and so on.
    shipWithDamage(t, "mothership", "_a", 256, 256, Craft::MotherShip, 12);
    add(t, "mothership_b.png", 256, 256, kRgba, craft(Craft::MotherShipDeck));
    const Craft aces[] = {Craft::Ace1, Craft::Ace2, Craft::Ace3};
    for (int i = 0; i < 3; ++i) {
        // The first two aces are 64 pixels square and the third is 128.
        const int side = i < 2 ? 64 : 128;
        const std::string base = "enemyshipbig" + std::to_string(i + 1);
        add(t, base + ".png", side, side, kRgba, craft(aces[i]));
        // The "d" picture is a single fixed damage level of 0.45 rather than a frame series.
        add(t, base + "d.png", side, side, kRgba, craft(aces[i], 0.45));
    }
    shipWithDamage(t, "enemyassaultship", "", 128, 128, Craft::AssaultShip, 10);
    shipWithDamage(t, "spidership", "", 256, 128, Craft::Spider, 21);
    add(t, "spidershipsmall.png", 32, 32, kRgba, craft(Craft::SmallSpider));
    // Head and segment damage frames must match level for level.
    shipWithDamage(t, "centipede_head1", "", 64, 64, Craft::CentipedeHead, 7);
    shipWithDamage(t, "centipede_section1", "", 64, 64, Craft::CentipedeSection, 7);
    add(t, "centipede_head2.png", 64, 64, kRgba, craft(Craft::MillipedeHead));
    add(t, "centipede_section2.png", 64, 64, kRgba, craft(Craft::MillipedeSection));
    // The satellite classes show each other's number.
    add(t, "aliensatellite2.png", 64, 64, kRgba, craft(Craft::GunSatellite));
    add(t, "aliensatellite1.png", 64, 64, kRgba, craft(Craft::CaptureSatellite));
    add(t, "alienmine.png", 64, 64, kRgba, craft(Craft::Mine));
    shipWithDamage(t, "freighter", "", 128, 128, Craft::Freighter, 10);
    shipWithDamage(t, "capitalship1", "", 512, 512, Craft::CapitalShip1, 27);
    shipWithDamage(t, "capitalship2", "", 512, 256, Craft::CapitalShip2, 21);
    shipWithDamage(t, "capitalship3", "", 512, 512, Craft::CapitalShip3, 28);
    shipWithDamage(t, "alienstation2", "", 256, 256, Craft::AlienStation, 11);
    add(t, "alienstation.png", 256, 256, kRgba, craft(Craft::AlienStationRing));
    add(t, "alienbase.png", 128, 128, kRgba, craft(Craft::AlienBase));
    shipWithDamage(t, "jovianbaseship", "", 128, 128, Craft::JovianBaseShip, 18);
    add(t, "jovianship.png", 32, 32, kRgba, craft(Craft::JovianShip));
    // The bay is drawn for the given ship kind inside a 200 x 160 region of the 256-pixel canvas.
    add(t, "mothership_construction.png", 256, 256, kRgba,
        [](Canvas& c) { drawConstructionBay(c, Craft::MotherShip, c.region(0, 0, 200, 160)); });
    add(t, "capitalship2_construction.png", 512, 512, kRgba,
        [](Canvas& c) { drawConstructionBay(c, Craft::CapitalShip2, c.region(0, 0, 400, 300)); });
    // The plant is saved as RGB, so the canvas's transparent areas are not kept as alpha.
    add(t, "plant.png", 256, 256, kRgb,
        [](Canvas& c) { drawGeothermalPlant(c, c.region(0, 0, 200, 200)); });
}

void addScenery(Table& t) {
    const char* asteroidMaps[] = {"asteroid1_cartoony.png", "asteroid1_cartoony2.png",
                                  "asteroid1_cartoony3.png"};
    // The three asteroid maps get the numbers 700, 701 and 702.
    for (unsigned i = 0; i < 3; ++i) {
        add(t, asteroidMaps[i], 128, 64, kRgb,
            [i](Canvas& c) { drawPlanetMap(c, PlanetKind::Asteroid, 700 + i); });
    }
    struct Rock {
        Lobe first, second;
        Colour colour;
    };
    // Each rock covers its collision circle (shares of the picture's side).
    const Rock rocks[] = {
        {{0.5, 0.5, 0.47}, {0.5, 0.5, 0}, fromHex(0x9a8570)},
        {{0.5, 0.5, 0.47}, {0.5, 0.5, 0}, fromHex(0x8a8a92)},
        {{0.5, 0.5, 0.345}, {0.5, 0.5, 0}, fromHex(0xa07a5a)},
        {{0.5, 0.5, 0.315}, {0.5, 0.5, 0}, fromHex(0x7d8a7a)},
        {{0.5, 0.5, 0.315}, {0.5, 0.5, 0}, fromHex(0xb09070)},
        {{36 / 64.0, 39 / 64.0, 23 / 64.0}, {19 / 64.0, 18 / 64.0, 14 / 64.0}, fromHex(0x958070)},
    };
    for (unsigned i = 0; i < 6; ++i) {
        // The rock is copied so that the lambda owns its values. The rocks get the numbers 900 to
        // 905.
        const Rock rock = rocks[i];
        add(t, "asteroid" + std::to_string(i + 1) + ".png", 64, 64, kRgba, [rock, i](Canvas& c) {
            drawFlatAsteroid(c, rock.first, rock.second, rock.colour, 900 + i);
        });
    }
    add(t, "asteroidbase.png", 128, 128, kRgba,
        [](Canvas& c) { drawAsteroidBase(c, c.region(0, 0, 80, 80)); });

    struct Nebula {
        const char* name;
        Backdrop backdrop;
    };
    const Nebula nebulae[] = {
        {"nebula_faint1.png", Backdrop::Faint1},
        {"nebula_green4.png", Backdrop::Green4},
        {"nebula_green2.png", Backdrop::Green2},
        {"nebula_green10.png", Backdrop::Green10},
        {"nebula_green7.png", Backdrop::Green7},
        {"nebula_green5.png", Backdrop::Green5},
        {"nebula_darkblue1.png", Backdrop::DarkBlue1},
        {"nebula_purple8.png", Backdrop::Purple8},
        {"nebula_purple1.png", Backdrop::Purple1},
        {"nebula_darkblue10.png", Backdrop::DarkBlue10},
        {"nebula_darkblue6.png", Backdrop::DarkBlue6},
        {"nebula_red10.png", Backdrop::Red10},
        {"nebula_red5.png", Backdrop::Red5},
        {"nebula_red7.png", Backdrop::Red7},
    };
    // Nebulae are 1024-pixel squares saved without alpha.
    for (const Nebula& nebula : nebulae) {
        // The look is resolved once now and captured by value for the drawer.
        const NebulaLook look = backdropLook(nebula.backdrop);
        add(t, nebula.name, 1024, 1024, kRgb, [look](Canvas& c) { drawNebula(c, look); });
    }

    struct Planet {
        const char* name;
        PlanetKind kind;
        int width;
    };
    const Planet planets[] = {
        {"earth_cartoony.png", PlanetKind::Earth, 512},
        {"earth_cartoony2.png", PlanetKind::Earth2, 1024},
        {"moon_cartoony.png", PlanetKind::Moon, 512},
        {"moon_cartoony2.png", PlanetKind::Moon2, 1024},
        {"mars_cartoony2.png", PlanetKind::Mars, 1024},
        {"jupiter_cartoony2.png", PlanetKind::Jupiter, 1024},
        {"saturn_cartoony2.png", PlanetKind::Saturn, 1024},
        {"neptune_cartoony.png", PlanetKind::Neptune, 1024},
        {"pluto.png", PlanetKind::Pluto, 512},
        {"rockplanet_cartoony.png", PlanetKind::RockPlanet, 1024},
        {"earthlikeplanet1_cartoony.png", PlanetKind::EarthLike, 1024},
        {"deadplanet1024x512.png", PlanetKind::DeadPlanet, 1024},
        {"earth.png", PlanetKind::HomeEarth, 1024},
    };
    // Seeds run from 100 to 112 in table order. Inserting or reordering a planet changes the seed
    // passed to every planet after it.
    unsigned seed = 100;
    for (const Planet& planet : planets) {
        const PlanetKind kind = planet.kind;
        const unsigned planetSeed = seed++;
        // Each map is half as tall as it is wide, for example 1024 x 512.
        add(t, planet.name, planet.width, planet.width / 2, kRgb,
            [kind, planetSeed](Canvas& c) { drawPlanetMap(c, kind, planetSeed); });
    }
    add(t, "saturn_rings.png", 32, 256, kRgba, drawRingProfile);
    add(t, "cloud.png", 512, 256, kRgba, drawCloud);
    add(t, "comet.png", 512, 256, kRgba, [](Canvas& c) { drawComet(c, c.region(0, 0, 400, 200)); });
    add(t, "data_crystal.png", 64, 64, kRgba,
        [](Canvas& c) { drawCrystal(c, fromHex(0x40c8ff), 6); });
    add(t, "dilithium_crystal.png", 64, 64, kRgba,
        [](Canvas& c) { drawCrystal(c, fromHex(0xff50d0), 4); });
    add(t, "wormhole_a.png", 256, 256, kRgba,
        [](Canvas& c) { drawWormhole(c, c.region(0, 0, 200, 200), false); });
    add(t, "wormhole_b.png", 256, 256, kRgba,
        [](Canvas& c) { drawWormhole(c, c.region(0, 0, 200, 200), true); });
    add(t, "star.png", 8, 8, kRgba, drawStarDot);
}

void addParticles(Table& t) {
    // Despite its name, the engines' exhaust and the small smoke: neutral, so
    // the colour it is drawn in shows (cyan-ish engines, grey smoke).
    add(t, "explosion.png", 32, 32, kRgba, [](Canvas& c) {
        // The particle is drawn in two colours.
        drawGlowParticle(c, Colour{1, 1, 1}, Colour{0.74, 0.8, 0.88});
    });
    add(t, "smoke.png", 64, 64, kRgba, drawSmokePuff);
    // The spark of the small explosions.
    add(t, "exhaust.png", 32, 32, kRgba, [](Canvas& c) {
        drawGlowParticle(c, Colour{1, 1, 0.85}, Colour{1, 0.45, 0.05});
    });
    // Both fireball sizes use the same drawer with a different number.
    add(t, "exhaust_medium.png", 128, 128, kRgba, [](Canvas& c) { drawFireball(c, 31); });
    add(t, "exhaust_large.png", 256, 256, kRgba, [](Canvas& c) { drawFireball(c, 37); });
    add(t, "emp_explosion.png", 128, 128, kRgba, drawEmpBurst);
}

void addHud(Table& t) {
    add(t, "arrow.png", 32, 32, kRgba, drawObjectiveArrow);
    add(t, "sector_map.png", 128, 128, kRgb, drawSectorMap);
    add(t, "sector_map_frame.png", 128, 128, kRgba, drawSectorMapFrame);
    // The planet marker is 32 pixels while the other markers are 16. Only the player marker passes
    // true.
    add(t, "sector_planet.png", 32, 32, kRgba,
        [](Canvas& c) { drawMarker(c, fromHex(0xb8b0a0), false); });
    add(t, "sector_enemy.png", 16, 16, kRgba,
        [](Canvas& c) { drawMarker(c, fromHex(0xff3030), false); });
    add(t, "sector_ally.png", 16, 16, kRgba,
        [](Canvas& c) { drawMarker(c, fromHex(0x40ff50), false); });
    add(t, "sector_jovian.png", 16, 16, kRgba,
        [](Canvas& c) { drawMarker(c, fromHex(0xffa020), false); });
    add(t, "sector_powerup.png", 16, 16, kRgba,
        [](Canvas& c) { drawMarker(c, fromHex(0x40d0ff), false); });
    add(t, "sector_player.png", 16, 16, kRgba,
        [](Canvas& c) { drawMarker(c, fromHex(0xffffff), true); });
    struct Token {
        const char* name;
        PowerUp kind;
    };
    const Token tokens[] = {
        {"powerup_armor1.png", PowerUp::Armor},
        {"powerup_atomic1.png", PowerUp::Atomic},
        {"powerup_concussion1.png", PowerUp::Concussion},
        {"powerup_heatseeking1.png", PowerUp::HeatSeeking},
        {"powerup_doublefire1.png", PowerUp::DoubleFire},
        {"powerup_plasmacannon.png", PowerUp::PlasmaCannon},
        {"powerup_repair1.png", PowerUp::Repair},
        {"powerup_shield1.png", PowerUp::Shield},
        {"powerup_spray1.png", PowerUp::Spray},
        {"powerup_starburst1.png", PowerUp::Starburst},
        {"powerup_emp.png", PowerUp::Emp},
    };
    for (const Token& token : tokens) {
        const PowerUp kind = token.kind;
        // The kind is copied out so that the lambda does not refer to the local array.
        add(t, token.name, 32, 32, kRgba, [kind](Canvas& c) { drawPowerUp(c, kind); });
    }
    struct Bonus {
        const char* caption;
        unsigned colour;
    };
    const Bonus bonuses[] = {{"2x", 0x40d0ff},  {"3x", 0xc060ff},  {"50", 0x50e060},
                             {"100", 0xffd040}, {"250", 0xff9030}, {"500", 0xff4060}};
    for (const Bonus& bonus : bonuses) {
        // The caption is copied into a std::string the lambda owns, and it also names the file, so
        // "2x" becomes 2x.png.
        const std::string caption = bonus.caption;
        // Colours are converted once here rather than on each draw.
        const Colour colour = fromHex(bonus.colour);
        add(t, caption + ".png", 64, 64, kRgba,
            [caption, colour](Canvas& c) { drawBonusToken(c, caption, colour); });
    }
    add(t, "scorebox.png", 128, 64, kRgba, drawScoreBox);
    add(t, "status_base.png", 128, 128, kRgba, [](Canvas& c) { drawStatusFrame(c, false); });
    add(t, "status_base_red.png", 128, 128, kRgba, [](Canvas& c) { drawStatusFrame(c, true); });
    add(t, "status_shield.png", 128, 128, kRgba, drawStatusShield);
    add(t, "status_damage.png", 128, 128, kRgba, drawStatusDamage);
    add(t, "scorefont.png", 256, 32, kRgba, drawScoreFont);
}

void addCampaignScreens(Table& t) {
    add(t, "jaxjetleyfont.png", 256, 128, kRgba, drawGameFont);
    add(t, "jaxjetley.png", 512, 256, kRgb, drawStoryPanel);
    add(t, "paused.png", 512, 256, kRgba, drawPausedCaption);
    add(t, "page.png", 1024, 1024, kRgb, drawChapterPage);
    // Six title strips are made, one per chapter page.
    for (int page = 1; page <= 6; ++page) {
        add(t, "page" + std::to_string(page) + "_title.png", 512, 64, kRgb,
            [page](Canvas& c) { drawPageTitle(c, page); });
    }
    for (int page = 1; page <= 6; ++page) {
        for (int slot = 1; slot <= 8; ++slot) {
            // Eight slots per page number the chapters 1 to 48. For example, page 2 slot 3 gives
            // chapter 11 in chapter2-3.png.
            const int chapter = 8 * (page - 1) + slot;
            add(t, "chapter" + std::to_string(page) + "-" + std::to_string(slot) + ".png", 512, 256,
                kRgb, [chapter](Canvas& c) { drawChapterButton(c, chapter); });
        }
    }
    const std::string pageButtons[] = {"page_next_button", "page_prev_button"};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the next-page button and index 1 is the previous-page button.
        const bool next = i == 0;
        // The page-turn buttons are written as PCX rather than PNG, with a plain and a lit face
        // for each.
        add(t, pageButtons[i] + ".pcx", 128, 64, FileFormat::Pcx,
            [next](Canvas& c) { drawPageTurnButton(c, next, false); });
        add(t, pageButtons[i] + "_lit.pcx", 128, 64, FileFormat::Pcx,
            [next](Canvas& c) { drawPageTurnButton(c, next, true); });
    }
    add(t, "medal_bronze.png", 64, 64, kRgba, [](Canvas& c) { drawMedal(c, Medal::Bronze); });
    add(t, "medal_silver.png", 64, 64, kRgba, [](Canvas& c) { drawMedal(c, Medal::Silver); });
    add(t, "medal_gold.png", 64, 64, kRgba, [](Canvas& c) { drawMedal(c, Medal::Gold); });
}

// A normal and a lit face of one button picture, drawn stretched over
// w x h on screen.
void buttonPair(Table& t, const std::string& base, const std::string& caption, double w, double h) {
    // lit 0 writes the _normal picture and lit 1 writes the _lit one.
    for (int lit = 0; lit < 2; ++lit) {
        add(t, base + (lit ? "_lit.png" : "_normal.png"), 256, 64, kRgba,
            [caption, lit, w, h](Canvas& c) {
                // The face is authored for its on-screen aspect, then stretched.
                cairo_scale(c.context(), 256.0 / w, 64.0 / h);
                // After the scale, a box of w x h at the origin fills the whole 256 x 64 canvas.
                // For example, a 200 x 50 button is scaled by 1.28 on both axes, while a 256 x 64
                // one is not scaled.
                drawButton(c, Box{0, 0, w, h}, caption, lit != 0);
            });
    }
}

// Both faces are 128 x 32, and w is passed through to the drawer rather than used as the canvas
// width.
void checkBoxPair(Table& t, const std::string& base, const std::string& caption, double w) {
    // The unlit face has no suffix, unlike the _normal naming of buttonPair.
    add(t, base + ".png", 128, 32, kRgba,
        [caption, w](Canvas& c) { drawCheckBoxFace(c, caption, w, false); });
    add(t, base + "_lit.png", 128, 32, kRgba,
        [caption, w](Canvas& c) { drawCheckBoxFace(c, caption, w, true); });
}

void addFrontEnd(Table& t) {
    add(t, "title.png", 1024, 1024, kRgb, drawTitleScreen);
    // This button is 256 x 64 on screen, so its face is drawn without stretching.
    buttonPair(t, "button_continue", "CONTINUE", 256, 64);
    for (int page = 1; page <= 4; ++page) {
        add(t, "instructions" + std::to_string(page) + ".png", 1024, 1024, kRgb,
            [page](Canvas& c) { drawInstructions(c, page); });
    }
    // The smaller 200 x 50 buttons are stretched to fill the 256 x 64 picture.
    buttonPair(t, "button_return_to_main_menu", "MAIN MENU", 200, 50);
    add(t, "profilebuttons.png", 256, 256, kRgba, drawProfileButtons);
    add(t, "mainmenu.png", 1024, 1024, kRgb, drawMainMenu);
    add(t, "jaxjetley_mainmenu.png", 256, 512, kRgba, drawMainMenuArt);
    buttonPair(t, "button_change_player", "CHANGE PLAYER", 256, 64);
    buttonPair(t, "button_play", "PLAY", 256, 64);
    buttonPair(t, "button_view_instructions", "INSTRUCTIONS", 256, 64);
    buttonPair(t, "button_choose_options", "OPTIONS", 256, 64);
    buttonPair(t, "button_view_high_scores", "HIGH SCORES", 256, 64);
    buttonPair(t, "button_quit", "QUIT", 256, 64);
    add(t, "controlsdialog.png", 512, 512, kRgba, drawControlsDialog);
    add(t, "profiledialog.png", 512, 512, kRgba, drawProfileDialog);
    // The check mark is another PCX picture.
    add(t, "checkmark2.pcx", 32, 32, FileFormat::Pcx, drawKeyedCheckMark);
    add(t, "optionsdialog.png", 512, 512, kRgba, drawOptionsDialog);
    checkBoxPair(t, "fullscreen", "FULL SCREEN", 126);
    // MUTE passes a narrower width of 94 than the other boxes, which use 126.
    checkBoxPair(t, "mute", "MUTE", 94);
    checkBoxPair(t, "easy", "EASY", 126);
    checkBoxPair(t, "normal", "NORMAL", 126);
    checkBoxPair(t, "hard", "HARD", 126);
    // The mute mark uses its own drawer at the check-box picture size.
    add(t, "mute_on.png", 128, 32, kRgba, drawCheckBoxMark);
    add(t, "volume_bar.png", 128, 16, kRgb, drawVolumeBar);
    add(t, "highscorescreen.png", 1024, 1024, kRgb, drawHighScoreScreen);
    buttonPair(t, "button_reset_high_scores", "RESET HIGH SCORES", 200, 50);
    add(t, "planettiles1.png", 1024, 512, kRgb, drawPlanetTiles1);
    add(t, "planettiles2.png", 1024, 512, kRgb, drawPlanetTiles2);
    // planet_tiles2.png is a separate, smaller RGBA entry from planettiles2.png above.
    add(t, "planet_tiles2.png", 512, 256, kRgba, drawTransparentTiles);
}

}  // namespace

// Each call builds a fresh table by running every group in a fixed order.
std::vector<PictureSpec> pictureTable() {
    Table table;
    // The window icon comes first and is the only BMP entry.
    add(table, "iconwin.bmp", 32, 32, FileFormat::Bmp, drawWindowIcon);
    addShipsAndShots(table);
    addScenery(table);
    addParticles(table);
    addHud(table);
    addCampaignScreens(table);
    addFrontEnd(table);
    return table;
}
