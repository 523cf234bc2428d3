/*
 * Makes a collectable pickup: a square textured rect that spins about its vertical axis and is
 * drawn at its image nearest the player. Number kinds use a larger flat picture and their own
 * sound; the other kinds use a token picture. update returns -1 once the alpha has fallen to 0.1
 * or below, and 0 otherwise. A collected pickup grows and fades fast; an uncollected one fades
 * slowly after 30 seconds unless it is persistent.
 */
#include "Game/PlayArea/Powerup.h"

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"

namespace {

const double kDepth = -20;
const double kTokenSize = 32;
const double kNumberSize = 40;
const char* const kTokenSound = "powerup.ogg";
const char* const kNumberSound = "bonus.ogg";

const double kSpinDegPerS = 270;
// The flat number pictures turn back by half a turn past a quarter turn.
const double kFrontLimitDeg = 90;
const double kHalfTurnDeg = 180;
const double kGrowthPerS = 50;
const float kCollectedFadePerS = 1.5f;
const float kAgedFadePerS = 0.5f;
const float kGoneAlpha = 0.1f;
const int kLifetimeMs = 30000;

const bool kTransparent = true;
const bool kNoModulation = false;
const bool kOwnsTexture = true;
const bool kSquareGraphic = true;

// The picture of each kind, in PowerupKind order.
const char* const kPictures[] = {"powerup_armor1.png",
                                 "powerup_atomic1.png",
                                 "powerup_concussion1.png",
                                 "powerup_heatseeking1.png",
                                 "powerup_doublefire1.png",
                                 "powerup_plasmacannon.png",
                                 "powerup_repair1.png",
                                 "powerup_shield1.png",
                                 "powerup_spray1.png",
                                 "powerup_starburst1.png",
                                 "powerup_emp.png",
                                 "2x.png",
                                 "3x.png",
                                 "50.png",
                                 "100.png",
                                 "250.png",
                                 "500.png"};

GphAnimatedTexture* makePicture(PowerupKind kind, bool flatNumber) {
    const char* picture = kPictures[static_cast<int>(kind)];
    if (flatNumber) {
        const int side = static_cast<int>(kNumberSize);
        return NEW_OR_EXIT(
            GphAnimatedTexture(picture, kTransparent, 0, 0, side, side, kNoModulation));
    }
    return NEW_OR_EXIT(GphAnimatedTexture(picture, kTransparent, kNoModulation));
}

}  // namespace

Powerup::Powerup(Player* player, PowerupKind kind, double x, double y)
    : player(player), kind(kind) {
    setAnchor(SpriteAnchor::Center);
    const bool flatNumber = isFlatNumber();
    const double size = flatNumber ? kNumberSize : kTokenSize;
    setSize(size, size, kSquareGraphic);
    const ShpCoord centre(x, y, kDepth);
    rect = NEW_OR_EXIT(GphRect(size, size, &centre, makePicture(kind, flatNumber), kOwnsTexture,
                               GphObjectType::Rect));
    // The y axis is the spin axis, so rotate turns the picture about its vertical.
    rect->setAxis(0, 1, 0);
    setGraphic(rect);
    setPosition(x, y, kDepth);
    sound = SndSoundEffect::create(flatNumber ? kNumberSound : kTokenSound);
}

Powerup::~Powerup() {
    // The sound is checked for null here and in collect.
    if (sound != nullptr) {
        SndSoundEffect::destroy(&sound);
    }
    // The graphic is detached before the rect it points to is deleted.
    setGraphic(nullptr);
    delete rect;
}

bool Powerup::isFlatNumber() const {
    // Relies on the number kinds coming last in PowerupKind, from Multiplier2 on.
    return kind >= PowerupKind::Multiplier2;
}

void Powerup::draw() {
    NearestImage image(player->getWrap(), *rect, player->getGraphicCoord());
    rect->draw();
}

bool Powerup::isInView() const {
    NearestImage image(player->getWrap(), *rect, player->getGraphicCoord());
    return rect->isInView();
}

void Powerup::collect() {
    // The collected flag stops a second collect from playing the sound again; collecting twice
    // changes nothing else.
    if (sound != nullptr && !collected) {
        sound->play();
    }
    collected = true;
}

int Powerup::update(int ms, double seconds) {
    spin(seconds);
    return collected ? fadeCollected(seconds) : fadeWithAge(ms, seconds);
}

void Powerup::spin(double seconds) {
    rect->rotate(kSpinDegPerS * seconds);
    // Keeps a flat number's angle at 90 degrees or below: at 85 degrees, a 0.05 second frame adds
    // 13.5 to reach 98.5, which becomes -81.5.
    if (isFlatNumber() && rect->getAngle() > kFrontLimitDeg) {
        rect->setAngle(rect->getAngle() - kHalfTurnDeg);
    }
}

int Powerup::fadeCollected(double seconds) {
    const double growth = kGrowthPerS * seconds;
    setSize(getWidth() + growth, getLength() + growth, kSquareGraphic);
    setAlpha(static_cast<float>(getAlpha() - kCollectedFadePerS * seconds));
    // Example: from an alpha of 1, fading 1.5 per second reaches 0.1 after 0.6 seconds, by which
    // time each side has grown 30 units.
    return getAlpha() <= kGoneAlpha ? -1 : 0;
}

int Powerup::fadeWithAge(int ms, double seconds) {
    age += ms;
    // Age keeps counting even for a persistent pickup. Otherwise, at 0.5 per second, an alpha of 1
    // reaches 0.1 about 1.8 seconds after the 30 seconds are up.
    if (age <= kLifetimeMs || persistent) {
        return 0;
    }
    setAlpha(static_cast<float>(getAlpha() - kAgedFadePerS * seconds));
    return getAlpha() <= kGoneAlpha ? -1 : 0;
}
