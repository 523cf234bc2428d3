/*
 * A comet sprite cut from a 400 by 200 region of its picture, flying along its heading at a fixed
 * speed while the base class wraps it around the play area. Its touch test checks the player's
 * hull points against a shrunken box.
 */
#include "Game/PlayArea/Comet.h"

#include <cmath>

#include "Base/OverlayDepth.h"
#include "Game/PlayArea/Touching.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Player.h"

namespace {
const int kLength = 400;
const int kWidth = 200;
const char* const kPicture = "comet.png";
// Only the comet's heart, its box shrunk by this on every side, is touched.
const double kHeartInset = 50;
}  // namespace

Comet::Comet(const Player* player, int x, int y)
    : ScenerySprite(player, pictureRegion(kPicture, kLength, kWidth), kLength, kWidth,
                    ShpCoord(x, y, kOverlayDepth)) {}

void Comet::update(double seconds) {
    // Heading is kept in degrees; at heading 0, 100 units per second over 0.5 s moves 50 along x
    // and 0 along y.
    const double angle = heading * kDegreesToRadians;
    moveAndWrap(std::cos(angle) * speed * seconds, std::sin(angle) * speed * seconds);
}

bool Comet::touchesPlayer(const Player* ship) const {
    // The inset of 50 leaves a 300 by 100 heart of the 400 by 200 box.
    return anyPointInsideBox(getWrap(), ship->getCollisionPoints(), *this, kHeartInset);
}
