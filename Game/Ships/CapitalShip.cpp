/*
 * Each update of a capital ship ages it, updates damage and smoke, and runs the collision
 * cooldown, then steers. A wreck coasts and counts its blasts, a stunned ship does nothing more,
 * and any other sights the nearest hostile and may turn. The Aim from steer drives the fire
 * request and, once the ship is firing, the choice of turrets, whose points were just placed from
 * the wrapped centre. fire shoots from those turrets along aimBearing and clears the request, so
 * update must run before fire in a frame.
 */
#include "Game/Ships/CapitalShip.h"

#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/HitCircle.h"

namespace {
const int kBlastsInSequence = 6;
// Set at construction; nothing ever speeds a capital ship up.
const double kCruiseSpeed = 100;
// A full-hull ship turns, and any ship fires, only at targets within this
// much along x and y.
const double kReachX = 600;
const double kReachY = 400;
}  // namespace

const Ship::ShotStyle CapitalShip::kHeavyTurretShot = {"laser2.png", 16, 3};
const Ship::ShotStyle CapitalShip::kLightTurretShot = {"laser1.png", 8, 1};

CapitalShip::CapitalShip(Player* player, PlayAreaView* playArea, double x, double y,
                         const ShipConstants& constants, ShipType type, const Layout& layout)
    : WreckingShip(player, playArea, constants, type, layout.blastPoints, kBlastsInSequence),
      layout(layout),
      turretPoints(layout.turrets.size()) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    finishWreckingShip(x, y);
    setSpeed(kCruiseSpeed);
    // Placed at once, so the collision points and turret positions hold values before the first
    // update.
    placePoints(getGraphicCoord());
}

void CapitalShip::loadImages() {
    addFrames(
        damagePictureNames(layout.intactPicture, layout.damagedPictureStem, layout.damagedPictures),
        static_cast<int>(getConstants().length), static_cast<int>(getConstants().width));
}

// ---- Update ----

void CapitalShip::update(int ms, double seconds) {
    addAge(ms);
    if (showDamageFrameForHull(layout.damageHullLimits)) {
        startSmoke();
    }
    reduceCollisionCooldown(-ms);
    const std::optional<Aim> aim = steer(ms, seconds);
    moveAlongHeading(seconds);
    if (aim) {
        requestFire(aim->target, ms);
    }
    const ShpCoord centre = wrapIntoPlayArea();
    updateSmoke(seconds);
    placePoints(centre);
    // Cleared every frame, so a stunned or wrecked ship, which has no aim, reports no guns and
    // fires nothing.
    firingTurrets.clear();
    if (aim && isFiring()) {
        chooseTurrets(aim->relativeBearing);
    }
}

std::optional<CapitalShip::Aim> CapitalShip::steer(int ms, double seconds) {
    // Below 1 hull the ship is a wreck: it slows, counts down its blasts and neither aims nor
    // fires.
    if (getHull() < 1) {
        decelerate(seconds);
        countDownDeathBlast(ms);
        return std::nullopt;
    }
    if (updateStun(seconds)) {
        return std::nullopt;
    }
    const TargetSighting target = sightNearestHostile(*this, *getPlayArea(), *getPlayer());
    aimBearing = target.bearingDeg;
    // Taken before turnToward, so it is relative to the heading at the moment of sighting.
    const Aim aim = {target, normalisedDeg(aimBearing - getHeading())};
    // A full-hull ship turns only toward targets within 600 by 400; once damaged it turns toward
    // any target; a class whose layout has turns false never turns.
    if (layout.turns && (getHull() < getMaxHull() || target.isWithin(kReachX, kReachY))) {
        turnToward(aimBearing, seconds);
    }
    return aim;
}

void CapitalShip::requestFire(const TargetSighting& target, int ms) {
    addMsSinceShot(ms);
    // Strictly more than the interval, and only with the target inside the same 600 by 400 reach.
    if (getMsSinceShot() > getFireInterval() && target.isWithin(kReachX, kReachY)) {
        setFiring(true);
    }
}

void CapitalShip::placePoints(const ShpCoord& centre) {
    rearPoint = pointAlongHeading(centre, layout.rearAhead, 0);
    innerPoint = pointAlongHeading(centre, layout.innerAhead, 0);
    for (size_t turret = 0; turret < layout.turrets.size(); ++turret) {
        const HullOffset& place = layout.turrets[turret].place;
        turretPoints[turret] = pointAlongHeading(centre, place.ahead, place.left);
    }
    setCollisionPoints({centre, innerPoint, rearPoint});
}

void CapitalShip::chooseTurrets(double relativeBearing) {
    for (int number : layout.firingOrder) {
        // firingOrder numbers start at 1, so subtracting one gives the index into turrets and
        // turretPoints.
        const auto turret = static_cast<size_t>(number - 1);
        // Example: an arc from 300 to 60 passes through 0, so relative bearings of 10 and 320 hold
        // and 180 does not.
        if (layout.turrets[turret].arc.holds(relativeBearing)) {
            firingTurrets.push_back(turret);
        }
    }
}

// ---- Firing, hits, drawing ----

void CapitalShip::getGunPositions(std::list<ShpCoord>& positions) const {
    for (size_t turret : firingTurrets) {
        positions.push_back(turretPoints[turret]);
    }
}

void CapitalShip::fire(std::list<Projectile*>& projectiles) {
    if (!isFiring()) {
        return;
    }
    for (size_t turret : firingTurrets) {
        const ShotStyle& style = layout.turrets[turret].heavy ? kHeavyTurretShot : kLightTurretShot;
        // Every shot is set to aimBearing, so all turrets of a volley fire parallel shots rather
        // than each aiming from its own point.
        appendShot(projectiles, turretPoints[turret], style)->setHeading(aimBearing);
    }
    // One sound per volley, and none when no turret's arc held the bearing; the request is cleared
    // either way.
    if (!firingTurrets.empty()) {
        playShotSound();
    }
    clearFireRequest();
}

bool CapitalShip::isHitBy(const Projectile* projectile) const {
    if (!Ship::isHitBy(projectile)) {
        return false;
    }
    std::vector<HitCircle> circles;
    for (const AxisCircle& circle : layout.hitCircles) {
        // The circles follow the current heading, so they are rebuilt from the layout on every
        // test.
        circles.push_back(
            {pointAlongHeading(getGraphicCoord(), circle.ahead, 0), circle.squaredRadius});
    }
    return liesInAnyCircle(getWrap(), projectile->getGraphicCoord(), circles);
}
