/*
 * Moves a square web along its heading, keeps its hit points, and decides which shots and ships it
 * meets, taking the other party at its wrapped image nearest the web.
 */
#include "Game/PlayArea/Web.h"

#include <algorithm>
#include <cmath>

#include "Base/Gph/GphRect.h"
#include "Base/OverlayDepth.h"
#include "Game/PlayArea/Touching.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/Ship.h"

namespace {
const double kSide = 64;
const char* const kPicture = "web.png";
const double kNoInset = 0;
}  // namespace

Web::Web(const Player* player, double x, double y)
    : ScenerySprite(player, wholePicture(kPicture), kSide, kSide, ShpCoord(x, y, kOverlayDepth)) {}

void Web::changeHitPoints(int delta) {
    // Clamped at 0: 3 hit points and a delta of -5 leave 0.
    hitPoints = std::max(hitPoints + delta, 0);
}

void Web::setHeading(double degrees) {
    heading = degrees;
    // Turned about the z axis only.
    getRect().setOrientation(degrees, 0, 0, 1);
}

double Web::getHeadingRadians() const {
    return heading * kDegreesToRadians;
}

void Web::update(double seconds) {
    // Example: heading 90 at 10 units per second over 0.5 s moves 0 in x and 5 in y.
    moveAndWrap(std::cos(getHeadingRadians()) * speed * seconds,
                std::sin(getHeadingRadians()) * speed * seconds);
}

bool Web::isHitBy(const Projectile* projectile) const {
    if (!projectile->isFriendly()) {
        return false;
    }
    ShpCoord image;
    getWrap().offset(getGraphicCoord(), projectile->getGraphicCoord(), image);
    // Edges count as inside here, unlike the strict tests for ships.
    return getLeft() <= image.getX() && image.getX() <= getRight() && getBottom() <= image.getY() &&
           image.getY() <= getTop();
}

bool Web::touchesPlayer(const Player* ship) const {
    // A destroyed ship is never caught.
    return !ship->isDestroyed() &&
           anyPointInsideBox(getWrap(), ship->getCollisionPoints(), *this, kNoInset);
}

bool Web::touchesShip(const Ship* ship) const {
    return ship->isEarthShip() &&
           anyPointInsideBox(getWrap(), ship->getCollisionPoints(), *this, kNoInset);
}
