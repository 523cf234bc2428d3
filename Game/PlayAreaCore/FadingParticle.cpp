/*
 * Gives each trail puff its life: the constructor makes a picture the rect owns and sets the start
 * alpha, and update moves the puff by velocity times elapsed seconds, wraps it into the play area
 * and lowers its alpha.
 */
#include "Game/PlayAreaCore/FadingParticle.h"

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"

namespace {
const double kFadeRatePerS = -0.6;
const bool kTransparent = true;
const bool kNoModulation = false;
const bool kOwnsTexture = true;
}  // namespace

FadingParticle::FadingParticle(const Player* reference, const std::string& picture, double size,
                               float alpha, double velocityX, double velocityY,
                               const ShpCoord& position)
    : GphRect(size, size, &position,
              NEW_OR_EXIT(GphAnimatedTexture(picture, kTransparent, kNoModulation)), kOwnsTexture,
              GphObjectType::Rect),
      reference(reference),
      velocityX(velocityX),
      velocityY(velocityY) {
    setAlpha(alpha);
}

int FadingParticle::draw() {
    // This object stays in scope until the return, so it is alive while the rect draws.
    NearestImage image(reference->getWrap(), *this, reference->getGraphicCoord());
    return GphRect::draw();
}

void FadingParticle::update(double seconds) {
    move(velocityX * seconds, velocityY * seconds, 0);
    ShpCoord wrapped;
    reference->getWrap().point(*getCoord(), wrapped);
    setCoord(wrapped);
    // Example: a dot starting at 0.4 falls below the trail's 0.01 cutoff after (0.4 - 0.01) / 0.6,
    // about 0.65 s.
    setAlpha(static_cast<float>(getAlpha() + kFadeRatePerS * seconds));
}
