/*
 * Implements the hunting pieces that pursuit ships share: building a Sighting, choosing a target,
 * steering against a close range, requesting fire and laying the five outline points.
 * flyFighterStep chains them in a fixed order each frame: it ages the ship, targets and steers
 * unless the ship is stunned or young, then moves, requests fire and places the outline at the
 * wrapped centre. A default Sighting passes through every step as "no target", so steering and
 * firing skip it. The outline is the only state this class keeps between calls.
 */
#include "Game/Ships/PursuitShip.h"

#include <cmath>

#include "Base/Gph/GphRect.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/PlayAreaView.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"

namespace {
const double kHalfTurnDeg = 180;
}  // namespace

PursuitShip::PursuitShip(Player* player, PlayAreaView* playArea, int points, int hull,
                         double turnRateDegPerS, double maxSpeed, int fireIntervalMs,
                         bool earthSide, ShipType type)
    : Ship(player, playArea, points, hull, turnRateDegPerS, maxSpeed, fireIntervalMs, earthSide,
           type) {}

void PursuitShip::flyFighterStep(int ms, double seconds, const FighterTraits& traits) {
    addAge(ms);
    Sighting sighting;
    // updateStun is evaluated first, so the stun timer runs even while the ship is young; at
    // exactly 500 ms a ship still counts as young. A stunned or young ship keeps its heading and
    // an empty sighting, so requestFire below does nothing.
    if (!updateStun(seconds) && getAge() > kYoungMs) {
        sighting = traits.prefersLargeShips ? sightLargeShipFirst() : sightHostileOrPlayer();
        pursue(sighting, fighterCloseRange(sighting), seconds);
    }
    moveAlongHeading(seconds);
    requestFire(sighting, ms, kFighterFireWindow, Aim::Required);
    // Placed at the centre after wrapping, so the collision points match where the ship is shown.
    placeOutline(wrapIntoPlayArea(), traits.noseDistance, traits.wingDistance);
}

// ---- Targets ----

PursuitShip::Sighting PursuitShip::sight(const Sprite* target, double distance) const {
    Sighting sighting;
    if (target == nullptr) {
        return sighting;
    }
    sighting.target = target;
    sighting.distance = distance;
    ShpCoord image;
    // The offset is to the target's image nearest this ship, so a target just across a wrapped
    // edge gives a short dx and dy rather than most of the play area.
    getWrap().offset(getGraphicCoord(), target->getGraphicCoord(), image);
    sighting.dx = image.getX() - getGraphicCoord().getX();
    sighting.dy = image.getY() - getGraphicCoord().getY();
    sighting.bearingDeg = bearingDeg(sighting.dx, sighting.dy);
    // The player is checked before the Ship cast; any other kind of sprite leaves targetHeadingDeg
    // at 0.
    if (target == getPlayer()) {
        sighting.targetHeadingDeg = getPlayer()->getHeading();
    } else if (const auto* ship = dynamic_cast<const Ship*>(target)) {
        sighting.targetHeadingDeg = ship->getHeading();
    }
    return sighting;
}

PursuitShip::Sighting PursuitShip::sightHostileOrPlayer() const {
    double distance = 0;
    const Sprite* target = getPlayArea()->findNearestHostile(this, distance);
    // With no hostile found, the player becomes the target.
    return sight(target != nullptr ? target : getPlayer(), distance);
}

PursuitShip::Sighting PursuitShip::sightLargeShipFirst() const {
    // On easy the large-ship search is skipped entirely.
    if (getPlayer()->getDifficulty() != Difficulty::Easy) {
        double distance = 0;
        if (const Ship* large = getPlayArea()->findNearestLargeShip(this, distance)) {
            return sight(large, distance);
        }
    }
    return sightHostileOrPlayer();
}

PursuitShip::Sighting PursuitShip::sightHostile() const {
    double distance = 0;
    const Sprite* target = getPlayArea()->findNearestHostile(this, distance);
    return sight(target, distance);
}

PursuitShip::Sighting PursuitShip::sightPlayer() const {
    // sight is given 0 here, then the distance is replaced by the length of the wrapped offset;
    // for example, dx 30 and dy 40 give 50.
    Sighting sighting = sight(getPlayer(), 0);
    sighting.distance = std::hypot(sighting.dx, sighting.dy);
    return sighting;
}

