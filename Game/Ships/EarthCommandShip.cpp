#include "Game/Ships/EarthCommandShip.h"

#include <vector>

#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Projectile.h"
#include "Game/PlayArea/Sector.h"
#include "Game/Ships/EarthShip.h"
#include "Game/Ships/HitCircle.h"
#include "Game/Ships/HullLimits.h"

namespace {
const int kEasy = 0;
// The top-speed offset steps on by this much per ship and starts again at
// 0 when it reaches the limit.
const double kSpeedOffsetStep = 2;
const double kSpeedOffsetLimit = 20;
const double kEasySpeedOffsetStep = 1;
const double kEasySpeedOffsetLimit = 10;
}  // namespace

double EarthCommandShip::speedOffset = 0;

EarthCommandShip::EarthCommandShip(Player* player, Sector* sector, double x, double y, bool attacks,
                                   bool launchesEscorts)
    : PursuitShip(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kEarthSide, ShipType::EarthCommandShip),
      smoke(player, this),
      hangar(kEscortsPerLaunch),
      launchesEscorts(launchesEscorts),
      attacks(attacks) {
    takeSpeedFromOffset();
    finishConstruction(x, y, kLength, kWidth);
}

void EarthCommandShip::takeSpeedFromOffset() {
    const bool easy = getPlayer()->getDifficulty() == kEasy;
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
    if (showDamageFrameForHull(kDamageHullLimits)) {
        smoke.start();
    }
    hangar.update(ms, launchesEscorts && getSector()->countEscortShips() == 0);
    if (attacks) {
        hunt(seconds);
    }
    const Sighting gunTarget = sightHostile();
    if (gunTarget.found()) {
        gunBearingDeg = gunTarget.bearingDeg;
    }
    moveAlongHeading(seconds);
    requestFire(gunTarget, ms, kFireWindow, Aim::Ignored);
    const ShpCoord centre = wrapIntoPlayArea();
    smoke.update(seconds);
    frontPoint = pointAlongHeading(centre, kFrontDistance, 0);
    rearPoint = pointAlongHeading(centre, -kRearDistance, 0);
    setCollisionPoints({frontPoint, rearPoint});
}

void EarthCommandShip::hunt(double seconds) {
    double distance = 0;
    const Sprite* target = getSector()->findNearestLargeTarget(this, distance);
    const Sighting large = sight(target, distance);
    pursue(large, kKeepAwayDistance, seconds);
}

void EarthCommandShip::drawExtra() {
    smoke.draw();
}

void EarthCommandShip::fire(std::list<Projectile*>& projectiles) {
    fireVolleyToward(projectiles, kCarrierShot, gunBearingDeg);
}

bool EarthCommandShip::isHitBy(const Projectile* projectile) const {
    return Ship::isHitBy(projectile) &&
           liesInAnyCircle(
               projectile->getGraphicCoord(),
               {{rearPoint, kRearRadius * kRearRadius}, {frontPoint, kFrontRadius * kFrontRadius}});
}

void EarthCommandShip::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getGraphicCoord());
}

Ship* EarthCommandShip::launchEscort() {
    return hangar.releaseEscort(new EarthShip(getPlayer(), getSector(), getX(), getY()), *this);
}
