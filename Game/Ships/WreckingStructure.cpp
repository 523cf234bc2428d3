#include "Game/Ships/WreckingStructure.h"

#include <cmath>

#include "Game/PlayArea/Projectile.h"
#include "Game/PlayArea/Smoke.h"
#include "Game/PlayArea/WorldWrap.h"

namespace {
const int kBlastsInSequence = 4;
const int kStartAgeMs = 1000;
}  // namespace

WreckingStructure::WreckingStructure(Player* player, Sector* sector, double x, double y,
                                     const ShipConstants& constants, ShipType type,
                                     const Layout& layout)
    : Ship(player, sector, constants.points, constants.hull, constants.turnRateDegPerS,
           constants.maxSpeed, constants.fireIntervalMs, kAlienSide, type),
      WreckSequence(*this, layout.blastPoints, kBlastsInSequence),
      layout(layout),
      constants(constants),
      lastHull(layout.smokeBelowHull) {
    finishConstruction(x, y, constants.length, constants.width);
    setAge(kStartAgeMs);
}

WreckingStructure::~WreckingStructure() = default;

void WreckingStructure::loadImages() {
    loadPictureRegion(layout.picture,
                      {0, 0, static_cast<int>(constants.length), static_cast<int>(constants.width)},
                      layout.transparency);
}

void WreckingStructure::update(int ms, double seconds) {
    if (getHull() < lastHull) {
        if (smoke == nullptr) {
            smoke = std::make_unique<Smoke>(getPlayer(), this, Smoke::kAlongHeading);
        }
        lastHull = getHull();
    }
    if (getHull() < 1) {
        countDownDeathBlast(ms);
    }
    wrapIntoPlayArea();
    if (smoke != nullptr) {
        smoke->update(seconds);
    }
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
    wrapOffset(getGraphicCoord(), point, image);
    const double dx = image.getX() - getX();
    return -layout.innerLeft < dx && dx < layout.innerRight &&
           std::fabs(image.getY() - getY()) < layout.innerHalfHeight;
}

void WreckingStructure::drawExtra() {
    if (smoke != nullptr) {
        smoke->draw();
    }
}

void WreckingStructure::getGunPositions(std::list<ShpCoord>&) const {}
