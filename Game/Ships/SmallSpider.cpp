/*
 * Builds the small spider's fighter design once and starts each small spider already aged, on a
 * random heading, at its start speed.
 */
#include "Game/Ships/SmallSpider.h"

#include <cstdlib>

namespace {
// The lambda runs once during static initialisation, so every small spider shares this design.
const AlienFighter::Design kDesign = [] {
    AlienFighter::Design d{};
    d.constants.points = 200;
    d.constants.hull = 1;
    d.constants.turnRateDegPerS = 100;
    d.constants.maxSpeed = 300;
    d.constants.fireIntervalMs = 500;
    d.constants.length = 20;
    d.constants.width = 20;
    d.easyMaxSpeed = 150;
    d.hardFireIntervalMs = 350;
    d.traits.prefersLargeShips = PursuitShip::kNearestFirst;
    d.traits.noseDistance = 10;
    d.traits.wingDistance = 10;
    d.guns = AlienFighter::Guns::Nose;
    d.picture = "spidershipsmall.png";
    d.damagedPicture = nullptr;
    return d;
}();
const int kWholeTurnDeg = 360;
}  // namespace

SmallSpider::SmallSpider(Player* player, PlayAreaView* playArea, double x, double y)
    : AlienFighter(player, playArea, x, y, ShipType::SmallSpider, kDesign) {
    setAge(kStartAgeMs);
    // Whole degrees 0 to 359 from the C random generator.
    setHeading(std::rand() % kWholeTurnDeg);
    setSpeed(kStartSpeed);
}
