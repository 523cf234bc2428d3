/*
 * Each frame the satellite ages and, unless stunned, turns toward its target; it then asks to
 * fire. Its outline is rebuilt from the wrapped centre: the outline's points and the centre serve
 * as collision points, and the nose serves as the gun.
 */
#include "Game/Ships/AlienSatellite1.h"

AlienSatellite1::AlienSatellite1(Player* player, PlayAreaView* playArea, double x, double y)
    : PursuitShip(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kAlienSide, ShipType::AlienSatellite1) {
    finishConstruction(x, y, kLength, kWidth);
}

// The age grows so that the player's ship can ram the satellite once it is
// half a second old.
void AlienSatellite1::update(int ms, double seconds) {
    addAge(ms);
    // When the ship is stunned, this stays default-built and is still passed to requestFire.
    Sighting sighting;
    if (!updateStun(seconds)) {
        sighting = sightHostileOrPlayer();
        turnToward(sighting.bearingDeg, seconds);
    }
    requestFire(sighting, ms, kFighterFireWindow, Aim::Required);
    const ShpCoord centre = wrapIntoPlayArea();
    // Kept so getGunPositions reports the nose placed in this update.
    outline = satelliteOutline(centre, getHeading());
    setCollisionPoints({centre, outline.tailLeft, outline.tailRight, outline.nose, outline.noseLeft,
                        outline.noseRight});
}

void AlienSatellite1::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(outline.nose);
}

void AlienSatellite1::loadImages() {
    loadPicture("aliensatellite2.png", kLength, kWidth);
}
