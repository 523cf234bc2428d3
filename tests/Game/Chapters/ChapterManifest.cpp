/*
 * Describes what each freshly built chapter must hold, one table row per chapter and set of
 * difficulties, and checks a built sector and player against the matching row. The exported check
 * finds the single row whose chapter matches and whose difficulty mask holds the asked difficulty.
 * It then reduces each part of the sector to the text or count the row uses: ship classes as runs,
 * waves by key with neighbouring equal waves merged, power-ups by name, the light as three
 * numbers, the backdrop as a bare file name and the wormhole as a Gate. Comparing text keeps a
 * whole chapter on one line, and a mismatch prints both strings side by side. The sector is only
 * read.
 */
#include "ChapterManifest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <map>
#include <sstream>
#include <string>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphImage.h"
#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphTexture.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/Ships/Ship.h"

namespace {

// Difficulty masks are bit flags. A row stands for every difficulty whose bit is set, so kNormal |
// kHard (6) lets one row serve both.
const unsigned kEasy = 1;
const unsigned kNormal = 2;
const unsigned kHard = 4;
const unsigned kAll = kEasy | kNormal | kHard;

// Light positions are written in the "x y z" form that lightPlace prints, so they compare as
// strings. kNoLight is also what lightPlace returns when the sector has no light.
const char* const kDefaultLight = "100000 25000 100000";
const char* const kLowerLeft = "-100000 -25000 25000";
const char* const kLowerLeftHigh = "-100000 -25000 100000";
const char* const kFarCorner = "-100000 -100000 100000";
const char* const kNoLight = "none";

// Backdrop pictures are bare file names, the form backdropPicture cuts the texture's path down to.
// kNone is what it returns when there is no backdrop.
const char* const kFaint = "nebula_faint1.png";
const char* const kDarkBlue = "nebula_darkblue1.png";
const char* const kDarkBlue10 = "nebula_darkblue10.png";
const char* const kPurple = "nebula_purple8.png";
const char* const kPurple1 = "nebula_purple1.png";
const char* const kNone = "";

// The wormhole: none, one that brings nothing, one that brings command ships.
enum class Gate { None, Plain, Ships };

using OK = ObjectiveKind;

// One expected chapter state. A chapter needs several rows when its difficulties differ, but each
// difficulty of a chapter must be covered by exactly one row, or the check fails.
struct Manifest {
    int chapter;
    // A mask of kEasy, kNormal and kHard. It is tested with the bit numbered by
    // difficultyNumber(difficulty).
    unsigned difficulties;
    const char* backdrop;
    const char* light;
    // Compared exactly with the player's heading; the rows use only 0 and 180.
    double headingDeg;
    ObjectiveKind objective;
    // Compared with the sector's wave interval. Only chapter 1 expects one (40000); every other
    // row expects 0.
    int waveIntervalMs;
    // The ship list, class by class: "Mother*3 Ace1" is three mother ships
    // and then one ace.
    const char* ships;
    // Planet and asteroid counts are compared with the sizes of the sector's lists.
    int planets;
    int asteroids;
    // Power-up kinds in list order, separated by spaces, as powerupKinds prints them, or "" for
    // none.
    const char* powerups;
    // Counts of clouds and crystals. Clouds (30 or 20) appear only in rows whose light is
    // kNoLight.
    int clouds;
    int crystals;
    // Only the presence of a comet is checked, not its settings.
    bool comet;
    Gate wormhole;
    // The waves by key, keys in a row with the same ships merged: "1-2:
    // Ace1; 3: Spider".
    const char* waves;
};

// clang-format off
const Manifest kManifests[] = {
    {1, kAll, kFaint, kDefaultLight, 0, OK::DestroyAsteroids, 40000, "", 2, 3, "", 0, 0, false, Gate::None, "1-5: Scout"},
    {2, kEasy, kFaint, kDefaultLight, 0, OK::DestroyEnemies, 0, "EarthStation Earth*2", 2, 0, "", 0, 0, false, Gate::None, "1-4: Scout*2 Bomber*2 Fighter*2"},
    {2, kNormal, kFaint, kDefaultLight, 0, OK::DestroyEnemies, 0, "EarthStation Earth*2", 2, 0, "", 0, 0, false, Gate::None, "1-8: Scout*2 Bomber*2 Fighter*2"},
    {2, kHard, kFaint, kDefaultLight, 0, OK::DestroyEnemies, 0, "EarthStation Earth*2", 2, 0, "", 0, 0, false, Gate::None, "1-10: Scout*2 Bomber*2 Fighter*2"},
    {3, kEasy, kFaint, kDefaultLight, 0, OK::DestroyEnemies, 0, "Mother Scout*2 Bomber*2 Fighter*2 Earth*2", 1, 0, "", 0, 0, false, Gate::None, ""},
    {3, kNormal | kHard, kFaint, kDefaultLight, 0, OK::DestroyEnemies, 0, "Mother*2 Scout*2 Bomber*2 Fighter*2 Earth*2", 1, 0, "", 0, 0, false, Gate::None, ""},
    {4, kAll, kFaint, kDefaultLight, 0, OK::RescueDisabledShips, 0, "Disabled*4 Command", 0, 200, "", 0, 0, false, Gate::None, ""},
    {5, kAll, kFaint, "-100000 25000 100000", 0, OK::DestroyEnemies, 0, "Sat1*6", 1, 0, "", 0, 0, false, Gate::None, "1: Scout*2 Ace1; 2: Bomber*2 Ace2; 3: Fighter*2 Ace3; 4: Assault"},
    {6, kEasy, kFaint, "25000 -25000 50000", 0, OK::DestroyEnemies, 0, "Mother*3 Ace1 Ace2 Ace3*2 Assault Earth*2 Command", 1, 0, "Shield", 0, 0, false, Gate::None, ""},
    {6, kNormal | kHard, kFaint, "25000 -25000 50000", 0, OK::DestroyEnemies, 0, "Mother*4 Ace1 Ace2 Ace3*2 Assault Earth*2 Command", 1, 0, "", 0, 0, false, Gate::None, ""},
    {7, kAll, kFaint, "100000 -25000 50000", 0, OK::DestroyEnemies, 0, "Scout Bomber Fighter Centipede*21", 1, 0, "", 0, 0, false, Gate::None, ""},
    {8, kAll, kFaint, kDefaultLight, 0, OK::RescueDisabledShipsAlt, 0, "Disabled Command Mother*3 Ace1 Ace2 Ace3 Assault", 1, 0, "", 0, 0, false, Gate::None, "1-2: Ace1 Ace2 Ace3 Assault"},
    {9, kAll, "nebula_green4.png", kDefaultLight, 0, OK::TouchCometAfterEnemies, 0, "", 0, 0, "", 0, 0, true, Gate::None, "1-4: Ace1*2 Ace2 Ace3"},
    {10, kAll, "nebula_green2.png", kDefaultLight, 0, OK::CaptureSatellites, 0, "Sat2*8", 0, 0, "", 0, 0, true, Gate::None, "1-3: Scout Fighter Bomber Fighter; 4-5: Ace1*2 Ace2 Ace3"},
    {11, kAll, "nebula_green10.png", "-100000 -25000 25000", 0, OK::BoardFreighter, 0, "Mother*2 Scout*2 Bomber*2 Fighter*2 Ace3 Freighter", 1, 0, "", 0, 0, false, Gate::None, "1: Centipede"},
    {12, kEasy | kNormal, "nebula_green7.png", kDefaultLight, 0, OK::ReachPlanet, 0, "Freighter Assault Ace2*2 Assault*2 Ace3*2", 1, 500, "", 0, 0, false, Gate::None, "1: Assault*2"},
    {12, kHard, "nebula_green7.png", kDefaultLight, 0, OK::ReachPlanet, 0, "Freighter Assault Ace2*2 Assault*2 Ace3*2 Ace1*2", 1, 500, "", 0, 0, false, Gate::None, "1: Assault*2"},
    {13, kAll, kNone, kNoLight, 0, OK::DestroyBasesCollectItem, 0, "Base*8", 0, 0, "", 30, 0, false, Gate::None, "1-9: Scout*2 Bomber*2 Fighter*2"},
    {14, kAll, "nebula_green7.png", kDefaultLight, 0, OK::DestroyEnemies, 0, "Assault*3", 1, 500, "PlasmaCannon Shield", 0, 0, false, Gate::None, "1-3: Assault*3"},
    {15, kAll, "nebula_green5.png", kDefaultLight, 0, OK::CaptureSatellites, 0, "Mother*6 Cap2*4 Sat2*8", 0, 0, "", 0, 0, false, Gate::None, ""},
    {16, kAll, "nebula_green5.png", kLowerLeft, 0, OK::DestroyStationThenEnterWormhole, 0, "Mother*6 Cap2*4 SpaceStation", 1, 0, "", 0, 0, false, Gate::Plain, ""},
    {17, kAll, kDarkBlue, kDefaultLight, 180, OK::DefendCommandShip, 0, "Mother*2 Cap2 Fighter*3 JovianBase", 0, 0, "", 0, 0, false, Gate::None, ""},
    {18, kAll, kDarkBlue, kLowerLeft, 180, OK::DestroyEnemies, 0, "Mother*3 Freighter*6 JovianBase", 1, 0, "", 0, 0, false, Gate::None, ""},
    {19, kEasy | kNormal, kDarkBlue, kLowerLeft, 180, OK::DestroyEnemies, 0, "Mother*4 SpaceStation JovianBase", 1, 200, "", 0, 0, false, Gate::None, ""},
    {19, kHard, kDarkBlue, kLowerLeft, 180, OK::DestroyEnemies, 0, "Mother*4 SpaceStation Assault JovianBase", 1, 200, "", 0, 0, false, Gate::None, ""},
    {20, kAll, kDarkBlue, kLowerLeft, 180, OK::RescueThenDestroyEnemies, 0, "Disabled*5 JovianBase Mother*5", 2, 0, "", 0, 0, false, Gate::None, "1: Assault*3"},
    {21, kAll, kDarkBlue, kLowerLeft, 180, OK::DestroyEnemies, 0, "JovianBase Jovian*2 Mother*4 Cap2*2", 2, 0, "", 0, 0, false, Gate::None, "1: Centipede"},
    {22, kAll, kNone, kNoLight, 180, OK::DestroyEnemies, 0, "Jovian*2 Mother*4 Assault*2", 0, 0, "", 30, 0, false, Gate::None, "1: Assault*3"},
    {23, kAll, kDarkBlue, kLowerLeft, 180, OK::RescueDisabledShipsAlt, 0, "Disabled JovianBase Jovian*2 Mother*4 Cap2*2 Assault*2", 2, 0, "", 0, 0, false, Gate::None, ""},
    {24, kAll, kDarkBlue, kLowerLeft, 180, OK::DestroyEnemies, 0, "", 2, 0, "Concussion", 0, 0, false, Gate::None, "1-2: Ace1 Ace2 Ace3 Ace1 Ace2 Ace3; 3: Spider"},
    {25, kAll, kPurple, kLowerLeftHigh, 180, OK::DestroyEnemies, 0, "Sat1*7", 3, 80, "", 0, 0, false, Gate::None, "1: Assault*2 Ace1 Ace2 Ace3; 2: Assault*3 Ace1 Ace2 Ace3; 3: Assault*4 Ace1 Ace2 Ace3"},
    {26, kAll, kPurple, kLowerLeftHigh, 180, OK::DestroyEnemies, 0, "Mine*15", 1, 80, "", 0, 0, false, Gate::None, "1: Assault*2 Ace1 Ace2 Ace3"},
    {27, kAll, kPurple1, kLowerLeftHigh, 180, OK::CaptureSatellites, 0, "Millipede*41 Sat2*8", 0, 80, "", 0, 0, false, Gate::None, "1: Assault*2 Ace1 Ace2 Ace3"},
    {28, kAll, kPurple1, kLowerLeftHigh, 180, OK::DestroyAsteroidBasesThenDock, 0, "SpaceStation", 0, 85, "", 0, 0, false, Gate::None, "1-5: Assault Ace1 Ace2 Ace3 Ace1 Ace2 Ace3"},
    {29, kAll, kPurple, kNoLight, 180, OK::DestroyBasesCollectItem, 0, "Base*8 Mother*5", 0, 0, "", 0, 0, false, Gate::None, ""},
    {30, kAll, kPurple, kNoLight, 180, OK::CollectCrystals, 0, "Mother*2 Spider*2", 0, 0, "", 0, 15, false, Gate::None, "1-2: Spider Ace1 Ace2 Ace3"},
    {31, kAll, kPurple1, kLowerLeftHigh, 0, OK::DestroyEnemies, 0, "SpaceStation Mother*4 Cap2*2 Assault*2", 0, 80, "DoubleFire Shield", 0, 0, false, Gate::None, ""},
    {32, kAll, kPurple, kLowerLeftHigh, 0, OK::DestroyEnemies, 0, "Mother*2 Cap1 Assault", 3, 80, "DoubleFire Shield", 0, 0, false, Gate::None, ""},
    {33, kAll, kDarkBlue10, kLowerLeftHigh, 0, OK::CollectCrystals, 0, "SpaceStation Freighter*3 Mother*3", 1, 100, "", 0, 15, false, Gate::None, "1-5: Assault*2 Ace1 Ace2 Ace3 Ace1 Ace2 Ace3"},
    {34, kAll, kDarkBlue10, kLowerLeftHigh, 0, OK::BoardFreighter, 0, "SpaceStation Freighter Mother*3 Cap2*2 Assault", 1, 100, "", 0, 0, false, Gate::None, "1: Assault*2 Ace1 Ace2 Ace3 Ace1 Ace2 Ace3"},
    {35, kAll, "nebula_darkblue6.png", kFarCorner, 0, OK::BoardFreighter, 0, "SpaceStation*10 Freighter Mother*3 Cap2*2 Assault", 1, 0, "", 0, 0, false, Gate::None, ""},
    {36, kAll, kFaint, kFarCorner, 0, OK::DestroyEnemiesSpareFreighters, 0, "Freighter*6 Mother*3 Assault*2", 0, 0, "", 0, 0, false, Gate::None, "1: Centipede*2"},
    {37, kAll, kDarkBlue10, kFarCorner, 0, OK::DestroyEnemies, 0, "Freighter*6 Sat1*6 Mine*15 Mother*2 Assault*2", 1, 80, "", 0, 0, false, Gate::None, "1-3: Assault*2 Ace1 Ace2 Ace3 Ace1 Ace2 Ace3"},
    {38, kAll, kDarkBlue10, kFarCorner, 0, OK::ProtectSpaceStation, 0, "SpaceStation Mother*3 Cap1 Cap2*2 Assault", 1, 0, "", 0, 0, false, Gate::Plain, ""},
    {39, kAll, kDarkBlue10, kFarCorner, 180, OK::DestroyEnemiesSpareStation, 0, "SpaceStation Mother*2 Cap2", 1, 0, "", 0, 0, false, Gate::Ships, "1: Mother*4 Assault*2; 2: Mother*4 Assault*2 Cap1; 3: Mother*4 Assault*2 Cap1*2; 4: Mother*4 Assault*2 Cap1*3"},
    {40, kAll, kDarkBlue10, kFarCorner, 180, OK::DestroyEnemies, 0, "Earth*2 Command*3 Mother*4 Cap3 Cap2*2", 1, 0, "", 0, 0, false, Gate::Ships, "1: Mother*3 Assault*2 Cap3; 2: Mother*3 Assault*2 Cap1 Cap3; 3: Mother*3 Assault*2 Cap1*2 Cap3"},
    {41, kAll, "nebula_red10.png", kFarCorner, 0, OK::DestroyEnemies, 0, "Command*11 Mine*15", 0, 85, "", 0, 0, false, Gate::None, "1-6: Assault*2 Ace1 Ace2 Ace3 Ace1 Ace2 Ace3"},
    {42, kAll, "nebula_red5.png", kFarCorner, 0, OK::DestroyEnemies, 0, "Command Earth*2 Sat1*15 SpaceStation*4 Mother*4 Cap1", 0, 80, "", 0, 0, false, Gate::None, "1: Cap1 Assault*2 Ace1 Ace2 Ace3"},
    {43, kAll, "nebula_red7.png", kFarCorner, 0, OK::DestroyEnemies, 0, "Command*2 Earth*2 SpaceStation*4 Bay1*4 Bay2*3 Bay1*2 Mother*4 Cap1 Cap3", 0, 80, "", 0, 0, false, Gate::None, "1: Mother*2 Cap3 Spider*2 Ace1 Ace2 Ace3"},
    {44, kAll, "nebula_red10.png", kFarCorner, 0, OK::DestroyEnemies, 0, "Command*2 Earth*2 JovianBase*3 Mother*2 Cap1*2", 0, 80, "", 0, 0, false, Gate::None, "1-2: Mother*2 Cap3*2 Assault*2 Ace1 Ace2 Ace3 JovianBase Command"},
    {45, kAll, "nebula_red5.png", kFarCorner, 0, OK::DestroyEnemies, 0, "Command*2 JovianBase*3 Command*3 JovianBase*2 Command Mine*63", 1, 80, "", 0, 0, false, Gate::None, "0-7: Assault*4 Ace1 Ace2 Ace3 Ace1 Ace2 Ace3 Ace1 Ace2 Ace3 Ace1 Ace2 Ace3"},
    {46, kAll, "nebula_red5.png", kFarCorner, 0, OK::DestroyEnemies, 0, "JovianBase Command*2 JovianBase*2 Command*2 Mother*4 Cap1 Cap2*3 Cap3", 1, 0, "", 0, 0, false, Gate::None, "1: Mother*2 Cap1 Cap3 Spider*2"},
    {47, kAll, kNone, kNoLight, 180, OK::DestroyComTowersAndPlants, 0, "Tower*5 Plant Base*10 Command*3 Mother*4 Spider*2", 0, 0, "", 20, 0, false, Gate::None, "1: Mother*2 Millipede*2 Spider"},
    {48, kAll, kFaint, kDefaultLight, 0, OK::DestroyEnemies, 0, "Command*3 Earth*2 Mother*3 Cap1 Cap2*2", 2, 0, "", 0, 0, false, Gate::None, "1: Mother*2 Millipede*2 Spider; 2: Mother*2 Cap3 Spider*3"},
};
// clang-format on

const char* const kShipNames[] = {"Earth",      "Command", "EarthStation", "Scout",     "Fighter",
                                  "Bomber",     "Mother",  "Ace1",         "Ace2",      "Ace3",
                                  "Assault",    "Spider",  "SmallSpider",  "Centipede", "Millipede",
                                  "Sat1",       "Sat2",    "Mine",         "Freighter", "Cap2",
                                  "Cap1",       "Cap3",    "SpaceStation", "Disabled",  "Base",
                                  "JovianBase", "Jovian",  "Bay1",         "Bay2",      "Tower",
                                  "Plant"};

// Looks the name up by the numeric value of the ship's type, so kShipNames must list its 31 names
// in the same order as the ShipType values, and every type's value must be below 31.
std::string shipName(const Ship* ship) {
    return kShipNames[static_cast<int>(ship->getType())];
}

// "Mother*3 Ace1": the classes of the ships in order, a run of one class
// counted.
std::string classRuns(const std::list<Ship*>& ships) {
    // Walks the list once and counts neighbouring ships of the same class. A class that returns
    // after another starts a new run, as in chapter 45's "Command*2 JovianBase*3 Command*3". A run
    // of one prints without "*1", and an empty list gives "".
    std::ostringstream text;
    auto at = ships.begin();
    while (at != ships.end()) {
        const std::string name = shipName(*at);
        int run = 0;
        while (at != ships.end() && shipName(*at) == name) {
            ++run;
            ++at;
        }
        // tellp() is 0 only before the first write, so the space separates runs without leading
        // the text.
        text << (text.tellp() > 0 ? " " : "") << name;
        if (run > 1) {
            text << '*' << run;
        }
    }
    return text.str();
}

// A wave joins the previous group only if its key is one more than the group's last key and its
// class runs print the same. Keys 1, 2 and 3 holding "Ace1", "Ace1" and "Spider" give "1-2: Ace1;
// 3: Spider". Keys 1 and 3 with equal ships stay apart when key 2 is missing. The merge relies on
// std::map walking its keys in ascending order.
std::string waveSummary(const std::map<int, std::list<Ship*>>& waves) {
    std::ostringstream text;
    auto at = waves.begin();
    while (at != waves.end()) {
        const int first = at->first;
        const std::string ships = classRuns(at->second);
        int last = first;
        ++at;
        // classRuns is recomputed for each candidate wave; equal printed text stands for equal
        // ship lists.
        while (at != waves.end() && at->first == last + 1 && classRuns(at->second) == ships) {
            last = at->first;
            ++at;
        }
        // A group of one key prints just that key, as in "4: Assault"; a merged group prints
        // "first-last", as in "1-5".
        text << (text.tellp() > 0 ? "; " : "") << first;
        if (last != first) {
            text << '-' << last;
        }
        text << ": " << ships;
    }
    return text.str();
}

// Any kind not listed prints "other", a name no row holds, so a sector with such a power-up fails
// the comparison.
const char* powerupName(PowerupKind kind) {
    switch (kind) {
        case PowerupKind::Shield:
            return "Shield";
        case PowerupKind::PlasmaCannon:
            return "PlasmaCannon";
        case PowerupKind::Concussion:
            return "Concussion";
        case PowerupKind::DoubleFire:
            return "DoubleFire";
        default:
            return "other";
    }
}

std::string powerupKinds(const std::list<Powerup*>& powerups) {
    std::string text;
    for (const Powerup* powerup : powerups) {
        // Joins the names with single spaces in list order, so "PlasmaCannon Shield" also checks
        // which power-up came first.
        text += (text.empty() ? "" : " ") + std::string(powerupName(powerup->getKind()));
    }
    return text;
}

// Renders the light's position as "x y z" with the stream's default number formatting, which is
// the form the rows' light strings take.
std::string lightPlace(const GphLight* light) {
    // A sector without a light yields kNoLight, so rows with kNoLight expect no light object at
    // all.
    if (light == nullptr) {
        return kNoLight;
    }
    const ShpCoord* place = light->getCoord();
    std::ostringstream text;
    text << place->getX() << ' ' << place->getY() << ' ' << place->getZ();
    return text.str();
}

// The picture's file name without its folder.
std::string backdropPicture(const GphRect* backdrop) {
    if (backdrop == nullptr) {
        return kNone;
    }
    const std::string& path =
        backdrop->getTexture()->getCurrentTexture()->getImage()->getFileName();
    // find_last_of returns npos for a path without '/', and npos + 1 wraps to 0, so such a name is
    // kept whole. A path such as "images/nebula_faint1.png" becomes "nebula_faint1.png".
    return path.substr(path.find_last_of('/') + 1);
}

// Maps the sector's wormhole to the table's three cases: no wormhole, one that spawns ships, or
// one that does not.
Gate gateOf(const Wormhole* wormhole) {
    if (wormhole == nullptr) {
        return Gate::None;
    }
    return wormhole->spawnsShips() ? Gate::Ships : Gate::Plain;
}

}  // namespace

