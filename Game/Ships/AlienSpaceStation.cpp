/*
 * Loads the damaged picture sequence and then the plain picture. Each frame the station picks the
 * damage frame for its look and starts the smoke when that call returns true. It then aims through
 * GunStructure and steps the smoke. A hit needs the box and a circle of radius 190 around the
 * centre.
 */
#include "Game/Ships/AlienSpaceStation.h"

#include <vector>

#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/HitCircle.h"
#include "Game/Ships/HullLimits.h"

namespace {
const int kDamagePictures = 11;
// The plain look is the picture after the damage pictures.
const unsigned int kPlainLookFrame = 12;
const double kHitSquaredRadius = 190 * 190;
}  // namespace

AlienSpaceStation::AlienSpaceStation(Player* player, PlayAreaView* playArea, int variant, double x,
                                     double y)
    : GunStructure(player, playArea, kPoints, kHull, kFireIntervalMs, ShipType::AlienSpaceStation),
      variant(variant),
      smoke(player, this) {
    finishStructure(x, y, kLength, kWidth, kHardFireIntervalMs);
    // Any variant other than kPlainLook keeps the first frame and shows its damage.
    if (variant == kPlainLook) {
        showFrame(kPlainLookFrame);
    }
}

void AlienSpaceStation::loadImages() {
    std::vector<std::string> pictures =
        damagePictureNames("alienstation2.png", "alienstation2_damaged", kDamagePictures);
    // Appended last, so after the intact picture and the 11 damaged ones it lands at frame 12, the
    // index kPlainLookFrame names.
    pictures.push_back("alienstation.png");
    addFrames(pictures, static_cast<int>(kLength), static_cast<int>(kWidth));
}

void AlienSpaceStation::update(int ms, double seconds) {
    // The damaged look: picture 1 below 200, one more every 16 down to 11
    // below 40. The plain look keeps its picture.
    static const std::vector<int> kDamageHullLimits = steppedHullLimits(200, 16, 40);
    static const std::vector<int> kNoLimits;
    const bool plain = variant == kPlainLook;
    // For the plain look the limits are empty and frame 12 is passed, yet the call's result still
    // starts the smoke, so both looks smoke once hit.
    if (showDamageFrameForHull(plain ? kNoLimits : kDamageHullLimits,
                               plain ? kPlainLookFrame : 0)) {
        smoke.start();
    }
    aimAtTarget(ms, seconds);
    smoke.update(seconds);
}

bool AlienSpaceStation::isHitBy(const Projectile* projectile) const {
    // One circle on the graphic centre with squared radius 190², tested only after Ship's box
    // check passes.
    return Ship::isHitBy(projectile) && liesInAnyCircle(getWrap(), projectile->getGraphicCoord(),
                                                        {{getGraphicCoord(), kHitSquaredRadius}});
}

void AlienSpaceStation::drawExtra() {
    smoke.draw();
}

void AlienSpaceStation::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getGraphicCoord());
}
