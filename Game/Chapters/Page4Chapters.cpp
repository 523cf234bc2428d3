// The fourth page of the campaign: dead planets among asteroid fields,
// mine and satellite grids, the millipede, the asteroid bases around a
// station to dock with, two ground chapters and the first capital fleets.

#include "Game/Chapters/ChapterPages.h"
#include "Game/Chapters/GridWalk.h"
#include "Game/Chapters/GroundPlans.h"

namespace {

// The two nebula backdrops alternate across the page: kPurple for chapters 25, 26, 29, 30 and 32,
// and kDarkPurple for chapters 27, 28 and 31.
const char* const kPurple = "nebula_purple8.png";
const char* const kDarkPurple = "nebula_purple1.png";
const char* const kDeadPlanet = "deadplanet1024x512.png";
// Shared entry point for the single assault ships of chapters 25 and 28 and the wave spider of
// chapter30.
const PlanPoint kAssaultEntry = {4000, 4000};

// A double fire and a shield just right of the start.
std::vector<PlanStep> startingPowerups() {
    // Returned as a vector of PlanStep so that chapters 31 and 32 can hand both powerups to
    // addAll() in one call. They sit 100 apart on y 2500, at x 2750 and 2650.
    return {PowerupRow{PowerupKind::DoubleFire, {2750, 2500}},
            PowerupRow{PowerupKind::Shield, {2650, 2500}}};
}

// Satellites come from gridWalk(kCoarseGrid, skipCentre). waves(1, 3, ...) receives four rows:
// assaultPair(), two single assault ships tagged fromWavePass(2) and fromWavePass(3), and
// aceTrio().
ChapterPlan chapter25() {
    return litFromLowerLeft(25, kPurple, ObjectiveKind::DestroyEnemies)
        .playerHeading(180)
        .add(planet({4600, 3100}, 600, 20, 1, kDeadPlanet))
        .add(planet({800, 800}, 200, 20, 1, kDeadPlanet))
        .add(planet({1500, 3000}, 200, 20, 1, kDeadPlanet))
        .add(AsteroidField{80})
        .add(ships(ShipType::AlienSatellite1, gridWalk(kCoarseGrid, skipCentre)))
        .add(waves(1, 3, assaultPair(),
                   ships(ShipType::AlienAssaultShip, {kAssaultEntry}).age(1000).fromWavePass(2),
                   ships(ShipType::AlienAssaultShip, {kAssaultEntry}).age(1000).fromWavePass(3),
                   aceTrio()));
}

// Mines use kFineGrid where chapter25's satellites use kCoarseGrid. One wave brings assaultPair()
// and aceTrio().
ChapterPlan chapter26() {
    return litFromLowerLeft(26, kPurple, ObjectiveKind::DestroyEnemies)
        .playerHeading(180)
        .add(planet({3100, 1900}, 600, 20, 1, kDeadPlanet))
        .add(AsteroidField{80})
        .add(ships(ShipType::AlienMine, gridWalk(kFineGrid, skipCentre)))
        .add(wave(1, assaultPair(), aceTrio()));
}

// The satellites to capture are added last, from gridWalk with centreMovedRight, after a millipede
// at 3990,4000 configured with withSegments(40).
ChapterPlan chapter27() {
    return litFromLowerLeft(27, kDarkPurple, ObjectiveKind::CaptureSatellites)
        .playerHeading(180)
        .add(AsteroidField{80})
        .add(ships(ShipType::AlienMillipede, {{3990, 4000}}).withSegments(40))
        .add(wave(1, assaultPair(), aceTrio()))
        .add(ships(ShipType::AlienSatellite2, gridWalk(kCoarseGrid, centreMovedRight)));
}

// Five asteroid bases: four at x 1000 or 3500 and y 1250 or 3750, plus one at 4750,2500. The
// docking station at 1800,2500 uses stationVariant(1) and seeThrough(0.5f). waves(1, 5, ...) takes
// one assault ship and two aceTrio() rows.
ChapterPlan chapter28() {
    return litFromLowerLeft(28, kDarkPurple, ObjectiveKind::DestroyAsteroidBasesThenDock)
        .playerHeading(180)
        .add(AsteroidField{80})
        .add(
            AsteroidBaseRow{{{1000, 1250}, {3500, 1250}, {1000, 3750}, {3500, 3750}, {4750, 2500}}})
        .add(ships(ShipType::AlienSpaceStation, {{1800, 2500}}).stationVariant(1).seeThrough(0.5f))
        .add(waves(1, 5, ships(ShipType::AlienAssaultShip, {kAssaultEntry}).age(1000), aceTrio(),
                   aceTrio()));
}

// A ground chapter over chapter29Ground(), with bases placed by gridWalk using
// centreMovedLeftTopRowLowered. Its five mother ships are split into three rows: the first and
// third face 180, and the middle pair gets no heading() call.
ChapterPlan chapter29() {
    return ChapterPlan(29, kPurple, ObjectiveKind::DestroyBasesCollectItem)
        .playerHeading(180)
        .over(chapter29Ground())
        .add(ships(ShipType::AlienBase, gridWalk(kCoarseGrid, centreMovedLeftTopRowLowered)))
        .add(ships(ShipType::AlienMotherShip, {{3400, 4850}, {1000, 1150}}).age(1000).heading(180))
        .add(ships(ShipType::AlienMotherShip, {{1900, 1050}, {3500, 3650}}).age(1000))
        .add(ships(ShipType::AlienMotherShip, {{600, 4200}}).age(1000).heading(180));
}

// CrystalRow passes 0 as its first value over gridWalk(kFineGrid, skipCentre), where chapter33
// passes 1. Two spiders start at 4500,100 and 4000,1000, and the waves add another at
// kAssaultEntry.
ChapterPlan chapter30() {
    return ChapterPlan(30, kPurple, ObjectiveKind::CollectCrystals)
        .playerHeading(180)
        .over(chapter30Ground())
        .add(ships(ShipType::AlienMotherShip, {{3400, 4850}, {1000, 1150}}).age(1000).heading(180))
        .add(ships(ShipType::Spider, {{4500, 100}, {4000, 1000}}).age(1000))
        .add(waves(1, 2, ships(ShipType::Spider, {kAssaultEntry}).age(1000), aceTrio(1000)))
        .add(CrystalRow{0, gridWalk(kFineGrid, skipCentre)});
}

// Chapters 31 and 32 are the only ones on this page without playerHeading(180). Here the station
// at 2180,2500 faces four mother ships and two capital ships, all turned to 180.
ChapterPlan chapter31() {
    return litFromLowerLeft(31, kDarkPurple, ObjectiveKind::DestroyEnemies)
        .addAll(startingPowerups())
        .add(AsteroidField{80})
        .add(ships(ShipType::AlienSpaceStation, {{2180, 2500}}).stationVariant(1))
        .add(ships(ShipType::AlienMotherShip,
                   {{3400, 2900}, {3400, 2100}, {4500, 3500}, {4900, 1500}})
                 .age(1000)
                 .heading(180))
        .add(
            ships(ShipType::AlienCapitalShip2, {{3030, 2750}, {3030, 2250}}).age(1000).heading(180))
        .add(ships(ShipType::AlienAssaultShip, {{1500, 3000}, {500, 1000}}).age(1000));
}

// The page's boss chapter: one AlienCapitalShip1 at 4900,2500 and a lone assault ship at heading
// 135 in the 4900,100 corner.
ChapterPlan chapter32() {
    return litFromLowerLeft(32, kPurple, ObjectiveKind::DestroyEnemies)
        .withBossFight()
        .add(planet({400, 3100}, 600, 20, 1, kDeadPlanet))
        .add(planet({3200, 800}, 200, 20, 1, kDeadPlanet))
        .add(planet({3500, 3000}, 200, 20, 1, kDeadPlanet))
        .addAll(startingPowerups())
        .add(AsteroidField{80})
        .add(ships(ShipType::AlienMotherShip, {{3900, 2750}, {3900, 2250}}).age(1000).heading(180))
        .add(ships(ShipType::AlienCapitalShip1, {{4900, 2500}}).age(1000).heading(180))
        .add(ships(ShipType::AlienAssaultShip, {{4900, 100}}).age(1000).heading(135));
}

}  // namespace

// Chapters 25 to 32 in numbered order.
std::vector<ChapterPlan> page4Chapters() {
    return {chapter25(), chapter26(), chapter27(), chapter28(),
            chapter29(), chapter30(), chapter31(), chapter32()};
}
