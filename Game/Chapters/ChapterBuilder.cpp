// The chapter builder: Sector::buildChapter, the constructor's last step.
// Every chapter starts with the player at the centre of the play area and
// the camera on him; the chapters' own content is added after that.

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Sector.h"

namespace {
const double kShipDepth = -10;
const double kCameraDepth = 0;
}  // namespace

void Sector::buildChapter() {
    player->setPosition(halfWidth, halfHeight, kShipDepth);
    if (GphWindow* window = GphWindow::getInstance()) {
        window->getCamera()->setPosition(ShpCoord(halfWidth, halfHeight, kCameraDepth));
    }
}
