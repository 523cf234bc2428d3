// The third page of the campaign: the jovian base ship in defence, at war
// and on rescue missions, the second ground chapter and the first spider.

#include "Game/Chapters/ChapterPages.h"
#include "Game/Chapters/GridWalk.h"
#include "Game/Chapters/GroundPlans.h"

namespace {

// Backdrop for every chapter on this page except chapter22, which passes an empty name and adds
// chapter22Ground() through over() instead.
const char* const kBackdrop = "nebula_darkblue1.png";
const char* const kRockPlanet = "rockplanet_cartoony.png";
const char* const kEarthlikePlanet = "earthlikeplanet1_cartoony.png";

// Most of this page is lit from the lower left, the player facing left.
ChapterPlan lowLitFacingLeft(int chapter, ObjectiveKind objective) {
    // Common start for chapters 18 to 21, 23 and 24. Heading 180 gives the left-facing player
    // named above. The three light values, -100000, -25000 and 25000, lie far outside the ship
    // positions on this page, which stay between 10 and 4990.
    return ChapterPlan(chapter, kBackdrop, objective)
        .playerHeading(180)
        .lightAt(-100000, -25000, 25000);
}

// The jovian base ship beside the start.
ShipRow jovianBaseShip() {
    // Returned by value, so each call gives a separate row. Chapters 18 and 19 use it unchanged,
    // while chapters 21 and 23 chain attacking() and launching() onto their own copy.
    return ships(ShipType::JovianBaseShip, {{2750, 2500}}).heading(180).shownAs(ShipIcon::Jovian);
}

// Two jovian ships at x 2600, which is 150 less than the base ship's 2750, and at y 2500 plus or
// minus 100. Chapters 21, 22 and 23 add them.
ShipRow jovianEscorts() {
    return ships(ShipType::JovianShip, {{2600, 2600}, {2600, 2400}}).heading(180);
}

// Unlike its neighbours, chapter17 builds its ChapterPlan directly, so it gets the left heading
// but no lightAt call. Its jovian base ship at 1100,500 is the only one on this page given
// topSpeed().
ChapterPlan chapter17() {
    return ChapterPlan(17, kBackdrop, ObjectiveKind::DefendCommandShip)
        .playerHeading(180)
        .add(ships(ShipType::AlienMotherShip, {{500, 4990}, {500, 1000}}).age(1000))
        .add(ships(ShipType::AlienCapitalShip2, {{600, 500}}).age(1000))
        .add(ships(ShipType::AlienFighterShip, {{500, 4900}, {500, 1100}, {100, 500}}).age(800))
        .add(ships(ShipType::JovianBaseShip, {{1100, 500}})
                 .attacking()
                 .age(1000)
                 .topSpeed()
                 .shownAs(ShipIcon::Jovian));
}

// Two enemy lines face heading 180 like the player: three mother ships 1000 apart along y 4300,
// and six freighters 500 apart along y 4600.
ChapterPlan chapter18() {
    return lowLitFacingLeft(18, ObjectiveKind::DestroyEnemies)
        .add(planet({4000, 3900}, 600, 20, 1, kRockPlanet))
        .add(ships(ShipType::AlienMotherShip, {{300, 4300}, {1300, 4300}, {2300, 4300}})
                 .age(1000)
                 .heading(180))
        .add(ships(
                 ShipType::AlienFreighter,
                 {{100, 4600}, {600, 4600}, {1100, 4600}, {1600, 4600}, {2100, 4600}, {2600, 4600}})
                 .age(1000)
                 .heading(180))
        .add(jovianBaseShip());
}

// Four mother ships lie along y 10 at x 10, 1260, 2510 and 3710. The gaps are 1250, then 1250,
// then 1200. The guarding assault ship near the station is limited by onlyOn(kOnHard).
ChapterPlan chapter19() {
    return lowLitFacingLeft(19, ObjectiveKind::DestroyEnemies)
        .add(planet({150, 150}, 600, 20, 1, kRockPlanet))
        .add(OrbitingAsteroids{200})
        .add(ships(ShipType::AlienMotherShip, {{10, 10}, {1260, 10}, {2510, 10}, {3710, 10}})
                 .age(1000)
                 .heading(180))
        .add(ships(ShipType::AlienSpaceStation, {{850, 450}}))
        .add(ships(ShipType::AlienAssaultShip, {{400, 400}})
                 .age(1000)
                 .guarding(1000)
                 .onlyOn(kOnHard))
        .add(jovianBaseShip());
}

// Disabled ship positions come from gridWalk over kCoarseGrid with skipCentreLines rather than
// from a point list, with both disabled() flags true. The base ship is written out at y 2510
// instead of using jovianBaseShip(), which places it at 2500. Wave 1 holds three assault ships
// built with times(3, ...) from 4000,4000.
ChapterPlan chapter20() {
    return lowLitFacingLeft(20, ObjectiveKind::RescueThenDestroyEnemies)
        .add(planet({1200, 3800}, 600, 20, 1, kRockPlanet))
        .add(planet({100, 4900}, 200, 20, 1, kEarthlikePlanet))
        .add(ships(ShipType::DisabledShip, gridWalk(kCoarseGrid, skipCentreLines))
                 .disabled(true, true)
                 .shownAs(ShipIcon::Jovian))
        .add(ships(ShipType::JovianBaseShip, {{2750, 2510}}).heading(180).shownAs(ShipIcon::Jovian))
        .add(ships(ShipType::AlienMotherShip, {{10, 1400}}).age(1000))
        .add(ships(ShipType::AlienMotherShip, {{3510, 1150}}).age(1000).heading(180))
        .add(ships(ShipType::AlienMotherShip, {{3000, 4850}, {500, 4400}}).age(1000))
        .add(ships(ShipType::AlienMotherShip, {{1500, 3650}}).age(1000).heading(180))
        .add(wave(1, ships(ShipType::AlienAssaultShip, times(3, {4000, 4000})).age(1000)));
}

// Here the base ship both attacks and launches, backed by jovianEscorts(). Wave 1 adds a single
// centipede at 3090,4900.
ChapterPlan chapter21() {
    return lowLitFacingLeft(21, ObjectiveKind::DestroyEnemies)
        .add(planet({1000, 1000}, 700, 20, 1, kEarthlikePlanet))
        .add(planet({4000, 4000}, 200, 20, 1, kRockPlanet))
        .add(jovianBaseShip().attacking().launching())
        .add(jovianEscorts())
        .add(ships(ShipType::AlienMotherShip, {{10, 700}, {1800, 600}, {400, 1300}, {1600, 100}})
                 .age(1000))
        .add(ships(ShipType::AlienCapitalShip2, {{400, 400}, {900, 1200}}).age(1000))
        .add(wave(1, ships(ShipType::AlienCentipede, {{3090, 4900}})));
}

// A ground chapter: it has an empty backdrop name, ground from chapter22Ground() through over(),
// and DriftingClouds{30}, with no planets and no lightAt call.
ChapterPlan chapter22() {
    return ChapterPlan(22, "", ObjectiveKind::DestroyEnemies)
        .playerHeading(180)
        .over(chapter22Ground())
        .add(jovianEscorts())
        .add(ships(ShipType::AlienMotherShip,
                   {{1000, 1500}, {100, 3000}, {4000, 4900}, {1600, 1300}})
                 .age(1000))
        .add(ships(ShipType::AlienAssaultShip, {{10, 10}, {4000, 4000}}).age(1000))
        .add(wave(1, ships(ShipType::AlienAssaultShip, times(3, {4000, 4000})).age(1000)))
        .add(DriftingClouds{30});
}

// One disabled ship at 4900,4900 with both disabled() flags false and the enemy icon, the reverse
// of chapter20's settings.
ChapterPlan chapter23() {
    return lowLitFacingLeft(23, ObjectiveKind::RescueDisabledShipsAlt)
        .add(planet({3100, 3100}, 700, 20, 1, kEarthlikePlanet))
        .add(planet({200, 200}, 200, 20, 1, kRockPlanet))
        .add(ships(ShipType::DisabledShip, {{4900, 4900}})
                 .disabled(false, false)
                 .shownAs(ShipIcon::Enemy))
        .add(jovianBaseShip().attacking().launching())
        .add(jovianEscorts())
        .add(ships(ShipType::AlienMotherShip, {{500, 50}, {1800, 600}, {400, 1300}, {3000, 4750}})
                 .age(1000))
        .add(ships(ShipType::AlienCapitalShip2, {{4900, 100}, {2400, 4700}}).age(1000))
        .add(ships(ShipType::AlienAssaultShip, {{10, 110}, {110, 10}}).age(1000));
}

// The page's boss chapter: waves(1, 2, ...) takes two aceTrio() rows, a separate wave(3, ...)
// holds the spider at 100,2500, and a concussion powerup lies at 2200,2500.
ChapterPlan chapter24() {
    return lowLitFacingLeft(24, ObjectiveKind::DestroyEnemies)
        .withBossFight()
        .add(planet({3100, 3100}, 700, 20, 1, kEarthlikePlanet))
        .add(planet({200, 200}, 200, 20, 1, kRockPlanet))
        .add(PowerupRow{PowerupKind::Concussion, {2200, 2500}})
        .add(waves(1, 2, aceTrio(), aceTrio()))
        .add(wave(3, ships(ShipType::Spider, {{100, 2500}}).age(1000)));
}

}  // namespace

// Chapters 17 to 24 in numbered order. Each plan carries its own number from its ChapterPlan call,
// so moving an entry changes its place in the list but not the number it carries.
std::vector<ChapterPlan> page3Chapters() {
    return {chapter17(), chapter18(), chapter19(), chapter20(),
            chapter21(), chapter22(), chapter23(), chapter24()};
}
