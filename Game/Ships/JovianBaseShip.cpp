/*
 * Gives the jovian carrier its numbers, damage pictures and per-frame behaviour. update keeps the
 * picture's angle before any steering, runs the inherited damage and hangar step with this file's
 * hull limits, and then steers by collect or attack depending on isAttacking. After steering it
 * spins the picture from the kept angle, moves and wraps. Both steering routines return the
 * nearest alien sighting, which goes to aimAt, and collect can switch the ship to attacking and
 * launching once it has docked a disabled ship and none is left.
 */
#include "Game/Ships/JovianBaseShip.h"

#include <vector>

#include "Game/PlayAreaCore/PlayAreaView.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/DisabledShip.h"
#include "Game/Ships/HitCircle.h"
#include "Game/Ships/JovianShip.h"

namespace {
// Frame 1 below 100, one more every 5 down to 40, then every 6 to 18
// below 10.
const std::vector<int> kDamageHullLimits = {100, 95, 90, 85, 80, 75, 70, 65, 60,
                                            55,  50, 45, 40, 34, 28, 22, 16, 10};
}  // namespace

JovianBaseShip::JovianBaseShip(Player* player, PlayAreaView* playArea, double x, double y,
                               bool attacks, bool launchesEscorts)
    : EscortCarrier(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                    ShipType::JovianBaseShip, attacks, launchesEscorts) {
    // Applied before finishConstruction, so the easy speed limit is in place before the ship is
    // placed.
    applyEasyMaxSpeed(kEasyMaxSpeed);
    finishConstruction(x, y, kLength, kWidth);
}

void JovianBaseShip::loadImages() {
    // The names come from damagePictureNames with kDamagePictures, which is 18, one for each of
    // the 18 hull limits above.
    addFrames(damagePictureNames("jovianbaseship.png", "jovianbaseship_damaged", kDamagePictures),
              kLength, kWidth);
}

// Turns change the heading; the spin alone sets the picture's angle.
// Turns change the heading; the spin alone sets the picture's angle.
void JovianBaseShip::update(int ms, double seconds) {
    // Read before steering because turns change the picture's angle; spinPicture then sets the
    // angle from this value, so the frame's turns leave no trace on the picture.
    const double spin = getPictureAngle();
    // The limits step down from 100, so a hull of 93 lies below both 100 and 95 and shows the
    // second damage frame.
    updateDamageAndHangar(ms, kDamageHullLimits);
    // Only one routine steers each frame, and its alien sighting, which may be empty, is what
    // aimAt receives.
    aimAt(isAttacking() ? attack(seconds) : collect(seconds), ms);
    spinPicture(spin, kSpinDegPerS, seconds);
    moveAlongHeading(seconds);
    // The centre is the only collision point; shots are tested separately by isHitBy's circle.
    setCollisionPoints({wrapIntoPlayArea()});
    updateSmoke(seconds);
}

PursuitShip::Sighting JovianBaseShip::attack(double seconds) {
    double distance = 0;
    const Sprite* target = getPlayArea()->findNearestLargeTarget(this, distance);
    const Sighting large = sight(target, distance);
    // With no large target the sighting is empty and pursue returns without steering.
    pursue(large, kKeepAwayDistance, seconds);
    const Sighting alien = sightHostile();
    // The player branch runs only when no hostile is found, and it steers on top of any steering
    // toward a large target in the same frame.
    if (!alien.found()) {
        const Sighting player = sightPlayer();
        // sightPlayer measures the wrapped distance itself, so a player 200 units away makes it
        // slow down, while one 300 away makes it accelerate and turn toward him.
        if (player.distance <= kKeepAwayDistance) {
            decelerate(seconds);
        } else {
            closeIn(player, seconds);
        }
    }
    return alien;
}

PursuitShip::Sighting JovianBaseShip::collect(double seconds) {
    const Sighting alien = sightHostile();
    double distance = 0;
    // A nearest ship that is not a DisabledShip casts to null and counts as none found.
    auto* disabled =
        dynamic_cast<DisabledShip*>(getPlayArea()->findNearestDisabledShip(this, distance));
    if (disabled == nullptr) {
        // A base that has never docked anything keeps collecting even when no disabled ship
        // remains.
        if (hasCollected) {
            setAttacks(true);
            setLaunchesEscorts(true);
        }
    } else if (!disabled->hasCarrier()) {
        if (distance <= kFetchReach) {
            disabled->dockWith(this);
            hasCollected = true;
        } else {
            closeIn(sight(disabled, distance), seconds);
        }
    }
    return alien;
}

bool JovianBaseShip::isHitBy(const Projectile* projectile) const {
    // The inherited box test runs first, then the shot must fall within 128 units of the centre,
    // tested against the squared radius on the wrapped images.
    return Ship::isHitBy(projectile) &&
           liesInAnyCircle(getWrap(), projectile->getGraphicCoord(),
                           {{getGraphicCoord(), kHitRadius * kHitRadius}});
}

Ship* JovianBaseShip::makeEscort() {
    // The escort is allocated here and starts at the carrier's own x and y.
    return new JovianShip(getPlayer(), getPlayArea(), getX(), getY());
}