// Checks each recorded part of the sector, then three rules that hold across chapters.
void expectBuiltAsItsManifestSays(int chapter, Difficulty difficulty, Sector& sector,
                                  const Player& player) {
    const Manifest* expected = nullptr;
    // Scans the whole table so that a second matching row is caught. ASSERT_* returns from this
    // function at its first failure, so the checks below never run on a missing or doubled row.
    for (const Manifest& manifest : kManifests) {
        if (manifest.chapter == chapter &&
            (manifest.difficulties & (1u << difficultyNumber(difficulty)))) {
            ASSERT_EQ(expected, nullptr) << "two manifests";
            expected = &manifest;
        }
    }
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(backdropPicture(sector.getBackdrop()), expected->backdrop);
    EXPECT_EQ(lightPlace(sector.getLight()), expected->light);
    EXPECT_EQ(player.getHeading(), expected->headingDeg);
    EXPECT_EQ(sector.getObjectiveKind(), expected->objective);
    EXPECT_EQ(sector.getWaveInterval(), expected->waveIntervalMs);
    // Ships are compared class by class in list order, so a change in build order fails even when
    // the same ships are built.
    EXPECT_EQ(classRuns(sector.getShips()), expected->ships);
    EXPECT_EQ(sector.getPlanets().size(), static_cast<size_t>(expected->planets));
    EXPECT_EQ(sector.getAsteroids().size(), static_cast<size_t>(expected->asteroids));
    EXPECT_EQ(powerupKinds(sector.getPowerups()), expected->powerups);
    EXPECT_EQ(sector.getClouds().size(), static_cast<size_t>(expected->clouds));
    EXPECT_EQ(sector.getCrystals().size(), static_cast<size_t>(expected->crystals));
    EXPECT_EQ(sector.getComet() != nullptr, expected->comet);
    EXPECT_EQ(gateOf(sector.getWormhole()), expected->wormhole);
    EXPECT_EQ(waveSummary(sector.getWaves()), expected->waves);
    // Only chapter 41 makes aliens target the player alone; every other chapter must leave this
    // off.
    EXPECT_EQ(sector.getAliensTargetPlayerOnly(), chapter == 41);
    // Every chapter must have a starfield, whatever its row says.
    EXPECT_NE(sector.getStarfield(), nullptr);
    // A tile map must be present exactly on rows whose light is kNoLight, and absent on all
    // others.
    EXPECT_EQ(sector.getTileMap() != nullptr, std::string(expected->light) == kNoLight);
}
