/*
 * Builds any alien fighter from a design record and flies it with the pursuit step. The design
 * supplies the stats, the easy speed, the hard fire interval, the targeting traits, the guns and
 * the pictures. It is held by reference, so each fighter class keeps its design static. A damaged
 * picture turns on the two-frame display and the collision cooldown.
 */
#include "Game/Ships/AlienFighter.h"

#include <vector>

AlienFighter::AlienFighter(Player* player, PlayAreaView* playArea, double x, double y,
                           ShipType type, const Design& design)
    : PursuitShip(player, playArea, design.constants.points, design.constants.hull,
                  design.constants.turnRateDegPerS, design.constants.maxSpeed,
                  design.constants.fireIntervalMs, kAlienSide, type),
      design(design) {
    applyEasyMaxSpeed(design.easyMaxSpeed);
    applyHardFireInterval(design.hardFireIntervalMs);
    finishConstruction(x, y, design.constants.length, design.constants.width);
}

void AlienFighter::loadImages() {
    const int length = static_cast<int>(design.constants.length);
    const int width = static_cast<int>(design.constants.width);
    // Two frames, intact then damaged, only for designs that name a damaged picture.
    if (design.damagedPicture != nullptr) {
        addFrames({design.picture, design.damagedPicture}, length, width);
    } else {
        loadPicture(design.picture, length, width);
    }
}

void AlienFighter::update(int ms, double seconds) {
    if (design.damagedPicture != nullptr) {
        // The damaged picture from the first hit on.
        showDamageFrameForHull({design.constants.hull});
        reduceCollisionCooldown(-ms);
    }
    flyFighterStep(ms, seconds, design.traits);
}

void AlienFighter::getGunPositions(std::list<ShpCoord>& positions) const {
    // Gun points come from the outline, which the pursuit step updates.
    if (design.guns == Guns::Nose) {
        positions.push_back(getOutline().nose);
    } else {
        positions.push_back(getOutline().left);
        positions.push_back(getOutline().right);
    }
}
