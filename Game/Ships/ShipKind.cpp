/*
 * Builds the rules table for every ship kind once and looks rows up by type. Each row starts from
 * ShipKind's small-ship defaults, and its chained setters change only what differs, so a row with
 * one setter, such as AlienMine's, keeps every other default. Setter order within a row matters
 * where two setters write the same field: wrecking sets the large blast, and a later blast call
 * would replace it. Lookup relies on the rows lying in ShipType's numeric order, which shipKind
 * checks at each call.
 */
#include "Game/Ships/ShipKind.h"

#include <vector>

#include "Base/Log.h"

namespace {

using C = ShipCategory;
using T = ShipType;
using B = ExplosionSize;

// One row per ship kind, in the order of ShipType.
std::vector<ShipKind> shipKindRows() {
    // Position is the index: AlienCapitalShip2 is 19 and AlienCapitalShip1 is 20, so their rows
    // sit in that order despite the names, and inserting or dropping a row shifts every later type
    // onto the wrong row.
    return {
        ShipKind(T::EarthShip, C::Escort).sounds(ShotSound::Laser),
        ShipKind(T::EarthCommandShip, C::EarthBase)
            .ignoresAsteroids()
            .large()
            .docks()
            .blast(B::Medium)
            .icon(MapIcon::Big),
        ShipKind(T::EarthStation, C::EarthBase)
            .ignoresAsteroids()
            .large()
            .blast(B::Medium)
            .icon(MapIcon::Big),
        ShipKind(T::AlienScoutShip, C::AlienFighter).sounds(ShotSound::Laser),
        ShipKind(T::AlienFighterShip, C::AlienFighter).sounds(ShotSound::Laser),
        ShipKind(T::AlienBomberShip, C::AlienFighter).sounds(ShotSound::Laser),
        ShipKind(T::AlienMotherShip, C::LargeAlien)
            .ignoresAsteroids()
            .untouchable()
            .large()
            .blast(B::Medium)
            .icon(MapIcon::Big),
        ShipKind(T::AlienAce1, C::AlienFighter).sounds(ShotSound::Laser),
        ShipKind(T::AlienAce2, C::AlienFighter).sounds(ShotSound::Laser),
        ShipKind(T::AlienAce3, C::AlienFighter).sounds(ShotSound::Laser),
        ShipKind(T::AlienAssaultShip, C::SmallAlien)
            .untouchable()
            .blast(B::Medium)
            .sounds(ShotSound::Laser)
            .icon(MapIcon::Assault),
        ShipKind(T::Spider, C::LargeAlien)
            .unrammable()
            .ignoresAsteroids()
            .untouchable()
            .blast(B::Medium),
        ShipKind(T::SmallSpider, C::SmallAlien).sounds(ShotSound::Laser),
        ShipKind(T::AlienCentipede, C::LargeAlien)
            .ignoresAsteroids()
            .ignoresEmp()
            .bossOfItsChapter()
            .firesHeavyShots()
            .blast(B::Medium),
        ShipKind(T::AlienMillipede, C::LargeAlien)
            .ignoresAsteroids()
            .ignoresEmp()
            .bossOfItsChapter()
            .firesHeavyShots()
            .blast(B::Medium),
        ShipKind(T::AlienSatellite1, C::AlienCraft).ignoresAsteroids().sounds(ShotSound::Laser),
        ShipKind(T::AlienSatellite2, C::AlienCraft)
            .unrammable()
            .ignoresAsteroids()
            .ignoresEmp()
            .letsWavesPass(),
        ShipKind(T::AlienMine, C::AlienCraft).ignoresAsteroids(),
        ShipKind(T::AlienFreighter, C::AlienCraft)
            .unrammable()
            .ignoresAsteroids()
            .letsWavesPass()
            .blast(B::Medium)
            .icon(MapIcon::Big),
        ShipKind(T::AlienCapitalShip2, C::LargeAlien)
            .ignoresAsteroids()
            .wrecking()
            .untouchable()
            .large()
            .icon(MapIcon::Big),
        ShipKind(T::AlienCapitalShip1, C::LargeAlien)
            .ignoresAsteroids()
            .wrecking()
            .untouchable()
            .large()
            .bossOfItsChapter()
            .icon(MapIcon::Big),
        ShipKind(T::AlienCapitalShip3, C::LargeAlien)
            .ignoresAsteroids()
            .wrecking()
            .untouchable()
            .large()
            .icon(MapIcon::Big),
        ShipKind(T::AlienSpaceStation, C::Structure)
            .unrammable()
            .ignoresAsteroids()
            .firesHeavyShots()
            .blast(B::Medium)
            .icon(MapIcon::Big),
        ShipKind(T::DisabledShip, C::Rescue)
            .unrammable()
            .ignoresAsteroids()
            .ignoresEmp()
            .letsWavesPass(),
        ShipKind(T::AlienBase, C::Structure)
            .unrammable()
            .untouchable()
            .letsWavesPass()
            .blast(B::Medium),
        ShipKind(T::JovianBaseShip, C::EarthBase)
            .fromJupiter()
            .ignoresAsteroids()
            .large()
            .docks()
            .blast(B::Medium)
            .icon(MapIcon::BigAmongJovians),
        ShipKind(T::JovianShip, C::Escort).fromJupiter(),
        ShipKind(T::AlienConstructionBay1, C::AlienCraft).ignoresEmp().wrecking(),
        ShipKind(T::AlienConstructionBay2, C::AlienCraft).ignoresEmp().wrecking(),
        ShipKind(T::AlienComTower, C::Structure)
            .large()
            .firesHeavyShots()
            .blast(B::Medium)
            .icon(MapIcon::Big),
        ShipKind(T::AlienGeothermalPlant, C::Structure)
            .ignoresEmp()
            .wrecking()
            .large()
            .icon(MapIcon::Big),
    };
}

}  // namespace

const ShipKind& shipKind(ShipType type) {
    // Built on the first call and kept for the program's life; the language runs this
    // initialisation once, even with concurrent callers.
    static const std::vector<ShipKind> rows = shipKindRows();
    // The enum's int value is the index, so Spider, 11, reads rows[11]; a negative value converts
    // to a huge size and fails the bound check.
    const auto index = static_cast<std::size_t>(type);
    // The type test catches a row out of order as well as a type past the end.
    if (index >= rows.size() || rows[index].type != type) {
        LOG("ERROR! No ship kind row for type ", static_cast<int>(type));
        // Falls back to the first row, EarthShip's, so callers always get a valid reference; the
        // logged error is the only sign of the mismatch.
        return rows.front();
    }
    return rows[index];
}
