/*
 * A short-lived exhaust dot. The constructor gives it a picture and a starting alpha. Each update
 * moves it by its velocity, wraps the result back into the play area and lowers its alpha. draw
 * places it at the image nearest the reference sprite.
 */
#include "Game/PlayArea/ExhaustParticle.h"

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Sprite.h"
#include "Game/PlayArea/WorldWrap.h"

namespace {
const double kSize = 5;
const double kFadeRatePerS = -0.6;
const float kFullAlpha = 1.0f;
const char* const kPicture = "explosion.png";
const bool kTransparent = true;
const bool kNoModulation = false;
const bool kOwnsTexture = true;
}  // namespace

ExhaustParticle::ExhaustParticle(const Sprite* reference, double velocityX, double velocityY,
                                 const ShpCoord& position)
    : GphRect(kSize, kSize, &position,
              NEW_OR_EXIT(GphAnimatedTexture(kPicture, kTransparent, kNoModulation)), kOwnsTexture,
              GphObjectType::Rect),
      reference(reference),
      fadeRatePerS(kFadeRatePerS),
      velocityX(velocityX),
      velocityY(velocityY) {
    // Starts one second's fade below full: 1.0 + (−0.6) = 0.4.
    setAlpha(static_cast<float>(kFullAlpha + fadeRatePerS));
}

int ExhaustParticle::draw() {
    NearestImage image(*this, reference->getGraphicCoord());
    return GphRect::draw();
}

void ExhaustParticle::update(double seconds) {
    move(velocityX * seconds, velocityY * seconds, 0);
    ShpCoord wrapped;
    wrapPoint(*getCoord(), wrapped);
    setCoord(wrapped);
    // Linear fade: from 0.4 at 0.6 per second, the sum reaches 0 after about 0.67 s.
    setAlpha(static_cast<float>(getAlpha() + fadeRatePerS * seconds));
}
