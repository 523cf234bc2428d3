/*
 * Gives the structures that are only targets their behaviour. Each update starts the smoke when
 * the hull drops below its last mark and counts down the wreck's blasts once the hull is under
 * one. It then wraps the structure into the play area, steps the smoke and clears the collision
 * points. A shot counts only when it lies inside both Ship's own box and the layout's inner box.
 */
#include "Game/Ships/WreckingStructure.h"

#include <cmath>

#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/WorldWrap.h"

namespace {
const int kBlastsInSequence = 4;
const int kStartAgeMs = 1000;
}  // namespace

WreckingStructure::WreckingStructure(Player* player, PlayAreaView* playArea, double x, double y,
                                     const ShipConstants& constants, ShipType type,
                                     const Layout& layout)
    : WreckingShip(player, playArea, constants, type, layout.blastPoints, kBlastsInSequence),
      layout(layout),
      lastHull(layout.smokeBelowHull) {
    finishWreckingShip(x, y);
    setAge(kStartAgeMs);
}

void WreckingStructure::loadImages() {
    loadPictureRegion(
        layout.picture,
        {0, 0, static_cast<int>(getConstants().length), static_cast<int>(getConstants().width)},
        layout.transparency);
}

void WreckingStructure::update(int ms, double seconds) {
    // lastHull starts at the layout's mark, so with a mark of 300 the smoke starts on the first
    // update at hull 299 or less. Each later drop lowers the mark and calls startSmoke again.
    if (getHull() < lastHull) {
        startSmoke();
        lastHull = getHull();
    }
    if (getHull() < 1) {
        countDownDeathBlast(ms);
    }
    wrapIntoPlayArea();
    updateSmoke(seconds);
    setCollisionPoints({});
}

bool WreckingStructure::collidesWithPlayer(const Player*) const {
    return false;
}

bool WreckingStructure::isHitBy(const Projectile* projectile) const {
    return Ship::isHitBy(projectile) && liesInInnerBox(projectile->getGraphicCoord());
}

bool WreckingStructure::liesInInnerBox(const ShpCoord& point) const {
    ShpCoord image;
    // The shot's point is first taken through the world wrap against the graphic coordinate. All
    // four bounds below are strict.
    getWrap().offset(getGraphicCoord(), point, image);
    const double dx = image.getX() - getX();
    return -layout.innerLeft < dx && dx < layout.innerRight &&
           std::fabs(image.getY() - getY()) < layout.innerHalfHeight;
}

void WreckingStructure::getGunPositions(std::list<ShpCoord>&) const {}
