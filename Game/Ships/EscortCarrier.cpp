/*
 * Shared carrier behaviour: damage pictures with smoke, a hangar that runs only while launching is
 * allowed and no escort is in play, and a gun whose bearing follows the last sighted alien.
 */
#include "Game/Ships/EscortCarrier.h"

#include "Game/PlayAreaCore/PlayAreaView.h"

EscortCarrier::EscortCarrier(Player* player, PlayAreaView* playArea, int points, int hull,
                             double turnRateDegPerS, double maxSpeed, int fireIntervalMs,
                             ShipType type, bool attacks, bool launchesEscorts)
    : PursuitShip(player, playArea, points, hull, turnRateDegPerS, maxSpeed, fireIntervalMs,
                  kEarthSide, type),
      hangar(LaunchBay::kEscortsPerLaunch),
      smoke(player, this),
      launchesEscorts(launchesEscorts),
      attacks(attacks) {}

void EscortCarrier::updateDamageAndHangar(int ms, const std::vector<int>& damageHullLimits) {
    if (showDamageFrameForHull(damageHullLimits)) {
        smoke.start();
    }
    hangar.update(ms, launchesEscorts && getPlayArea()->countEscortShips() == 0);
}

void EscortCarrier::aimAt(const Sighting& alien, int ms) {
    // With no alien in sight the previous bearing stays, so a later volley goes the old way.
    if (alien.found()) {
        gunBearingDeg = alien.bearingDeg;
    }
    // Ignored aim means fire depends only on the window and the interval, not on where the hull
    // points.
    requestFire(alien, ms, kFireWindow, Aim::Ignored);
}

void EscortCarrier::fire(std::list<Projectile*>& projectiles) {
    fireVolleyToward(projectiles, kCarrierShot, gunBearingDeg);
}

void EscortCarrier::drawExtra() {
    smoke.draw();
}

void EscortCarrier::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getGraphicCoord());
}

Ship* EscortCarrier::launchEscort() {
    return hangar.releaseEscort(makeEscort(), *this);
}
