/*
 * The objective arrow is one owned rectangle at overlay depth. pointAlong sets its place and turn
 * and marks it shown, and hide clears the mark. draw draws it only while both the mark and the
 * player's arrow switch are on.
 */
#include "Game/PlayArea/ObjectiveArrow.h"

#include <cmath>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/OverlayDepth.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Player.h"

namespace {
const char* const kPicture = "arrow.png";
const double kSize = 32;
const bool kTransparent = true;
const bool kNoModulation = false;
const bool kOwnsTexture = true;
}  // namespace

ObjectiveArrow::ObjectiveArrow() {
    const ShpCoord origin(0, 0, kOverlayDepth);
    rect =
        NEW_OR_EXIT(GphRect(kSize, kSize, &origin,
                            NEW_OR_EXIT(GphAnimatedTexture(kPicture, kTransparent, kNoModulation)),
                            kOwnsTexture, GphObjectType::Rect));
}

ObjectiveArrow::~ObjectiveArrow() {
    delete rect;
}

void ObjectiveArrow::pointAlong(const Player& player, double bearingDeg) {
    const double radians = bearingDeg * kDegreesToRadians;
    // Example: bearing 90 puts it 280 units from the ship along y, at (x, y + 280).
    rect->setCoord(ShpCoord(player.getX() + kRadius * std::cos(radians),
                            player.getY() + kRadius * std::sin(radians), kOverlayDepth));
    rect->setOrientation(bearingDeg, 0, 0, 1);
    shown = true;
}

void ObjectiveArrow::draw(const Player& player) {
    if (shown && player.isArrowShown()) {
        rect->draw();
    }
}