// ---- Steering ----

double PursuitShip::fighterCloseRange(const Sighting& sighting) const {
    // Head-on means this heading is within 20 degrees of the reverse of the target's heading. For
    // example, heading 0 against a target heading of 170 gives a reverse of 350, which is 10
    // degrees off, so the close range is 250.
    const bool headOn = angleBetweenDeg(getHeading(), sighting.targetHeadingDeg + kHalfTurnDeg) <
                        kHeadOnToleranceDeg;
    return headOn ? kHeadOnCloseRange : kFighterCloseRange;
}

void PursuitShip::pursue(const Sighting& sighting, double closeRange, double seconds) {
    if (!sighting.found()) {
        return;
    }
    // Only strictly beyond the close range does it close in; at exactly the range it already
    // breaks away.
    if (sighting.distance > closeRange) {
        closeIn(sighting, seconds);
    } else {
        breakAway(sighting, seconds);
    }
}

void PursuitShip::closeIn(const Sighting& sighting, double seconds) {
    accelerate(seconds);
    turnToward(sighting.bearingDeg, seconds);
}

void PursuitShip::breakAway(const Sighting& sighting, double seconds) {
    // A clockwise gap under 180 degrees picks the left turn, and 180 or more picks the right turn.
    if (clockwiseGapDeg(getHeading(), sighting.bearingDeg) < kHalfTurnDeg) {
        turnHeadingLeft(seconds);
    } else {
        turnHeadingRight(seconds);
    }
}

void PursuitShip::turnHeadingLeft(double seconds) {
    // Each turn is the turn rate times the frame's seconds; for example, 80 degrees per second
    // over 0.05 s turns 4 degrees.
    setHeading(turnedLeft(getHeading(), getTurnRate() * seconds));
}

void PursuitShip::turnHeadingRight(double seconds) {
    setHeading(turnedRight(getHeading(), getTurnRate() * seconds));
}

void PursuitShip::spinPicture(double fromDeg, double degPerS, double seconds) {
    // The angle is set absolutely from fromDeg about the z axis, so callers pass the angle read
    // before the frame's turns; 90 degrees per second over 0.1 s adds 9 degrees.
    getShipRect()->setOrientation(fromDeg + degPerS * seconds, 0, 0, 1);
}

double PursuitShip::getPictureAngle() const {
    return getShipRect()->getOrientAngle();
}

// ---- Firing ----

bool PursuitShip::isAimedAt(const Sighting& sighting) const {
    // The angle must be strictly under 1 degree.
    return angleBetweenDeg(getHeading(), sighting.bearingDeg) < kAimToleranceDeg;
}

void PursuitShip::requestFire(const Sighting& sighting, int ms, const FireWindow& window, Aim aim) {
    if (!sighting.found()) {
        return;
    }
    // Time without a target is not added to the shot clock, because the early return comes before
    // this.
    addMsSinceShot(ms);
    // Both offsets must be strictly inside the half sizes, so the fighters' window accepts a dx of
    // 399 but not 400.
    const bool inWindow =
        std::fabs(sighting.dx) < window.halfX && std::fabs(sighting.dy) < window.halfY;
    // The time since the last shot must strictly exceed the fire interval.
    if (getMsSinceShot() > getFireInterval() && inWindow &&
        (aim == Aim::Ignored || isAimedAt(sighting))) {
        setFiring(true);
    }
}

// ---- Points ----

void PursuitShip::placeOutline(const ShpCoord& centre, double noseDistance, double wingDistance) {
    outline.centre = centre;
    // Negative distances give the tail and the right wing on the opposite sides of the centre.
    outline.nose = pointAlongHeading(centre, noseDistance, 0);
    outline.tail = pointAlongHeading(centre, -noseDistance, 0);
    outline.left = pointAlongHeading(centre, 0, wingDistance);
    outline.right = pointAlongHeading(centre, 0, -wingDistance);
    setCollisionPoints({outline.centre, outline.nose, outline.tail, outline.left, outline.right});
}
