#include "Game/Ships/Smoke.h"

#include "Base/FatalError.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/Ships/Ship.h"
#include "Game/Ships/SmokeParticle.h"

namespace {
// The damage ratio: hull left over the full hull, over 4 (0 to 0.25).
const double kRatioDivisor = 4.0;
// The start alpha of new puffs: the first row whose ratio the ship's lies
// below, else the last.
struct OpacityRow {
    double ratioBelow;
    float alpha;
};
const OpacityRow kOpacityRows[] = {
    {0.05, 0.9f}, {0.09, 0.8f}, {0.13, 0.7f}, {0.17, 0.6f}, {0.21, 0.5f}};
const float kLightDamageAlpha = 0.4f;

// A large puff comes with the first frame after more than this has gathered.
const double kLargePuffIntervalS = 0.05;
const double kLargePuffSize = 25;
const double kSmallPuffSize = 15;
// Large puffs leave at the ship's speed divided by 1 to 6, 170 to 189.9
// degrees from its heading; a ship at rest throws them as if it flew at 150.
const ParticleTrail::Cone kLargePuffCone = {6, 170, 200};
const double kRestingThrowSpeed = 150;
}  // namespace

Smoke::Smoke(const Player* player, const Ship* ship, bool fixedDirection)
    : player(player), ship(ship), fixedDirection(fixedDirection) {}

void Smoke::updateParticles(double seconds) {
    fadeParticles(seconds);
    if (ship->getHull() >= ship->getMaxHull() || !ship->isOnScreen()) {
        return;
    }
    const double ratio = damageRatio();
    const float alpha = opacityFor(ratio);
    emitLargePuff(seconds, alpha);
    emitSmallPuff(seconds, ratio, alpha);
}

double Smoke::damageRatio() const {
    return static_cast<double>(ship->getHull()) / ship->getMaxHull() / kRatioDivisor;
}

float Smoke::opacityFor(double ratio) {
    for (const OpacityRow& row : kOpacityRows) {
        if (ratio < row.ratioBelow) {
            return row.alpha;
        }
    }
    return kLightDamageAlpha;
}

void Smoke::emitLargePuff(double seconds, float alpha) {
    if (largePuffTimerS <= kLargePuffIntervalS) {
        largePuffTimerS += seconds;
        return;
    }
    largePuffTimerS = 0;
    const double speed = ship->getSpeed() == 0 ? kRestingThrowSpeed : ship->getSpeed();
    const double baseDeg = fixedDirection ? 0 : ship->getHeading();
    const Velocity velocity = throwBack(speed, baseDeg, kLargePuffCone);
    addParticle(NEW_OR_EXIT(SmokeParticle(player, velocity.x, velocity.y, SmokeParticle::kLarge,
                                          kLargePuffSize, alpha, ship->getFocusPoint())));
}

void Smoke::emitSmallPuff(double seconds, double ratio, float alpha) {
    if (smallPuffTimerS <= ratio) {
        smallPuffTimerS += seconds;
        return;
    }
    smallPuffTimerS = 0;
    const Velocity velocity = throwBack(ship->getSpeed(), ship->getHeading(), kNarrowCone);
    addParticle(NEW_OR_EXIT(SmokeParticle(player, velocity.x, velocity.y, SmokeParticle::kSmall,
                                          kSmallPuffSize, alpha, ship->getFocusPoint())));
}
