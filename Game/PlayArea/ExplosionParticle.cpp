/*
 * An explosion particle whose picture, fade rate and growth are chosen from the blast's size and
 * look at construction. update moves it by its fixed velocity without wrapping, fades it and grows
 * it. reset restores its first side and alpha for a replay. draw places it at its image nearest
 * the reference player.
 */
#include "Game/PlayArea/ExplosionParticle.h"

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"

namespace {
const double kFadeRatePerS = -0.5;
const double kBigBlastFadeRatePerS = -0.75;
// How fast the specks of the bigger blasts swell, in units per second.
const double kMediumGrowthPerS = 100;
const double kLargeGrowthPerS = 150;
const bool kTransparent = true;
const bool kNoModulation = false;
const bool kOwnsTexture = true;

// The EMP look wins over size, so an EMP blast of any size uses the EMP picture.
const char* pictureFor(ExplosionSize kind, bool emp) {
    if (emp) {
        return "emp_explosion.png";
    }
    switch (kind) {
        case ExplosionSize::Medium:
            return "exhaust_medium.png";
        case ExplosionSize::Large:
            return "exhaust_large.png";
        case ExplosionSize::Small:
            break;
    }
    return "exhaust.png";
}

double growthFor(ExplosionSize kind) {
    switch (kind) {
        case ExplosionSize::Medium:
            return kMediumGrowthPerS;
        case ExplosionSize::Large:
            return kLargeGrowthPerS;
        case ExplosionSize::Small:
            break;
    }
    return 0;
}
}  // namespace

ExplosionParticle::ExplosionParticle(const Player* reference, double velocityX, double velocityY,
                                     double side, const ShpCoord& position, ExplosionSize kind,
                                     bool emp)
    : GphRect(side, side, &position,
              NEW_OR_EXIT(GphAnimatedTexture(pictureFor(kind, emp), kTransparent, kNoModulation)),
              kOwnsTexture, GphObjectType::Rect),
      reference(reference),
      fadeRatePerS(!emp && kind != ExplosionSize::Small ? kBigBlastFadeRatePerS : kFadeRatePerS),
      growthPerS(growthFor(kind)),
      velocityX(velocityX),
      velocityY(velocityY),
      startSide(side) {
    setAlpha(kStartAlpha);
}

int ExplosionParticle::draw() {
    NearestImage image(reference->getWrap(), *this, reference->getGraphicCoord());
    return GphRect::draw();
}

void ExplosionParticle::update(double seconds) {
    move(velocityX * seconds, velocityY * seconds, 0);
    setAlpha(static_cast<float>(getAlpha() + fadeRatePerS * seconds));
    // Small particles have zero growth and keep their side.
    if (growthPerS != 0) {
        setLength(getLength() + growthPerS * seconds);
        setWidth(getWidth() + growthPerS * seconds);
    }
}

// Velocity and position are left alone; the caller sets the coordinate.
void ExplosionParticle::reset() {
    setLength(startSide);
    setWidth(startSide);
    setAlpha(kStartAlpha);
}
