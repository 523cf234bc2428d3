/*
 * A slow, unarmed alien freighter. It starts aged 1000 ms at cruising speed, accelerates unless
 * stunned, wraps into the play area and trails smoke once damaged. Two points on its axis are both
 * its collision points and the centres of its hit circles. The player's ship counts as touching it
 * when any of the player's collision points falls inside a 60 by 40 box around its centre.
 */
#include "Game/Ships/AlienFreighter.h"

#include <algorithm>
#include <cmath>

#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/HitCircle.h"
#include "Game/Ships/HullLimits.h"

namespace {
const int kStartAgeMs = 1000;
const double kCruiseSpeed = 100;
const int kDamagePictures = 10;
const double kRearAhead = -15;
const double kFrontAhead = 5;
const double kHitSquaredRadius = 40 * 40;
// The docking box around the centre.
const double kDockReachX = 30;
const double kDockReachY = 20;
}  // namespace

AlienFreighter::AlienFreighter(Player* player, PlayAreaView* playArea, double x, double y)
    : Ship(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
           kAlienSide, ShipType::AlienFreighter),
      smoke(player, this) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    finishConstruction(x, y, kLength, kWidth);
    setAge(kStartAgeMs);
    setSpeed(kCruiseSpeed);
    // Placed now so hits and collisions work before the first update.
    placePoints(getGraphicCoord());
}

void AlienFreighter::loadImages() {
    addFrames(damagePictureNames("freighter.png", "freighter_damaged", kDamagePictures),
              static_cast<int>(kLength), static_cast<int>(kWidth));
}

void AlienFreighter::update(int, double seconds) {
    // Picture 1 below 40, one more every 4 down to 10 below 4.
    static const std::vector<int> kDamageHullLimits = steppedHullLimits(40, 4, 4);
    if (showDamageFrameForHull(kDamageHullLimits)) {
        smoke.start();
    }
    if (!updateStun(seconds)) {
        accelerate(seconds);
    }
    moveAlongHeading(seconds);
    // The points follow the centre after wrapping, so they never lag the ship across the seam.
    const ShpCoord centre = wrapIntoPlayArea();
    smoke.update(seconds);
    placePoints(centre);
}

void AlienFreighter::placePoints(const ShpCoord& centre) {
    rearPoint = pointAlongHeading(centre, kRearAhead, 0);
    frontPoint = pointAlongHeading(centre, kFrontAhead, 0);
    setCollisionPoints({rearPoint, frontPoint});
}

bool AlienFreighter::collidesWithPlayer(const Player* target) const {
    // A destroyed player never touches it.
    if (target->isDestroyed()) {
        return false;
    }
    const std::vector<ShpCoord>& points = target->getCollisionPoints();
    return std::any_of(points.begin(), points.end(), [this](const ShpCoord& point) {
        ShpCoord image;
        // Each player point is mapped through the world wrap against this centre before the box
        // test. A point 25 along x and 15 along y away is inside; one exactly 30 along x is not,
        // because the test is strict.
        getWrap().offset(getGraphicCoord(), point, image);
        return std::fabs(image.getX() - getX()) < kDockReachX &&
               std::fabs(image.getY() - getY()) < kDockReachY;
    });
}

bool AlienFreighter::isHitBy(const Projectile* projectile) const {
    return Ship::isHitBy(projectile) &&
           liesInAnyCircle(getWrap(), projectile->getGraphicCoord(),
                           {{frontPoint, kHitSquaredRadius}, {rearPoint, kHitSquaredRadius}});
}

void AlienFreighter::drawExtra() {
    smoke.draw();
}

// Reports no guns, so the list is left unchanged.
void AlienFreighter::getGunPositions(std::list<ShpCoord>&) const {}
