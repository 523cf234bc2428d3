// The second page of the campaign: the comet chases, the satellite grids,
// the first freighter to board, the long flight to a planet through
// orbiting rocks, the first ground chapter and the first space station.

#include "Game/Chapters/ChapterPages.h"
#include "Game/Chapters/GridWalk.h"
#include "Game/Chapters/GroundPlans.h"

namespace {

// The aces of a wave entering from the upper right.
std::vector<ShipRow> aceQuartet() {
    // Four ships from three rows: the first ace's row holds the same point twice.
    return {ships(ShipType::AlienAce1, times(2, {4600, 4600})),
            ships(ShipType::AlienAce2, {{4300, 4600}}), ships(ShipType::AlienAce3, {{4600, 4300}})};
}

// The mother ships and capital ships of the satellite grid, and of the
// space station after it.
ShipRow gridMotherShips() {
    // Chapters 15 and 16 both add these rows, so a change here changes both; each ship starts aged
    // 1000 ms.
    return ships(
               ShipType::AlienMotherShip,
               {{3400, 4850}, {4600, 4850}, {1000, 1150}, {1900, 1050}, {3500, 3650}, {600, 4200}})
        .age(1000);
}

ShipRow gridCapitalShips() {
    return ships(ShipType::AlienCapitalShip2,
                 {{4000, 150}, {1500, 1400}, {3000, 3900}, {100, 4400}})
        .age(1000);
}

// Four passes, keys 1 to 4, of the four-ace group give sixteen aces in all.
ChapterPlan chapter9() {
    return ChapterPlan(9, "nebula_green4.png", ObjectiveKind::TouchCometAfterEnemies)
        .playAreaSide(7500)
        .add(waves(1, 4, aceQuartet()))
        .add(CometRow{{5000, 500}});
}

ChapterPlan chapter10() {
    // A single point, so each row brings one ship: four a pass for three passes keyed 1 to 3. The
    // ace passes go on at keys 4 and 5. The centre satellite moves to 2800,2500.
    const PlanPoint corner = {4990, 4990};
    return ChapterPlan(10, "nebula_green2.png", ObjectiveKind::CaptureSatellites)
        .add(CometRow{{2400, 2500}})
        .add(waves(1, 3, ships(ShipType::AlienScoutShip, {corner}),
                   ships(ShipType::AlienFighterShip, {corner}),
                   ships(ShipType::AlienBomberShip, {corner}),
                   ships(ShipType::AlienFighterShip, {corner})))
        .add(waves(4, 2, aceQuartet()))
        .add(ships(ShipType::AlienSatellite2, gridWalk(kCoarseGrid, centreMovedRight)));
}

ChapterPlan chapter11() {
    // The light has litFromLowerLeft's x and y but a z of 25000. The wave's centipede gets no
    // follower segments.
    return ChapterPlan(11, "nebula_green10.png", ObjectiveKind::BoardFreighter)
        .lightAt(-100000, -25000, 25000)
        .add(planet({4500, 500}, 600, 20, 1, "rockplanet_cartoony.png"))
        .add(ships(ShipType::AlienMotherShip, {{3600, 3200}, {2200, 4400}}))
        .add(ships(ShipType::AlienScoutShip, {{2000, 4200}, {3400, 3000}}).age(800))
        .add(ships(ShipType::AlienBomberShip, {{3200, 150}, {3200, 450}}).age(800))
        .add(ships(ShipType::AlienFighterShip, {{3400, 2800}, {2200, 4200}}).age(800))
        .add(ships(ShipType::AlienAce3, {{200, 2300}}))
        .add(ships(ShipType::AlienFreighter, {{3000, 300}}))
        .add(wave(1, ships(ShipType::AlienCentipede, {{3090, 4900}})));
}

ChapterPlan chapter12() {
    // In this 10000 area the player starts at 5000,5000, so the freighter at 5000,5100 is beside
    // him, and the wave's assault ships at 4600,4600 come near the centre, not at a corner.
    return ChapterPlan(12, "nebula_green7.png", ObjectiveKind::ReachPlanet)
        .playAreaSide(10000)
        .add(OrbitingAsteroids{500})
        .add(planet({400, 400}, 400, 20, 1, "earthlikeplanet1_cartoony.png"))
        .add(ships(ShipType::AlienFreighter, {{5000, 5100}}).startSpeed(50))
        .add(ships(ShipType::AlienAssaultShip, {{3500, 5000}}).age(1000).hullPoints(40))
        .add(ships(ShipType::AlienAce2, {{4000, 5400}, {4000, 4600}}).age(1000))
        .add(ships(ShipType::AlienAssaultShip, {{800, 800}, {0, 0}}).age(1000).guarding(2000))
        .add(ships(ShipType::AlienAce3, {{5450, 5300}, {5550, 4700}}).age(1000))
        .add(ships(ShipType::AlienAce1, {{5900, 5500}, {5900, 4500}}).age(1000).onlyOn(kOnHard))
        .add(wave(
            1, ships(ShipType::AlienAssaultShip, times(2, {4600, 4600})).hullPoints(40).age(1000)));
}

ChapterPlan chapter13() {
    // No backdrop and no light; the tiled ground is the surface. The centre base moves to
    // 2000,2500, and nine passes each bring six ships from the upper right.
    return ChapterPlan(13, "", ObjectiveKind::DestroyBasesCollectItem)
        .lastBaseLeavesTheItem()
        .over(chapter13Ground())
        .add(ships(ShipType::AlienBase, gridWalk(kCoarseGrid, centreMovedLeft)))
        .add(DriftingClouds{30})
        .add(waves(1, 9, ships(ShipType::AlienScoutShip, times(2, {4600, 4600})),
                   ships(ShipType::AlienBomberShip, times(2, {4300, 4600})),
                   ships(ShipType::AlienFighterShip, {{4300, 4600}}),
                   ships(ShipType::AlienFighterShip, {{4600, 4300}})));
}

ChapterPlan chapter14() {
    // Both powerups lie 200 below the player's start at 5000,5000, one 200 to the right and one
    // 200 to the left; the ship at 9900,9900 sits just inside the far corner.
    return ChapterPlan(14, "nebula_green7.png", ObjectiveKind::DestroyEnemies)
        .playAreaSide(10000)
        .add(OrbitingAsteroids{500})
        .add(planet({5000, 5500}, 400, 20, 1, "earthlikeplanet1_cartoony.png"))
        .add(PowerupRow{PowerupKind::PlasmaCannon, {5200, 4800}})
        .add(PowerupRow{PowerupKind::Shield, {4800, 4800}})
        .add(ships(ShipType::AlienAssaultShip, {{4000, 4500}, {6100, 4500}})
                 .age(1000)
                 .hullPoints(20))
        .add(ships(ShipType::AlienAssaultShip, {{9900, 9900}}).age(1000).hullPoints(40))
        .add(waves(
            1, 3,
            ships(ShipType::AlienAssaultShip, times(3, {4600, 4600})).hullPoints(40).age(1000)));
}

ChapterPlan chapter15() {
    // The grid's mother and capital ships are built before the satellites, so they come first in
    // the lists.
    return ChapterPlan(15, "nebula_green5.png", ObjectiveKind::CaptureSatellites)
        .add(gridMotherShips())
        .add(gridCapitalShips())
        .add(ships(ShipType::AlienSatellite2, gridWalk(kCoarseGrid, centreMovedRight)));
}

ChapterPlan chapter16() {
    // The station in the upper left and the wormhole in the lower right sit at opposite corners;
    // the wormhole brings no command ships.
    return ChapterPlan(16, "nebula_green5.png", ObjectiveKind::DestroyStationThenEnterWormhole)
        .lightAt(-100000, -25000, 25000)
        .add(planet({10, 4900}, 400, 20, 1, "rockplanet_cartoony.png"))
        .add(gridMotherShips())
        .add(gridCapitalShips())
        .add(ships(ShipType::AlienSpaceStation, {{400, 4500}}))
        .add(WormholeRow{{4600, 300}, false});
}

}  // namespace

// The page order matches chapter numbers 9 to 16.
std::vector<ChapterPlan> page2Chapters() {
    return {chapter9(),  chapter10(), chapter11(), chapter12(),
            chapter13(), chapter14(), chapter15(), chapter16()};
}
