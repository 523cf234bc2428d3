/*
 * Steps the earth station, which only turns. It starts its smoke once hull losses take it below
 * 30, and its hangar runs while no escort is in play. Escorts leave from its centre through the
 * hangar.
 */
#include "Game/Ships/EarthStation.h"

#include "Game/PlayAreaCore/PlayAreaView.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/EarthShip.h"
#include "Game/Ships/HitCircle.h"

EarthStation::EarthStation(Player* player, PlayAreaView* playArea, double x, double y)
    : Ship(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
           kEarthSide, ShipType::EarthStation),
      hangar(LaunchBay::kEscortsPerLaunch),
      smoke(player, this) {
    finishConstruction(x, y, kLength, kWidth);
}

void EarthStation::loadImages() {
    loadPicture("earthstation.png", kLength, kWidth);
}

void EarthStation::update(int ms, double seconds) {
    turnLeft(seconds);
    // lastHull starts at 30, so smoke starts only once the hull drops below that. Later losses
    // just lower the mark, and start ignores repeats.
    if (getHull() < lastHull) {
        smoke.start();
        lastHull = getHull();
    }
    hangar.update(ms, getPlayArea()->countEscortShips() == 0);
    smoke.update(seconds);
}

void EarthStation::drawExtra() {
    smoke.draw();
}

bool EarthStation::isHitBy(const Projectile* projectile) const {
    return Ship::isHitBy(projectile) &&
           liesInAnyCircle(getWrap(), projectile->getGraphicCoord(),
                           {{getGraphicCoord(), kHitRadius * kHitRadius}});
}

void EarthStation::getGunPositions(std::list<ShpCoord>&) const {}

Ship* EarthStation::launchEscort() {
    return hangar.releaseEscort(new EarthShip(getPlayer(), getPlayArea(), getX(), getY()), *this);
}
