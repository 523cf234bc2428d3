/*
 * A ground communication tower. Each update aims at the target, then rebuilds its gun points from
 * the six fixed ports whose arcs hold the aim bearing. getGunPositions passes those points on
 * unchanged. A shot must pass the ship's own test and land within 44 of the centre, and the
 * player's ship never collides with it.
 */
#include "Game/Ships/AlienComTower.h"

#include "Base/OverlayDepth.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/BearingArc.h"
#include "Game/Ships/HitCircle.h"

namespace {
// The tower is a cut of the second ground sheet, without colour key.
const char* const kPicture = "planettiles2.png";
const int kPictureX = 800;
const int kPictureY = 0;
const double kHitSquaredRadius = 44 * 44;

// A gun port: its offset from the centre and the bearings it covers, 50
// degrees either side of its own direction.
struct GunPort {
    double x;
    double y;
    BearingArc arc;
};
// The ports sit 60 ahead or behind, or at 30 and 47 off the centre. Each arc is 100 degrees wide
// and neighbours overlap by 40, so any bearing falls in one or two ports. Bearing 30 is held by
// the first (310 to 50) and the second (10 to 110).
const GunPort kPorts[] = {{60, 0, {310, 50}},   {30, 47, {10, 110}},    {-30, 47, {70, 170}},
                          {-60, 0, {130, 230}}, {-30, -47, {190, 290}}, {30, -47, {250, 350}}};
}  // namespace

AlienComTower::AlienComTower(Player* player, PlayAreaView* playArea, double x, double y)
    : GunStructure(player, playArea, kPoints, kHull, kFireIntervalMs, ShipType::AlienComTower) {
    finishStructure(x, y, kLength, kWidth, kHardFireIntervalMs);
}

void AlienComTower::loadImages() {
    loadPictureRegion(kPicture,
                      {kPictureX, kPictureY, static_cast<int>(kLength), static_cast<int>(kWidth)},
                      kNoTransparency);
}

void AlienComTower::update(int ms, double seconds) {
    // When aimAtTarget gives no bearing, value_or turns it into 0.
    const double bearing = aimAtTarget(ms, seconds).value_or(0);
    // Cleared on every frame, so the ports of an earlier shot never linger.
    gunPoints.clear();
    if (!isFiring()) {
        return;
    }
    const ShpCoord& centre = getGraphicCoord();
    for (const GunPort& port : kPorts) {
        if (port.arc.holds(bearing)) {
            // Raw offsets, not turned by any heading, so the ports stay fixed to the tower.
            gunPoints.emplace_back(centre.getX() + port.x, centre.getY() + port.y, kOverlayDepth);
        }
    }
}

void AlienComTower::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.insert(positions.end(), gunPoints.begin(), gunPoints.end());
}

bool AlienComTower::collidesWithPlayer(const Player*) const {
    return false;
}

bool AlienComTower::isHitBy(const Projectile* projectile) const {
    return Ship::isHitBy(projectile) && liesInAnyCircle(getWrap(), projectile->getGraphicCoord(),
                                                        {{getGraphicCoord(), kHitSquaredRadius}});
}
