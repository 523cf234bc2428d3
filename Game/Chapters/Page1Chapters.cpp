// The first page of the campaign: the asteroids of the first chapter, the
// defence of the earth station, the first mother ships, the rescue among
// orbiting rocks, satellites, the first aces and the first centipede.

#include "Game/Chapters/ChapterPages.h"

namespace {

// The one backdrop every chapter on this page uses.
const char* const kBackdrop = "nebula_faint1.png";

ChapterPlan chapter1() {
    // Five waves, keys 1 to 5, each bring one scout at 2990,2990, just inside the upper right
    // corner of this chapter's 3000 unit square.
    return ChapterPlan(1, kBackdrop, ObjectiveKind::DestroyAsteroids)
        .playAreaSide(3000)
        .rocksShownAsEnemies()
        .dropsOnlyTheFirstFireUpgrade()
        .waveInterval(40000)
        .add(planet({1000, 1250}, 500, 70, 1, "earth_cartoony2.png"))
        .add(planet({2500, 2400}, 200, 350, 0, "moon_cartoony.png"))
        .add(AsteroidRow{{1000, 1000}, 2})
        .add(AsteroidRow{{2000, 2500}, 1})
        .add(AsteroidRow{{1100, 500}, 1})
        .add(waves(1, 5, ships(ShipType::AlienScoutShip, {{2990, 2990}})));
}

ChapterPlan chapter2() {
    // The same point twice, so each row of the waves brings two ships just inside the upper right
    // corner of the standard 5000 area.
    const std::vector<PlanPoint> corner = times(2, {4990, 4990});
    // passesByDifficulty replaces the eight passes set by the waves call: 4 on easy, 8 on normal
    // and 10 on hard, keyed from 1, each pass bringing six ships. The station and its escorts come
    // after the waves in the lists.
    return ChapterPlan(2, kBackdrop, ObjectiveKind::DestroyEnemies)
        .add(planet({2000, 2250}, 500, 350, 0, "moon_cartoony2.png"))
        .add(planet({1500, 3400}, 200, 70, 1, "earth_cartoony.png"))
        .add(waves(1, 8, ships(ShipType::AlienScoutShip, corner),
                   ships(ShipType::AlienBomberShip, corner),
                   ships(ShipType::AlienFighterShip, corner))
                 .passesByDifficulty(4, 8, 10))
        .add(ships(ShipType::EarthStation, {{2750, 2650}}))
        .add(ships(ShipType::EarthShip, {{2300, 2300}}))
        .add(ships(ShipType::EarthShip, {{2300, 2700}}));
}

ChapterPlan chapter3() {
    // The second mother ship, in the lower left corner, is built only on normal and hard, because
    // onlyOn replaces the every-difficulty default. The six small ships start aged 800 ms.
    return ChapterPlan(3, kBackdrop, ObjectiveKind::DestroyEnemies)
        .add(planet({4500, 1900}, 500, 350, 1, "mars_cartoony2.png"))
        .add(ships(ShipType::AlienMotherShip, {{4000, 1800}}))
        .add(ships(ShipType::AlienMotherShip, {{100, 100}}).onlyOn(kOnNormal | kOnHard))
        .add(ships(ShipType::AlienScoutShip, {{4000, 3500}, {4000, 3000}}).age(800))
        .add(ships(ShipType::AlienBomberShip, {{3500, 3000}, {3500, 2800}}).age(800))
        .add(ships(ShipType::AlienFighterShip, {{4200, 2800}, {4200, 2500}}).age(800))
        .add(ships(ShipType::EarthShip, {{2300, 2300}, {2300, 2700}}));
}

ChapterPlan chapter4() {
    // There are four ships to rescue, so the nearly-won point comes once three are rescued. The
    // centre of this 7500 area is 3750,3750, so the command ship waits 250 left of the player.
    return ChapterPlan(4, kBackdrop, ObjectiveKind::RescueDisabledShips)
        .playAreaSide(7500)
        .nearlyWonAtTheLastRescue()
        .add(OrbitingAsteroids{200})
        .add(ships(ShipType::DisabledShip, {{500, 500}, {7000, 1800}, {6700, 6700}, {1200, 6000}})
                 .disabled(true, false)
                 .shownAs(ShipIcon::Ally))
        .add(ships(ShipType::EarthCommandShip, {{3500, 3750}}));
}

ChapterPlan chapter5() {
    // Four single waves, keys 1 to 4, each bring an ace from 2500,100 at the bottom middle; the
    // first three also bring two ships at the upper right corner.
    const std::vector<PlanPoint> corner = times(2, {4990, 4990});
    return ChapterPlan(5, kBackdrop, ObjectiveKind::DestroyEnemies)
        .lightAt(-100000, 25000, 100000)
        .add(planet({4500, 4200}, 800, 20, 1, "jupiter_cartoony2.png"))
        .add(ships(
            ShipType::AlienSatellite1,
            {{1500, 750}, {3500, 750}, {420, 4550}, {3800, 3650}, {4900, 2500}, {2500, 4900}}))
        .add(wave(1, ships(ShipType::AlienScoutShip, corner),
                  ships(ShipType::AlienAce1, {{2500, 100}})))
        .add(wave(2, ships(ShipType::AlienBomberShip, corner),
                  ships(ShipType::AlienAce2, {{2500, 100}})))
        .add(wave(3, ships(ShipType::AlienFighterShip, corner),
                  ships(ShipType::AlienAce3, {{2500, 100}})))
        .add(wave(4, ships(ShipType::AlienAssaultShip, {{4500, 2500}})));
}

ChapterPlan chapter6() {
    // The ring gets the same -40 degree tilt as the planet. The command ship at 2200,2500 and the
    // easy-only shield at 2800,2500 sit 300 to either side of the player's start.
    return ChapterPlan(6, kBackdrop, ObjectiveKind::DestroyEnemies)
        .lightAt(25000, -25000, 50000)
        .add(PlanetRow{{4900, 2000},
                       400,
                       -40,
                       {0, 0, 0},
                       0,
                       1,
                       "saturn_cartoony2.png",
                       PlanetRing{"saturn_rings.png", 1250, 500, -40}})
        .add(ships(ShipType::AlienMotherShip, {{3600, 1800}, {2200, 4500}, {4400, 4900}}))
        .add(ships(ShipType::AlienMotherShip, {{1000, 100}}).onlyOn(kOnNormal | kOnHard))
        .add(ships(ShipType::AlienAce1, {{500, 500}}))
        .add(ships(ShipType::AlienAce2, {{500, 4500}}))
        .add(ships(ShipType::AlienAce3, {{4500, 4500}, {4500, 500}}))
        .add(ships(ShipType::AlienAssaultShip, {{4500, 2500}}))
        .add(ships(ShipType::EarthShip, {{2300, 2300}, {2300, 2700}}))
        .add(ships(ShipType::EarthCommandShip, {{2200, 2500}}).attacking().launching())
        .add(PowerupRow{PowerupKind::Shield, {2800, 2500}, kOnEasy});
}

ChapterPlan chapter7() {
    // The centipede's head is given 20 follower segments once it is placed in play; the three
    // small ships start aged 800 ms, all heading 200 degrees.
    return ChapterPlan(7, kBackdrop, ObjectiveKind::DestroyEnemies)
        .withBossFight()
        .lightAt(100000, -25000, 50000)
        .add(planet({3200, 3250}, 500, 70, 1, "neptune_cartoony.png"))
        .add(ships(ShipType::AlienScoutShip, {{2700, 3000}}).age(800).heading(200))
        .add(ships(ShipType::AlienBomberShip, {{3500, 2800}}).age(800).heading(200))
        .add(ships(ShipType::AlienFighterShip, {{3200, 3200}}).age(800).heading(200))
        .add(ships(ShipType::AlienCentipede, {{3990, 4000}}).withSegments(20));
}

ChapterPlan chapter8() {
    // The one ship to rescue is neither earth-side nor jovian and is shown with the enemy icon.
    // Two wave passes, keys 1 and 2, each bring three aces and an assault ship.
    return ChapterPlan(8, kBackdrop, ObjectiveKind::RescueDisabledShipsAlt)
        .add(planet({4500, 4500}, 200, 350, 0, "pluto.png"))
        .add(ships(ShipType::DisabledShip, {{4700, 4700}})
                 .disabled(false, false)
                 .shownAs(ShipIcon::Enemy))
        .add(ships(ShipType::EarthCommandShip, {{2300, 2500}}).launching())
        .add(ships(ShipType::AlienMotherShip, {{3600, 1200}, {3200, 800}, {3600, 400}}))
        .add(ships(ShipType::AlienAce1, {{3800, 3800}}))
        .add(ships(ShipType::AlienAce2, {{3500, 3800}}))
        .add(ships(ShipType::AlienAce3, {{3800, 3500}}))
        .add(ships(ShipType::AlienAssaultShip, {{4600, 4600}}))
        .add(waves(1, 2, ships(ShipType::AlienAce1, {{4600, 4600}}),
                   ships(ShipType::AlienAce2, {{4300, 4600}}),
                   ships(ShipType::AlienAce3, {{4600, 4300}}),
                   ships(ShipType::AlienAssaultShip, {{4500, 1000}})));
}

}  // namespace

// This order is the order of the page's plans in the campaign list that findChapterPlan searches.
std::vector<ChapterPlan> page1Chapters() {
    return {chapter1(), chapter2(), chapter3(), chapter4(),
            chapter5(), chapter6(), chapter7(), chapter8()};
}
