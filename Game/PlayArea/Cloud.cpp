/*
 * Builds a cloud from the whole cloud picture at the overlay depth, then slides it toward -x each
 * frame through the base class's move-and-wrap.
 */
#include "Game/PlayArea/Cloud.h"

#include "Base/OverlayDepth.h"
#include "Game/PlayAreaCore/Player.h"

namespace {
const double kLength = 400;
const double kWidth = 200;
const char* const kPicture = "cloud.png";
const double kEasySpeedShare = 0.5;
}  // namespace

// Easy halves the given speed once, here, so 80 is stored as 40.
Cloud::Cloud(const Player* player, double x, double y, double speed)
    : ScenerySprite(player, wholePicture(kPicture), kLength, kWidth, ShpCoord(x, y, kOverlayDepth)),
      speed(player->getDifficulty() == Difficulty::Easy ? speed * kEasySpeedShare : speed) {}

void Cloud::update(double seconds) {
    moveAndWrap(-speed * seconds, 0);
}
