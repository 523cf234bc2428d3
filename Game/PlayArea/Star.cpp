/*
 * A star is a 3 by 3 textured rectangle whose alpha is 1 minus its depth: the depth 1.0 layer gets
 * alpha 0, and the 0.25 layer gets 0.75. Each draw is made through the image nearest the player's
 * drawn centre.
 */
#include "Game/PlayArea/Star.h"

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"

namespace {
const double kSide = 3;
const char* const kPicture = "star.png";
const bool kTransparent = true;
const bool kNoModulation = false;
const bool kOwnsTexture = true;
}  // namespace

Star::Star(const Player* reference, const ShpCoord& position, double depth)
    : GphRect(kSide, kSide, &position,
              NEW_OR_EXIT(GphAnimatedTexture(kPicture, kTransparent, kNoModulation)), kOwnsTexture,
              GphObjectType::Rect),
      reference(reference),
      depth(depth) {
    setAlpha(static_cast<float>(1.0 - depth));
}

int Star::draw() {
    // The NearestImage is a named local, so it stays alive through the GphRect::draw call.
    NearestImage image(reference->getWrap(), *this, reference->getGraphicCoord());
    return GphRect::draw();
}
