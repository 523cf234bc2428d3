// The fifth page of the campaign: crystals among freighters, the cluster of
// space stations, the freighters to spare, the station to protect and the
// wormholes that bring earth command ships against growing waves.

#include "Game/Chapters/ChapterPages.h"
#include "Game/Chapters/GridWalk.h"

namespace {

// kBackdrop serves chapters 33, 34 and 37 to 40; chapters 35 and 36 name their nebula inline.
const char* const kBackdrop = "nebula_darkblue10.png";
const char* const kSaturn = "saturn_cartoony2.png";
// Chapters 37 to 40 each place one planet with this image. Chapter37 passes 200 as the second
// planet() value, and the other three pass 700.
const char* const kEarthlikePlanet = "earthlikeplanet1_cartoony.png";

// Six freighters in a row across the middle.
ShipRow freighterRow() {
    // Listed from the centre leftward and then rightward: x runs 2550, 2050, 1550, then 3050,
    // 3550, 4050, all 500 apart on y 2600. Chapters 36 and 37 add this row.
    return ships(
               ShipType::AlienFreighter,
               {{2550, 2600}, {2050, 2600}, {1550, 2600}, {3050, 2600}, {3550, 2600}, {4050, 2600}})
        .age(1000);
}

// CrystalRow passes 1 as its first value over the fine grid walk. Three freighters along y 1700
// face 180. waves(1, 5, ...) draws from assaultPair() and two aceTrio(1000) rows.
ChapterPlan chapter33() {
    return litFromLowerLeft(33, kBackdrop, ObjectiveKind::CollectCrystals)
        .add(planet({4400, 1300}, 600, 20, 1, kSaturn))
        .add(AsteroidField{100})
        .add(ships(ShipType::AlienSpaceStation, {{3700, 1900}}))
        .add(ships(ShipType::AlienFreighter, {{3700, 1700}, {1900, 1700}, {100, 1700}})
                 .age(1000)
                 .heading(180))
        .add(ships(ShipType::AlienMotherShip, {{3900, 2250}, {4500, 3750}, {4000, 4050}}).age(1000))
        .add(waves(1, 5, assaultPair(), aceTrio(1000), aceTrio(1000)))
        .add(CrystalRow{1, gridWalk(kFineGrid, skipCentre)});
}

// A single freighter to board at 4800,4000 lies near the station at 3900,3800. One wave brings
// assaultPair() and two aceTrio(1000) rows.
ChapterPlan chapter34() {
    return litFromLowerLeft(34, kBackdrop, ObjectiveKind::BoardFreighter)
        .add(planet({3100, 3100}, 600, 20, 1, kSaturn))
        .add(AsteroidField{100})
        .add(ships(ShipType::AlienSpaceStation, {{3900, 3800}}))
        .add(ships(ShipType::AlienFreighter, {{4800, 4000}}).age(1000).heading(180))
        .add(ships(ShipType::AlienMotherShip, {{3900, 4250}, {4950, 4400}, {4400, 4900}}).age(1000))
        .add(ships(ShipType::AlienCapitalShip2, {{900, 3000}, {100, 3400}}).age(1000).heading(180))
        .add(ships(ShipType::AlienAssaultShip, {{100, 100}}).age(1000))
        .add(wave(1, assaultPair(), aceTrio(1000), aceTrio(1000)));
}

// From here to chapter40 the plans start from litFromFarCorner, where chapters 33 and 34 use
// litFromLowerLeft.
ChapterPlan chapter35() {
    return litFromFarCorner(35, "nebula_darkblue6.png", ObjectiveKind::BoardFreighter)
        .add(PlanetRow{{4000, 900}, 500, -40, {0, 0, 0}, 0, 1, "rockplanet_cartoony.png", {}})
        .add(ships(ShipType::AlienSpaceStation, {{3400, 1600},
                                                 {3530, 1470},
                                                 {3400, 1340},
                                                 {3700, 1470},
                                                 {3870, 1470},
                                                 {4000, 1600},
                                                 {4000, 1340},
                                                 {3615, 1940},
                                                 {3785, 1940},
                                                 {3700, 2085}}))
        .add(ships(ShipType::AlienFreighter, {{4800, 1150}}).age(1000))
        .add(ships(ShipType::AlienMotherShip, {{3900, 4250}, {4950, 600}, {4400, 500}}).age(1000))
        .add(ships(ShipType::AlienCapitalShip2, {{900, 930}, {100, 2600}}).age(1000).heading(180))
        .add(ships(ShipType::AlienAssaultShip, {{100, 4800}}).age(1000));
}

// The DestroyEnemiesSpareFreighters objective pairs with freighterRow(). Wave 1 brings two
// centipedes from times(2, {3090, 4900}).
ChapterPlan chapter36() {
    return litFromFarCorner(36, "nebula_faint1.png", ObjectiveKind::DestroyEnemiesSpareFreighters)
        .add(freighterRow())
        .add(ships(ShipType::AlienMotherShip, {{3800, 2800}, {4500, 2300}, {1200, 2300}}).age(1000))
        .add(ships(ShipType::AlienAssaultShip, {{100, 100}, {3500, 3200}}).age(1000))
        .add(wave(1, ships(ShipType::AlienCentipede, times(2, {3090, 4900}))));
}

// Six satellites are listed by hand: a square with corners at 600 and 3100, plus a diagonal pair
// at 1400,1400 and 3900,3900. The mines follow gridWalk(kFineGrid, skipCentre).
ChapterPlan chapter37() {
    return litFromFarCorner(37, kBackdrop, ObjectiveKind::DestroyEnemies)
        .add(planet({2750, 2680}, 200, 20, 1, kEarthlikePlanet))
        .add(freighterRow())
        .add(AsteroidField{80})
        .add(
            ships(ShipType::AlienSatellite1,
                  {{600, 600}, {600, 3100}, {3100, 600}, {3100, 3100}, {1400, 1400}, {3900, 3900}}))
        .add(ships(ShipType::AlienMine, gridWalk(kFineGrid, skipCentre)))
        .add(ships(ShipType::AlienMotherShip, {{3800, 4500}, {4500, 900}}).age(1000))
        .add(ships(ShipType::AlienAssaultShip, {{100, 100}, {3500, 3200}}).age(1000))
        .add(waves(1, 3, assaultPair(), aceTrio(1000), aceTrio(1000)));
}

// The station to protect sits at 4000,2500, and its wormhole at 3600,2400 lies 400 lower in x and
// 100 lower in y. This wormhole's flag is false, while chapters 39 and 40 pass true.
ChapterPlan chapter38() {
    return litFromFarCorner(38, kBackdrop, ObjectiveKind::ProtectSpaceStation)
        .add(planet({3250, 3180}, 700, 20, 1, kEarthlikePlanet))
        .add(ships(ShipType::AlienSpaceStation, {{4000, 2500}}))
        .add(WormholeRow{{3600, 2400}, false})
        .add(ships(ShipType::AlienMotherShip, {{3900, 2950}, {3900, 2050}, {1000, 2150}})
                 .age(1000)
                 .heading(180))
        .add(ships(ShipType::AlienCapitalShip1, {{4600, 2200}}).age(1000).heading(180))
        .add(ships(ShipType::AlienCapitalShip2, {{500, 3250}, {4900, 2750}}).age(1000).heading(180))
        .add(ships(ShipType::AlienAssaultShip, {{4900, 100}}).age(1000).heading(135));
}

// One more capital ship in each wave after the first.
ShipRow growingCapitalShip(int fromWave) {
    // Each call makes a fresh row at 4900,2750 tagged fromWavePass(fromWave). Chapter39 calls it
    // with 2, 3 and 4, and chapter40 with 2 and 3. In both, the highest value equals the second
    // argument of the waves() call the rows go into.
    return ships(ShipType::AlienCapitalShip1, {{4900, 2750}}).age(1000).fromWavePass(fromWave);
}

// The DestroyEnemiesSpareStation objective pairs with the passive() station at 2700,2500. The wave
// rows add four mother ships from times(4, ...), assaultPair() and three growingCapitalShip()
// rows.
ChapterPlan chapter39() {
    return litFromFarCorner(39, kBackdrop, ObjectiveKind::DestroyEnemiesSpareStation)
        .playerHeading(180)
        .add(planet({1950, 3180}, 700, 20, 1, kEarthlikePlanet))
        .add(ships(ShipType::AlienSpaceStation, {{2700, 2500}}).passive())
        .add(WormholeRow{{2300, 2400}, true})
        .add(ships(ShipType::AlienMotherShip, {{300, 3000}, {300, 2500}}).age(1000))
        .add(ships(ShipType::AlienCapitalShip2, {{700, 2750}}).age(1000))
        .add(waves(1, 4, ships(ShipType::AlienMotherShip, times(4, {3900, 2950})).age(1000),
                   assaultPair(), growingCapitalShip(2), growingCapitalShip(3),
                   growingCapitalShip(4)));
}

// Three earth command ships at 2850,2500, 2750,2800 and 2850,2200 attack and launch beside two
// earth ships. The waves follow chapter39's pattern with three mother ships, two growing capital
// ship rows, and an AlienCapitalShip3 at the same 700,2500 as the one placed at the start.
ChapterPlan chapter40() {
    return litFromFarCorner(40, kBackdrop, ObjectiveKind::DestroyEnemies)
        .playerHeading(180)
        .add(planet({3250, 3180}, 700, 20, 1, kEarthlikePlanet))
        .add(WormholeRow{{3600, 2400}, true})
        .add(ships(ShipType::EarthShip, {{2600, 2350}, {2600, 2650}}).heading(180))
        .add(ships(ShipType::EarthCommandShip, {{2850, 2500}, {2750, 2800}, {2850, 2200}})
                 .attacking()
                 .launching()
                 .heading(180))
        .add(ships(ShipType::AlienMotherShip, {{300, 2350}, {300, 2650}, {300, 3100}, {300, 1900}})
                 .age(1000))
        .add(ships(ShipType::AlienCapitalShip3, {{700, 2500}}).age(1000))
        .add(ships(ShipType::AlienCapitalShip2, {{600, 2800}, {600, 2200}}).age(1000))
        .add(waves(1, 3, ships(ShipType::AlienMotherShip, times(3, {3900, 2950})).age(1000),
                   assaultPair(), growingCapitalShip(2), growingCapitalShip(3),
                   ships(ShipType::AlienCapitalShip3, {{700, 2500}}).age(1000)));
}

}  // namespace

// Chapters 33 to 40 in numbered order.
std::vector<ChapterPlan> page5Chapters() {
    return {chapter33(), chapter34(), chapter35(), chapter36(),
            chapter37(), chapter38(), chapter39(), chapter40()};
}
