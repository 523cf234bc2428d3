/*
 * Builds and flies the heavy alien assault ship. The constructor fixes its stats and size. Each
 * update ages the ship, picks the damage picture for its hull, runs the collision cooldown and,
 * unless stunned, pursues what it sights; it then moves, asks to fire and re-places its nose and
 * four gun points. Guarding filters the sighting, and the first target within range ends it.
 * getGunPositions reports the points stored by placePoints, so they are always those of the last
 * update.
 */
#include "Game/Ships/AlienAssaultShip.h"

#include <vector>

namespace {
// The hull values below which the next damage picture shows: frame 1 at 19,
// frame 10 at 3 and below.
const std::vector<int> kDamageHullLimits = {20, 19, 18, 16, 14, 12, 10, 8, 6, 4};
}  // namespace

AlienAssaultShip::AlienAssaultShip(Player* player, PlayAreaView* playArea, double x, double y)
    : PursuitShip(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kAlienSide, ShipType::AlienAssaultShip) {
    // The easy top speed is half the normal one: 125 against 250.
    applyEasyMaxSpeed(kEasyMaxSpeed);
    finishConstruction(x, y, kLength, kWidth);
}

void AlienAssaultShip::guardPosition(double range) {
    guarding = true;
    guardRange = range;
}

void AlienAssaultShip::update(int ms, double seconds) {
    addAge(ms);
    showDamageFrameForHull(kDamageHullLimits);
    reduceCollisionCooldown(-ms);
    // The sighting stays default-built while stunned, so a stunned ship still moves along its
    // heading and calls requestFire with an empty sighting.
    Sighting sighting;
    if (!updateStun(seconds)) {
        sighting = sightUnlessGuarding();
        pursue(sighting, fighterCloseRange(sighting), seconds);
    }
    moveAlongHeading(seconds);
    requestFire(sighting, ms, kFireWindow, Aim::Required);
    placePoints(wrapIntoPlayArea());
}

PursuitShip::Sighting AlienAssaultShip::sightUnlessGuarding() {
    const Sighting sighting = sightHostileOrPlayer();
    // With a range of 300, a target at 300 is dropped, but one at 299 clears guarding; nothing
    // here sets it again, so the ship hunts from then on.
    if (guarding && sighting.distance >= guardRange) {
        return Sighting();
    }
    guarding = false;
    return sighting;
}

void AlienAssaultShip::placePoints(const ShpCoord& centre) {
    // The guns sit square to the heading, 50 and 20 to each side of the centre. The nose and the
    // tail are 60 ahead and 60 behind.
    nosePoint = pointAlongHeading(centre, kNoseDistance, 0);
    outerLeftGun = pointAlongHeading(centre, 0, kOuterGunDistance);
    outerRightGun = pointAlongHeading(centre, 0, -kOuterGunDistance);
    innerLeftGun = pointAlongHeading(centre, 0, kInnerGunDistance);
    innerRightGun = pointAlongHeading(centre, 0, -kInnerGunDistance);
    // Seven collision points: centre, nose, tail and the four guns.
    setCollisionPoints({centre, nosePoint, pointAlongHeading(centre, -kNoseDistance, 0),
                        outerLeftGun, outerRightGun, innerLeftGun, innerRightGun});
}

void AlienAssaultShip::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.insert(positions.end(), {outerLeftGun, outerRightGun, innerLeftGun, innerRightGun});
}

void AlienAssaultShip::loadImages() {
    addFrames(
        damagePictureNames("enemyassaultship.png", "enemyassaultship_damaged", kDamagePictures),
        kLength, kWidth);
}
