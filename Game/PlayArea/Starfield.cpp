/*
 * Stars are created only once, scattered around the player at construction, and after that are
 * only moved. Each update takes the camera's movement since the previous update and moves every
 * star by that movement times its layer depth. Stars that have left the viewport wrap to the
 * opposite edge. A camera step of more than half the play area on an axis is read as a jump across
 * the seam: the star then jumps by the whole play area and follows only the remainder. Particles
 * that are not Stars are skipped.
 */
#include "Game/PlayArea/Starfield.h"

#include <cstdlib>

#include "Base/FatalError.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphViewport.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/Star.h"
#include "Game/PlayAreaCore/Player.h"

namespace {
// Four layers of 50 stars, from the one that follows the camera fully to
// the one that follows it a quarter.
const int kStarsPerLayer = 50;
const double kLayerDepths[] = {1.0, 0.75, 0.5, 0.25};
// The stars are scattered over a view of this size around the player.
const int kViewLength = 800;
const int kViewWidth = 600;
}  // namespace

Starfield::Starfield(const Sector* sector, GphWindow* window, const Player* player)
    : sector(sector), window(window), player(player) {
    generate();
}

void Starfield::generate() {
    LOG("Generating starfield...");
    lastCameraPosition = *window->getCamera()->getPosition();
    for (int index = 0; index < kStarCount; ++index) {
        // index / 50 picks the layer: stars 0 to 49 get depth 1.0 and stars 150 to 199 get 0.25.
        // kStarCount must stay four times kStarsPerLayer, or the index runs past kLayerDepths.
        const double depth = kLayerDepths[index / kStarsPerLayer];
        const int offsetX = std::rand() % kViewLength;
        const int offsetY = std::rand() % kViewWidth;
        // The offsets span 0 to 799 and 0 to 599, so after subtracting half the view a star lands
        // from 400 units left to 399 right of the player, and from 300 below to 299 above.
        const ShpCoord position(player->getX() - kViewLength / 2 + offsetX,
                                player->getY() - kViewWidth / 2 + offsetY, player->getZ());
        addParticle(NEW_OR_EXIT(Star(player, position, depth)));
    }
}

void Starfield::updateParticles(double) {
    const ShpCoord& camera = *window->getCamera()->getPosition();
    const double cameraMoveX = camera.getX() - lastCameraPosition.getX();
    const double cameraMoveY = camera.getY() - lastCameraPosition.getY();
    for (GphObject* object : particles) {
        auto* star = dynamic_cast<Star*>(object);
        if (star == nullptr) {
            continue;
        }
        double moveX = cameraMoveX * star->getDepth();
        double moveY = cameraMoveY * star->getDepth();
        // Stars in view only drift. A star out of view either follows a seam jump or, when the
        // camera made no jump, moves to the opposite edge and skips this frame's drift.
        if (!star->isInView()) {
            double jumpX = 0;
            double jumpY = 0;
            const bool wrappedX =
                followSeamJump(cameraMoveX, sector->getWidth(), star->getDepth(), moveX, jumpX);
            const bool wrappedY =
                followSeamJump(cameraMoveY, sector->getHeight(), star->getDepth(), moveY, jumpY);
            if (!wrappedX && !wrappedY) {
                bringBackIntoView(*star);
                continue;
            }
            // The whole-area jump comes first, then the depth-scaled remainder.
            star->move(jumpX, jumpY, 0);
        }
        star->move(moveX, moveY, 0);
    }
    // Stored after every star has moved, so the next update measures from this position.
    lastCameraPosition = camera;
}

bool Starfield::followSeamJump(double cameraMove, int size, double depth, double& starMove,
                               double& jump) {
    // Example: size 4000 and a camera move of 3990, which is more than 2000. jump becomes 4000,
    // and a star at depth 0.5 moves 0.5 × (3990 − 4000) = −5, its share of the camera's true step
    // of −10 across the seam.
    const double half = size / 2.0;
    if (cameraMove > half) {
        jump = size;
        starMove = depth * (cameraMove - size);
        return true;
    }
    if (cameraMove < -half) {
        jump = -size;
        starMove = depth * (cameraMove + size);
        return true;
    }
    return false;
}

void Starfield::bringBackIntoView(GphObject& star) const {
    const GphViewport* view = window->getViewport();
    double x = star.getCoord()->getX();
    double y = star.getCoord()->getY();
    // Each axis wraps on its own, so a star that left past a corner reappears at the opposite
    // corner. Its z is reset to the player's.
    if (x < view->getLeft()) {
        x = view->getRight();
    } else if (x > view->getRight()) {
        x = view->getLeft();
    }
    if (y < view->getBottom()) {
        y = view->getTop();
    } else if (y > view->getTop()) {
        y = view->getBottom();
    }
    star.setCoord(ShpCoord(x, y, player->getZ()));
}
