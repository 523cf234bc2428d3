/*
 * Each frame the satellite turns left at its slow rate. Once captured, it also grows and fades
 * until its alpha reaches the gone threshold. The outline's points and the centre are its
 * collision points. capture only sets the flag and plays the sound, so the swelling starts with
 * the next update.
 */
#include "Game/Ships/AlienSatellite2.h"

#include "Base/Snd/SndSoundEffect.h"
#include "Game/PlayAreaCore/SoundCues.h"

namespace {
const bool kSquareGraphic = true;
}  // namespace

AlienSatellite2::AlienSatellite2(Player* player, PlayAreaView* playArea, double x, double y)
    : Ship(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
           kAlienSide, ShipType::AlienSatellite2),
      captureSound(SndSoundEffect::create("satellite.ogg")) {
    applyHardFireInterval(kHardFireIntervalMs);
    finishConstruction(x, y, kLength, kWidth);
    setAge(kStartAgeMs);
}

AlienSatellite2::~AlienSatellite2() {
    SndSoundEffect::destroy(&captureSound);
}

// It spins in every frame, stunned or captured alike.
void AlienSatellite2::update(int, double seconds) {
    turnLeft(seconds);
    if (captured) {
        swellAndFade(seconds);
    }
    const ShpCoord centre = wrapIntoPlayArea();
    outline = satelliteOutline(centre, getHeading());
    setCollisionPoints({centre, outline.nose, outline.tailLeft, outline.tailRight, outline.noseLeft,
                        outline.noseRight});
}

void AlienSatellite2::swellAndFade(double seconds) {
    // Example: at 60 frames a second, seconds is about 0.0167, so width and length each grow by
    // about 0.83 and alpha falls by 0.025; from an alpha of 1 it takes 0.6 s to reach 0.1.
    const double swell = kSwellPerS * seconds;
    setSize(getWidth() + swell, getLength() + swell, kSquareGraphic);
    const double alpha = getAlpha() - kFadePerS * seconds;
    setAlpha(static_cast<float>(alpha));
    // gone is only ever set, never cleared, and isGone reports it.
    if (alpha <= kGoneAlpha) {
        gone = true;
    }
}

void AlienSatellite2::capture() {
    // Only the first touch plays the sound; later touches just set the flag again.
    if (!captured) {
        restartSound(captureSound);
    }
    captured = true;
}

bool AlienSatellite2::isHitBy(const Projectile*) const {
    return false;
}

void AlienSatellite2::getGunPositions(std::list<ShpCoord>&) const {}

void AlienSatellite2::loadImages() {
    loadPicture("aliensatellite1.png", kLength, kWidth);
}
