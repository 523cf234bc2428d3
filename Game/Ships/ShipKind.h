#pragma once

#include "Game/PlayAreaCore/ExplosionSize.h"
#include "Game/Ships/ShipType.h"

// What a ship kind is to the rest of the game, for counting and targeting.
enum class ShipCategory {
    Escort,        // the earth and jovian fighters the carriers launch
    EarthBase,     // command ships, stations and jovian base ships
    Rescue,        // disabled ships
    AlienFighter,  // scouts, fighters, bombers and aces
    SmallAlien,    // the other small alien craft
    LargeAlien,    // mother ships, spiders, chains and capital ships
    Structure,     // bases, space stations, com towers and geothermal plants
    AlienCraft,    // satellites, mines, freighters and construction bays
};

// The sample a ship's shots sound with, on its side.
enum class ShotSound { Laser, Cannon };

// The size of a ship's icon on the minimap: big on the enemy and ally
// layers, or big on the jovian layer alone; the assault ship's own size on
// the enemy layer. Small everywhere else.
enum class MapIcon { Small, Big, BigAmongJovians, Assault };

// The rules of one ship kind that the play area applies to it, one row of
// the table in ShipKind.cpp, written with named setters from the defaults of
// a small ship: rammable, touchable, hurt by rocks and EMP, holding back the
// next wave, leaving a small blast.
struct ShipKind {
    ShipType type;
    ShipCategory category;
    bool rammable = true;             // alien side; an earth-side ship never is
    bool asteroidProof = false;       // never touches an asteroid
    bool empProof = false;            // alien side; an earth-side ship always is
    bool wrecks = false;              // burns out in a sequence of blasts
    bool touchable = true;            // the player's ship can touch it
    bool holdsBackWaves = true;       // alien side: the next wave waits for it
    bool largeTarget = false;         // sought first by ships that prefer large ones
    bool boss = false;                // a boss in a boss chapter
    bool docksDisabledShips = false;  // a towed disabled ship docks with it
    bool heavyShots = false;          // alien side: its standard shot is the heavy laser
    bool jovian = false;              // shown on the minimap's jovian layer on the earth side
    ExplosionSize killBlast = ExplosionSize::Small;
    ShotSound shotSound = ShotSound::Cannon;
    MapIcon mapIcon = MapIcon::Small;

    ShipKind(ShipType type, ShipCategory category) : type(type), category(category) {}

    ShipKind& unrammable() {
        rammable = false;
        return *this;
    }
    ShipKind& ignoresAsteroids() {
        asteroidProof = true;
        return *this;
    }
    ShipKind& ignoresEmp() {
        empProof = true;
        return *this;
    }
    // A wreck leaves the large blast when it burns out.
    ShipKind& wrecking() {
        wrecks = true;
        killBlast = ExplosionSize::Large;
        return *this;
    }
    ShipKind& untouchable() {
        touchable = false;
        return *this;
    }
    ShipKind& letsWavesPass() {
        holdsBackWaves = false;
        return *this;
    }
    ShipKind& large() {
        largeTarget = true;
        return *this;
    }
    ShipKind& bossOfItsChapter() {
        boss = true;
        return *this;
    }
    ShipKind& docks() {
        docksDisabledShips = true;
        return *this;
    }
    ShipKind& firesHeavyShots() {
        heavyShots = true;
        return *this;
    }
    ShipKind& fromJupiter() {
        jovian = true;
        return *this;
    }
    ShipKind& blast(ExplosionSize size) {
        killBlast = size;
        return *this;
    }
    ShipKind& sounds(ShotSound sound) {
        shotSound = sound;
        return *this;
    }
    ShipKind& icon(MapIcon size) {
        mapIcon = size;
        return *this;
    }

    bool isSmallAlien() const {
        return category == ShipCategory::AlienFighter || category == ShipCategory::SmallAlien;
    }
    bool isLargeAlien() const { return category == ShipCategory::LargeAlien; }
};

// The row of a ship type.
const ShipKind& shipKind(ShipType type);
