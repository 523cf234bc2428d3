// The last page of the campaign: the fleets of earth and jovian carriers
// against mines, stations, construction bays and capital ships, the last
// ground chapter with its towers and plant, and the final battle.

#include "Game/Chapters/ChapterPages.h"
#include "Game/Chapters/GridWalk.h"
#include "Game/Chapters/GroundPlans.h"

namespace {

// The only planet image kept as a constant in this file; chapters 45 and 46 use it, while
// chapter48 names its earth and moon images inline.
const char* const kRockPlanet = "rockplanet_cartoony.png";

// The asteroid bases of the corner squares and the right edge.
AsteroidBaseRow asteroidBases() {
    // The same five points as chapter28's row: corners at x 1000 or 3500 and y 1250 or 3750, plus
    // 4750,2500. It is built by brace-initialising an AsteroidBaseRow, and only chapter41 adds it.
    return {{{1000, 1250}, {3500, 1250}, {1000, 3750}, {3500, 3750}, {4750, 2500}}};
}

ShipRow fightingCommandShips(std::vector<PlanPoint> points) {
    // Moves the points on into ships(), and every row it makes is set both attacking() and
    // launching(). It is used by chapters 42, 44, 46, 47 and 48 and by fleetInTheLane(); chapter47
    // also chains heading(180).
    return ships(ShipType::EarthCommandShip, std::move(points)).attacking().launching();
}

// Two command ships and two earth ships at the centre of a cross of asteroids.
std::vector<PlanStep> fleetInTheLane() {
    // Three steps in one vector for addAll(): the asteroid field, command ships at x 2200 with y
    // 2650 and 2350, and earth ships 200 further in x. Chapters 43 and 44 use it, while chapter42
    // writes a close variant out by hand with a single command ship at 2200,2500.
    return {AsteroidField{80}, fightingCommandShips({{2200, 2650}, {2200, 2350}}),
            ships(ShipType::EarthShip, {{2400, 2350}, {2400, 2650}})};
}

ShipRow jovianBaseShips(std::vector<PlanPoint> points, ShipIcon icon) {
    // The caller chooses the icon: chapter44 shows these ships as Jovian, and chapters 45 and 46
    // show them as Ally. attacking() and launching() are chained on only where a chapter asks for
    // them.
    return ships(ShipType::JovianBaseShip, std::move(points)).shownAs(icon);
}

// The mother ships on the left, two of them facing left.
std::vector<PlanStep> leftMotherShips(PlanPoint upper) {
    // Only the first point varies: chapters 42 and 43 pass 3500,3550, while chapters 46 and 47
    // pass 1000,3550. That point and 400,950 share heading 180; the pair at x 100 gets no
    // heading() call.
    return {ships(ShipType::AlienMotherShip, {upper, {400, 950}}).age(1000).heading(180),
            ships(ShipType::AlienMotherShip, {{100, 3100}, {100, 1900}}).age(1000)};
}

// The last wave of the last chapters: mother ships, two millipedes and a spider.
WaveRun millipedeWave() {
    // A single wave(1, ...) containing two mother ships from times(2, {500, 500}) without age(),
    // two millipedes at 3090,4900, and one aged spider at 4000,4000. Chapters 47 and 48 add it,
    // and chapter48 follows it with a wave(2, ...).
    return wave(1, ships(ShipType::AlienMotherShip, times(2, {500, 500})),
                ships(ShipType::AlienMillipede, times(2, {3090, 4900})),
                ships(ShipType::Spider, {{4000, 4000}}).age(1000));
}

// The only chapter calling aliensTargetOnlyThePlayer(). Its eleven command ships get neither
// attacking() nor launching(), unlike the fightingCommandShips() rows elsewhere on this page.
ChapterPlan chapter41() {
    return litFromFarCorner(41, "nebula_red10.png", ObjectiveKind::DestroyEnemies)
        .aliensTargetOnlyThePlayer()
        .add(AsteroidField{80})
        .add(asteroidBases())
        .add(ships(ShipType::EarthCommandShip, {{2000, 2650},
                                                {2000, 2350},
                                                {2250, 2500},
                                                {2200, 2800},
                                                {2200, 2200},
                                                {2500, 2700},
                                                {2500, 2300},
                                                {2750, 2500},
                                                {2850, 2750},
                                                {2850, 2250},
                                                {3000, 2500}}))
        .add(ships(ShipType::AlienMine, gridWalk(kFineGrid, skipCentre)))
        .add(waves(1, 6, assaultPair(), aceTrio(), aceTrio()));
}

// Four stations mark the corners at 1000 and 4000. The wave mixes a capital ship and an assault
// ship at 4000,4000 with an assault ship at 500,500 that has no age() call, plus aceTrio().
ChapterPlan chapter42() {
    return litFromFarCorner(42, "nebula_red5.png", ObjectiveKind::DestroyEnemies)
        .add(AsteroidField{80})
        .add(fightingCommandShips({{2200, 2500}}))
        .add(ships(ShipType::EarthShip, {{2400, 2350}, {2400, 2650}}))
        .add(ships(ShipType::AlienSatellite1, gridWalk(kFineGrid, skipCentre)))
        .add(ships(ShipType::AlienSpaceStation,
                   {{1000, 4000}, {4000, 4000}, {1000, 1000}, {4000, 1000}}))
        .addAll(leftMotherShips({3500, 3550}))
        .add(ships(ShipType::AlienCapitalShip1, {{600, 2800}}).age(1000))
        .add(wave(1, ships(ShipType::AlienCapitalShip1, {{4000, 4000}}).age(1000),
                  ships(ShipType::AlienAssaultShip, {{4000, 4000}}).age(1000),
                  ships(ShipType::AlienAssaultShip, {{500, 500}}), aceTrio()));
}

// Corner stations use stationVariant(1) at 1000,4000 and 4000,1000. The construction bays at x
// 4600 and beyond, and the one at 1700,700, are turned to 180; the bays at 400,4500, 200,4100,
// 3300,3800 and 3300,1200 get no heading() call.
ChapterPlan chapter43() {
    return litFromFarCorner(43, "nebula_red7.png", ObjectiveKind::DestroyEnemies)
        .addAll(fleetInTheLane())
        .add(ships(ShipType::AlienSpaceStation, {{1000, 4000}}).stationVariant(1))
        .add(ships(ShipType::AlienSpaceStation, {{4000, 4000}, {1000, 1000}}))
        .add(ships(ShipType::AlienSpaceStation, {{4000, 1000}}).stationVariant(1))
        .add(ships(ShipType::AlienConstructionBay1, {{400, 4500}, {200, 4100}}))
        .add(ships(ShipType::AlienConstructionBay1, {{4600, 4500}, {4800, 4100}}).heading(180))
        .add(ships(ShipType::AlienConstructionBay2, {{3300, 3800}}))
        .add(ships(ShipType::AlienConstructionBay2, {{1700, 700}}).heading(180))
        .add(ships(ShipType::AlienConstructionBay2, {{3300, 1200}}))
        .add(ships(ShipType::AlienConstructionBay1, {{4800, 1400}, {4800, 600}}).heading(180))
        .addAll(leftMotherShips({3500, 3550}))
        .add(ships(ShipType::AlienCapitalShip1, {{3600, 3600}}).age(1000))
        .add(ships(ShipType::AlienCapitalShip3, {{3600, 1400}}).age(1000))
        .add(wave(1, ships(ShipType::AlienMotherShip, times(2, {500, 500})),
                  ships(ShipType::AlienCapitalShip3, {{4000, 4000}}).age(1000),
                  ships(ShipType::Spider, times(2, {4000, 4000})).age(1000), aceTrio()));
}

// Three jovian base ships near 4000,4000 attack, launch and face 180, beside two capital ships
// given headings 70 and 300. waves(1, 2, ...) mixes enemies with a base ship row at 4600,3800 and
// a fightingCommandShips() row at 2200,2350. Both repeat starting points: one of the base ships
// and one of the lane command ships.
ChapterPlan chapter44() {
    return litFromFarCorner(44, "nebula_red10.png", ObjectiveKind::DestroyEnemies)
        .addAll(fleetInTheLane())
        .add(jovianBaseShips({{4000, 4200}, {4600, 3800}, {3500, 4000}}, ShipIcon::Jovian)
                 .attacking()
                 .launching()
                 .heading(180))
        .add(ships(ShipType::AlienMotherShip, {{4900, 4900}}).age(1000).heading(180))
        .add(ships(ShipType::AlienMotherShip, {{100, 3400}}).age(1000))
        .add(ships(ShipType::AlienCapitalShip1, {{4100, 3900}}).age(1000).heading(70))
        .add(ships(ShipType::AlienCapitalShip1, {{3800, 4000}}).age(1000).heading(300))
        .add(waves(1, 2, ships(ShipType::AlienMotherShip, times(2, {500, 500})),
                   ships(ShipType::AlienCapitalShip3, times(2, {4000, 4000})).age(1000),
                   ships(ShipType::AlienAssaultShip, times(2, {4000, 4000})).age(1000), aceTrio(),
                   jovianBaseShips({{4600, 3800}}, ShipIcon::Jovian).attacking().launching(),
                   fightingCommandShips({{2200, 2350}})));
}

// The eleven points of chapter41's command ship row reappear here, split between earth command
// ships and jovian base ships shown as Ally. Five of them launch and none is set attacking.
ChapterPlan chapter45() {
    return litFromFarCorner(45, "nebula_red5.png", ObjectiveKind::DestroyEnemies)
        .add(planet({2800, 2700}, 200, 20, 1, kRockPlanet))
        .add(AsteroidField{80})
        .add(ships(ShipType::EarthCommandShip, {{2000, 2650}, {2000, 2350}}).launching())
        .add(jovianBaseShips({{2250, 2500}}, ShipIcon::Ally))
        .add(jovianBaseShips({{2200, 2800}}, ShipIcon::Ally).launching())
        .add(jovianBaseShips({{2200, 2200}}, ShipIcon::Ally))
        .add(ships(ShipType::EarthCommandShip, {{2500, 2700}, {2500, 2300}, {2750, 2500}}))
        .add(jovianBaseShips({{2850, 2750}}, ShipIcon::Ally))
        .add(jovianBaseShips({{2850, 2250}}, ShipIcon::Ally).launching())
        .add(ships(ShipType::EarthCommandShip, {{3000, 2500}}).launching())
        .add(ships(ShipType::AlienMine, gridWalk(kFinestGrid, skipCentreSquare)))
        .add(waves(0, 8, ships(ShipType::AlienAssaultShip, times(4, {4000, 4000})).age(1000),
                   aceTrio(), aceTrio(), aceTrio(), aceTrio()));
}

// Ally jovian base ships and fightingCommandShips() rows alternate from x 2250 to 2850, all
// attacking and launching. The left mother ships use 1000,3550 as their first point. One wave adds
// two mother ships, one each of capital ships 1 and 3, and two spiders.
ChapterPlan chapter46() {
    return litFromFarCorner(46, "nebula_red5.png", ObjectiveKind::DestroyEnemies)
        .add(planet({3100, 3100}, 700, 20, 1, kRockPlanet))
        .add(jovianBaseShips({{2250, 2500}}, ShipIcon::Ally).attacking().launching())
        .add(fightingCommandShips({{2200, 2800}, {2200, 2200}}))
        .add(jovianBaseShips({{2500, 2700}, {2500, 2300}}, ShipIcon::Ally).attacking().launching())
        .add(fightingCommandShips({{2850, 2750}, {2850, 2250}}))
        .addAll(leftMotherShips({1000, 3550}))
        .add(ships(ShipType::AlienCapitalShip1, {{3600, 3600}}).age(1000).heading(180))
        .add(ships(ShipType::AlienCapitalShip2, {{100, 2500}}).age(1000).heading(180))
        .add(ships(ShipType::AlienCapitalShip2, {{1000, 3900}, {500, 1400}}).age(1000))
        .add(ships(ShipType::AlienCapitalShip3, {{3600, 1400}}).age(1000).heading(180))
        .add(wave(1, ships(ShipType::AlienMotherShip, times(2, {500, 500})),
                  ships(ShipType::AlienCapitalShip1, {{4000, 4000}}).age(1000),
                  ships(ShipType::AlienCapitalShip3, {{4000, 4000}}).age(1000),
                  ships(ShipType::Spider, times(2, {4000, 4000})).age(1000)));
}

// The last ground chapter, over chapter47Ground() with an empty backdrop name and
// DriftingClouds{20}. Its targets are five com towers and one geothermal plant at 4900,2500, among
// ten bases set to hullPoints(30).
ChapterPlan chapter47() {
    return ChapterPlan(47, "", ObjectiveKind::DestroyComTowersAndPlants)
        .playerHeading(180)
        .over(chapter47Ground())
        .add(DriftingClouds{20})
        .add(ships(ShipType::AlienComTower,
                   {{1100, 1100}, {3900, 1100}, {3900, 3900}, {1100, 3900}, {2500, 4900}}))
        .add(ships(ShipType::AlienGeothermalPlant, {{4900, 2500}}))
        .add(ships(ShipType::AlienBase, {{4750, 2600},
                                         {4750, 2500},
                                         {4750, 2400},
                                         {50, 2600},
                                         {50, 2500},
                                         {50, 2400},
                                         {4850, 2350},
                                         {4950, 2350},
                                         {4850, 2650},
                                         {4950, 2650}})
                 .hullPoints(30))
        .add(fightingCommandShips({{2200, 2800}, {2200, 2200}, {2700, 2700}}).heading(180))
        .addAll(leftMotherShips({1000, 3550}))
        .add(ships(ShipType::Spider, {{4900, 4900}, {700, 2200}}).age(1000))
        .add(millipedeWave());
}

// The final battle builds its ChapterPlan directly, with no lighting helper and no playerHeading
// call. Its moon passes 0 as the fourth planet() value, where every other planet() call in these
// files passes 1. millipedeWave() is wave 1, and wave(2, ...) adds three spiders from times(3,
// ...).
ChapterPlan chapter48() {
    return ChapterPlan(48, "nebula_faint1.png", ObjectiveKind::DestroyEnemies)
        .add(planet({3400, 2250}, 500, 70, 1, "earth_cartoony2.png"))
        .add(planet({4900, 3400}, 200, 350, 0, "moon_cartoony.png"))
        .add(fightingCommandShips({{2300, 2700}, {2300, 2300}, {2700, 2500}}))
        .add(ships(ShipType::EarthShip, {{2550, 2400}, {2550, 2600}}))
        .add(ships(ShipType::AlienMotherShip, {{1000, 3550}, {3500, 4500}, {3500, 500}})
                 .age(1000)
                 .heading(180))
        .add(ships(ShipType::AlienCapitalShip1, {{4300, 2500}}).age(1000).heading(180))
        .add(ships(ShipType::AlienCapitalShip2, {{4600, 2770}}).age(1000).heading(180))
        .add(ships(ShipType::AlienCapitalShip2, {{4600, 2230}}).age(1000))
        .add(millipedeWave())
        .add(wave(2, ships(ShipType::AlienMotherShip, times(2, {500, 500})),
                  ships(ShipType::AlienCapitalShip3, {{4000, 4000}}).age(1000),
                  ships(ShipType::Spider, times(3, {4000, 4000})).age(1000)));
}

}  // namespace

// Chapters 41 to 48 in numbered order, the campaign's closing page.
std::vector<ChapterPlan> page6Chapters() {
    return {chapter41(), chapter42(), chapter43(), chapter44(),
            chapter45(), chapter46(), chapter47(), chapter48()};
}
