/*
 * Builds and steps the earth command ship. Construction takes its top speed from an offset shared
 * by the class. Each update refreshes the damage pictures and the hangar, steers toward the
 * nearest large target when attacking, aims and requests fire, moves and wraps, steps the smoke,
 * and then places the front and rear points. Collision and the hit test both use those two points.
 */
#include "Game/Ships/EarthCommandShip.h"

#include <vector>

#include "Game/PlayAreaCore/PlayAreaView.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/EarthShip.h"
#include "Game/Ships/HitCircle.h"
#include "Game/Ships/HullLimits.h"

namespace {
// The top-speed offset steps on by this much per ship and starts again at
// 0 when it reaches the limit.
const double kSpeedOffsetStep = 2;
const double kSpeedOffsetLimit = 20;
const double kEasySpeedOffsetStep = 1;
const double kEasySpeedOffsetLimit = 10;
}  // namespace

// Shared by all command ships for the program's run.
double EarthCommandShip::speedOffset = 0;

EarthCommandShip::EarthCommandShip(Player* player, PlayAreaView* playArea, double x, double y,
                                   bool attacks, bool launchesEscorts)
    : EscortCarrier(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                    ShipType::EarthCommandShip, attacks, launchesEscorts) {
    takeSpeedFromOffset();
    finishConstruction(x, y, kLength, kWidth);
}

// On normal difficulty the offsets run 0, 2, … 18, giving top speeds from 150 to 168, and wrap to
// 0 after 18. Easy runs 0 to 9 over a base of 75. A change of difficulty keeps the current offset,
// so the next ship may start past the new limit, and the offset resets after it.
void EarthCommandShip::takeSpeedFromOffset() {
    const bool easy = getPlayer()->getDifficulty() == Difficulty::Easy;
    setMaxSpeed((easy ? kEasyMaxSpeed : kMaxSpeed) + speedOffset);
    speedOffset += easy ? kEasySpeedOffsetStep : kSpeedOffsetStep;
    if (speedOffset >= (easy ? kEasySpeedOffsetLimit : kSpeedOffsetLimit)) {
        speedOffset = 0;
    }
}

void EarthCommandShip::loadImages() {
    addFrames(
        damagePictureNames("earthcommandship.png", "earthcommandship_damaged", kDamagePictures),
        static_cast<int>(kLength), static_cast<int>(kWidth));
}

void EarthCommandShip::update(int ms, double seconds) {
    // Frame 1 below 100, one more every 5 down to 19 below 10.
    static const std::vector<int> kDamageHullLimits = steppedHullLimits(100, 5, 10);
    updateDamageAndHangar(ms, kDamageHullLimits);
    if (isAttacking()) {
        hunt(seconds);
    }
    // Aiming and fire requests run whether or not it attacks.
    aimAt(sightHostile(), ms);
    moveAlongHeading(seconds);
    const ShpCoord centre = wrapIntoPlayArea();
    updateSmoke(seconds);
    frontPoint = pointAlongHeading(centre, kFrontDistance, 0);
    rearPoint = pointAlongHeading(centre, -kRearDistance, 0);
    // Stored so that isHitBy tests against the points from the last update.
    setCollisionPoints({frontPoint, rearPoint});
}

void EarthCommandShip::hunt(double seconds) {
    double distance = 0;
    const Sprite* target = getPlayArea()->findNearestLargeTarget(this, distance);
    const Sighting large = sight(target, distance);
    pursue(large, kKeepAwayDistance, seconds);
}

bool EarthCommandShip::isHitBy(const Projectile* projectile) const {
    // The cheap box test comes first; the circles are checked only for shots already inside it.
    return Ship::isHitBy(projectile) &&
           liesInAnyCircle(
               getWrap(), projectile->getGraphicCoord(),
               {{rearPoint, kRearRadius * kRearRadius}, {frontPoint, kFrontRadius * kFrontRadius}});
}

Ship* EarthCommandShip::makeEscort() {
    return new EarthShip(getPlayer(), getPlayArea(), getX(), getY());
}
