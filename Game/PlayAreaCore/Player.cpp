/*
 * Runs the player's ship: key, special-key and joystick events go through the bindings into held
 * control flags, and each update turns those flags into heading, speed and motion. Update also
 * wraps the ship into the play area, rebuilds the hull points and advances blinking, the EMP ring
 * and the weapon timers. fire spends those timers on an EMP, a starburst, or missiles and guns,
 * appending shots to the caller's list. The saved record holds the values written and read back;
 * reset and restart return the ship to the start keeping fewer or more of them.
 */
#include "Game/PlayAreaCore/Player.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Log.h"
#include "Base/OverlayDepth.h"
#include "Base/Snd/SndListener.h"
#include "Base/Snd/SndManager.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Exhaust.h"
#include "Game/PlayAreaCore/PlayerRecord.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/SoundCues.h"
#include "Game/PlayAreaCore/WorldWrap.h"

namespace {

// Where a ship starts, and its start values.
const double kStartX = 2500;
const double kStartY = 2500;
const int kStartArmor = 5;
const int kStartLives = 3;
const int kStartFireLevel = 1;
// fireGuns reads level 2 as wing guns only, so Easy starts with two shots a volley instead of one.
const int kEasyStartFireLevel = 2;
// Level 1 fires the nose gun, 2 the wing guns, 3 all three.
const int kMaxFireLevel = 3;

// Pictures.
const char* const kShipPicture = "player.png";
const char* const kShieldPicture = "shield.png";
const char* const kEmpPicture = "emp.png";
const int kShipImageKey = 0;
const double kShipLength = 40;
const double kShipWidth = 30;
const double kShieldLength = 44;
const double kShieldWidth = 34;
const double kEmpRestSize = 20;
const double kEmpMaxSize = 512;
const bool kTransparent = true;
const bool kNoModulation = false;
const bool kOwnsTexture = true;
const bool kSharesTexture = false;
const bool kSquareGraphic = true;
const float kOpaque = 1.0f;

// Sounds.
const char* const kLaserSound = "earth_laser.ogg";
const char* const kHitSound = "player_hit.ogg";
const char* const kMissileSoundFiles[Player::kMissileSoundCount] = {
    "missile.ogg",   "missile_2.ogg", "missile_3.ogg", "missile_4.ogg",
    "missile_5.ogg", "missile_6.ogg", "missile_7.ogg"};

// Motion.
const double kTurnRateDegPerS = 180;
const double kThrustPerS2 = 200;
const double kTopSpeed = 400;
// Used by topSpeed in place of kTopSpeed on Easy.
const double kEasyTopSpeed = 200;
const double kDriftPerS2 = 175;
// Braking passes twice the elapsed time to decelerate, so speed drops at 350 a second instead of
// 175.
const double kBrakeFactor = 2;
// Nose and tail lie 20 ahead of and behind the centre; the wings lie 15 either side of the tail
// point.
const double kNoseDistance = 20;
const double kWingDistance = 15;

// Damage.
const int kBlinkMs = 1500;
const int kBlinkBandMs = 250;
const float kDimAlpha = 0.2f;
// Shield alpha is share * 0.5 + 0.2, so a full shield shows at 0.7 and a nearly empty one just
// above 0.2.
const double kShieldAlphaScale = 0.5;
const double kShieldAlphaBase = 0.2;
// With no armour capacity to measure it against, a shield shows at full.
const double kShieldShareWithoutCapacity = 1.0;

// Weapons.
const double kEmpGrowthPerS = 500;
const double kEmpFadePerS = 1.0;
const int kGunIntervalMs = 400;
const int kMissileIntervalMs = 1000;
const int kStarburstIntervalMs = 3000;
// 36 shots 10 degrees apart cover a full circle.
const int kStarburstShots = 36;
const double kStarburstStepDeg = 10;
const double kSprayAngleDeg = 8;
const double kShotSpeedBonus = 500;
const int kGunLifetimeMs = 4000;
const int kMissileLifetimeMs = 10000;

// The ship's controls: the bindings before Abort.
const int kShipControlCount = static_cast<int>(ControlAction::Abort);
// A key of 0 means no key.
const char kNoKey = 0;

// The first of the ship's controls whose binding holds the input, or -1; an
// input meaning none never matches.
template <typename Input>
int findBinding(const ControlBindings& bindings, Input ControlBinding::*field, Input input,
                Input none) {
    // Without this, a none input would select the first control whose binding also holds none.
    if (input == none) {
        return -1;
    }
    // Only actions below Abort are searched, so Abort is never returned from here.
    for (int action = 0; action < kShipControlCount; ++action) {
        if (bindings[action].*field == input) {
            return action;
        }
    }
    return -1;
}

// The cast keeps a negative char out of toupper; matching in upper case lets a lower-case press
// find an upper-case binding.
char upperCase(char key) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
}

// The picture, size, damage, lifetime and homing of one weapon's shots.
struct ShotKind {
    const char* picture;
    double length;
    double width;
    int damage;
    int lifetimeMs;
    bool homing;
};

const bool kHoming = true;
const bool kStraight = false;
// Each kind's damage is also used as its power in appendShot.
const ShotKind kAtomicShot = {"bullet3.png", 32, 32, 5, kGunLifetimeMs, kStraight};
const ShotKind kPlasmaShot = {"bullet2.png", 16, 16, 3, kGunLifetimeMs, kStraight};
const ShotKind kPlainShot = {"bullet1.png", 8, 8, 1, kGunLifetimeMs, kStraight};
const ShotKind kHeatseekingMissile = {"heatseeking.png", 16, 8, 1, kMissileLifetimeMs, kHoming};
const ShotKind kConcussionMissile = {"concussion.png", 16, 16, 10, kMissileLifetimeMs, kStraight};

// The guns' shot: the atomic gun before the plasma cannon before the plain gun.
const ShotKind& gunKind(bool atomic, bool plasmaCannon) {
    if (atomic) {
        return kAtomicShot;
    }
    return plasmaCannon ? kPlasmaShot : kPlainShot;
}

// Appends a shot of the kind from the origin at the heading, at the ship's
// speed plus 500.
void appendShot(std::list<Projectile*>& projectiles, Player* owner, PlayAreaView* playArea,
                const ShotKind& kind, const ShpCoord& origin, double headingDeg) {
    auto* shot = NEW_OR_EXIT(Projectile(owner, playArea, kind.picture, origin.getX(), origin.getY(),
                                        kind.length, kind.width, Projectile::kEarthSide,
                                        Projectile::kPlayerShot));
    shot->setLifetime(kind.lifetimeMs);
    shot->setDamage(kind.damage);
    shot->setPower(kind.damage);
    // Example: a ship moving at 400 launches shots at 900.
    shot->setSpeed(owner->getSpeed() + kShotSpeedBonus);
    shot->setHeading(headingDeg);
    shot->setHoming(kind.homing);
    projectiles.push_back(shot);
}

}  // namespace

// The owner is not used.
Player::Player(AppBase* /*owner*/, Difficulty difficulty) : difficulty(difficulty) {
    saved.maxArmor = kStartArmor;
    saved.armor = kStartArmor;
    saved.lives = kStartLives;
    saved.fireLevel = difficulty == Difficulty::Easy ? kEasyStartFireLevel : kStartFireLevel;
    saved.arrowShown = true;
    setAnchor(SpriteAnchor::Center);
    // Must run before shipRect is built, since the ship picture is looked up in images; a missing
    // picture gives a null texture.
    loadImages();
    setSize(kShipWidth, kShipLength, kSquareGraphic);
    const ShpCoord centre(kStartX, kStartY, kOverlayDepth);
    const auto image = images.find(kShipImageKey);
    GphAnimatedTexture* picture = image != images.end() ? image->second : nullptr;
    // Passed false for texture ownership: the pictures stay in images, which the destructor
    // deletes.
    shipRect = NEW_OR_EXIT(
        GphRect(kShipLength, kShipWidth, &centre, picture, kSharesTexture, GphObjectType::Rect));
    setGraphic(shipRect);
    setPosition(kStartX, kStartY, kOverlayDepth);
    // The exhaust keeps this pointer and reads the ship's state, speed, heading and tail point
    // each step.
    exhaust = NEW_OR_EXIT(Exhaust(this));
    auto* shieldPicture = NEW_OR_EXIT(
        GphAnimatedTexture(kShieldPicture, kTransparent, 0, 0, static_cast<int>(kShieldLength),
                           static_cast<int>(kShieldWidth), kNoModulation));
    shieldRect = NEW_OR_EXIT(GphRect(kShieldLength, kShieldWidth, &centre, shieldPicture,
                                     kOwnsTexture, GphObjectType::Rect));
    auto* empPicture = NEW_OR_EXIT(GphAnimatedTexture(kEmpPicture, kTransparent, kNoModulation));
    empRing = NEW_OR_EXIT(GphRect(kEmpRestSize, kEmpRestSize, &centre, empPicture, kOwnsTexture,
                                  GphObjectType::Rect));
    createSounds();
}

Player::~Player() {
    releaseSounds();
    collisionPoints.clear();
    delete exhaust;
    delete empRing;
    delete shieldRect;
    // The shared picture and the sprite's graphic are detached before the rect is deleted; the
    // pictures themselves are deleted from images below.
    shipRect->setTexture(nullptr);
    setGraphic(nullptr);
    delete shipRect;
    for (auto& image : images) {
        delete image.second;
    }
    images.clear();
}

void Player::loadImages() {
    images[kShipImageKey] = NEW_OR_EXIT(
        GphAnimatedTexture(kShipPicture, kTransparent, 0, 0, static_cast<int>(kShipLength),
                           static_cast<int>(kShipWidth), kNoModulation));
}

void Player::createSounds() {
    laserSound = SndSoundEffect::create(kLaserSound);
    // Seven missile sounds, created in order and released in reverse.
    for (int index = 0; index < kMissileSoundCount; ++index) {
        missileSounds[index] = SndSoundEffect::create(kMissileSoundFiles[index]);
    }
    hitSound = SndSoundEffect::create(kHitSound);
}

void Player::releaseSounds() {
    SndSoundEffect::destroy(&hitSound);
    for (int index = kMissileSoundCount - 1; index >= 0; --index) {
        SndSoundEffect::destroy(&missileSounds[index]);
    }
    SndSoundEffect::destroy(&laserSound);
}

// ---- Frame ----

void Player::update(int ms, double seconds) {
    // Blinking runs even while destroyed.
    if (blinkMs > 0) {
        updateBlinking(ms);
    }
    if (!destroyed) {
        // Steering comes first, so the motion below follows this frame's new heading, read back
        // from the ship rect.
        steer(seconds);
        applyThrust(seconds);
        moveShip(seconds);
        wrapAndListen();
        refreshHullPoints();
        updateEmpRing(ms, seconds);
        runWeaponTimers(ms);
    }
    // Called whether or not the ship is destroyed; Exhaust itself stops emitting when it is.
    exhaust->update(seconds);
}

// Order of drawing: exhaust, EMP ring, ship, then shield; a destroyed ship leaves only its exhaust
// drawn.
void Player::draw() {
    exhaust->draw();
    if (destroyed) {
        return;
    }
    if (emp) {
        empRing->draw();
    }
    Sprite::draw();
    if (saved.shield > 0) {
        shieldRect->draw();
    }
}

void Player::updateBlinking(int ms) {
    blinkMs = std::max(blinkMs - ms, 0);
    // Six bands of 250 ms counted down from 1500, dim first; 0 is full.
    const bool dim = blinkMs > 0 && ((blinkMs - 1) / kBlinkBandMs) % 2 == 1;
    const float alpha = dim ? kDimAlpha : kOpaque;
    shipRect->setAlpha(alpha);
    // The blink scales the shield's own share-based alpha instead of replacing it.
    shieldRect->setAlpha(static_cast<float>(alpha * shieldAlpha));
    // While the EMP is active its ring keeps the alpha updateEmpRing gives it.
    if (!isEmpActive()) {
        empRing->setAlpha(alpha);
    }
}

void Player::steer(double seconds) {
    // Left wins if both flags are set, though pressControl only ever sets one.
    if (turningLeft) {
        turnLeft(seconds);
    } else if (turningRight) {
        turnRight(seconds);
    }
}

void Player::applyThrust(double seconds) {
    // Thrust wins over the brake; with neither held the ship drifts down at 175 a second.
    if (thrusting) {
        accelerate(seconds);
    } else if (braking) {
        decelerate(kBrakeFactor * seconds);
    } else {
        decelerate(seconds);
    }
}

void Player::moveShip(double seconds) {
    const double angle = shipRect->getOrientAngleRadians();
    // The carry is the remainder left by the previous frame in whole-unit mode; returnToStart
    // zeroes it.
    double amountX = std::cos(angle) * seconds * saved.speed + carryX;
    double amountY = std::sin(angle) * seconds * saved.speed + carryY;
    if (!wholeUnitMotion) {
        move(amountX, amountY, 0);
        return;
    }
    // In whole-unit mode the ship moves by whole units and the fractions carry over to the next
    // frame.
    const double stepX = wholeStep(amountX);
    const double stepY = wholeStep(amountY);
    carryX = amountX;
    carryY = amountY;
    move(stepX, stepY, 0);
}

// A positive amount is stepped rounded up, leaving a carry in (-1, 0]; any
// other amount is stepped by whole units while it lies below -1, leaving a
// carry in [-1, 0].
double Player::wholeStep(double& amount) {
    double step = 0;
    // Example: 2.3 steps 3 and carries -0.7; -2.3 steps -2 and carries -0.3; -0.5 steps 0 and
    // carries -0.5.
    if (amount > 0) {
        step = std::ceil(amount);
    } else if (amount < -1) {
        step = -(std::ceil(-amount) - 1);
    }
    amount -= step;
    return step;
}

void Player::wrapAndListen() {
    ShpCoord centre;
    // The sprite position and the sound listener both take the wrapped centre, so sounds are heard
    // from where the ship is drawn.
    wrap.point(*shipRect->getCoord(), centre);
    setPosition(centre.getX(), centre.getY(), centre.getZ());
    SndManager::getListener()->setPosition(centre);
}

void Player::refreshHullPoints() {
    const ShpCoord& centre = *shipRect->getCoord();
    const double angle = shipRect->getOrientAngle();
    // These points feed pickups (all five) and weapons (nose and wings) until the next update
    // moves them.
    nosePoint = offsetAlongHeading(centre, angle, kNoseDistance, 0);
    tailPoint = offsetAlongHeading(centre, angle, -kNoseDistance, 0);
    leftWingPoint = offsetAlongHeading(tailPoint, angle, 0, kWingDistance);
    rightWingPoint = offsetAlongHeading(tailPoint, angle, 0, -kWingDistance);
    collisionPoints = {centre, nosePoint, tailPoint, leftWingPoint, rightWingPoint};
    // Shield and EMP ring follow the centre but do not rotate with the ship.
    shieldRect->setCoord(centre);
    empRing->setCoord(centre);
}

void Player::updateEmpRing(int ms, double seconds) {
    // An EMP that is on but has empTimer 0 is armed, not yet fired; fireEmp sets the timer to 1 to
    // start the growth.
    if (!emp || empTimer <= 0) {
        return;
    }
    empTimer += ms;
    // Example: from 20 at 500 a second the ring passes 512 after about 0.98 s, then endEmp resets
    // it.
    const double size = empRing->getLength() + kEmpGrowthPerS * seconds;
    if (size > kEmpMaxSize) {
        endEmp();
        return;
    }
    empRing->setLength(size);
    empRing->setWidth(size);
    empRing->setAlpha(
        static_cast<float>(std::max(empRing->getAlpha() - kEmpFadePerS * seconds, 0.0)));
}

// Clearing emp here means a ring that has grown out cannot fire again until emp is set again.
void Player::endEmp() {
    emp = false;
    empTimer = 0;
    empRing->setLength(kEmpRestSize);
    empRing->setWidth(kEmpRestSize);
    empRing->setAlpha(kOpaque);
}

void Player::runWeaponTimers(int ms) {
    // Each timer only counts while its weapon is held or owned, so time without it does not build
    // up a ready shot.
    if (firing) {
        gunTimer += ms;
    }
    if (saved.heatseeking || saved.concussion) {
        missileTimer += ms;
    }
    if (saved.starburst) {
        starburstTimer += ms;
    }
}

double Player::getEmpRadius() const {
    // Half the ring's length, because the ring is square; 1.0 when no EMP is active.
    return isEmpActive() ? empRing->getLength() / 2 : 1.0;
}

// ---- Steering ----

void Player::turnLeft(double seconds) {
    // The new heading is built from the rect's current orientation and written back through
    // orientPictures.
    saved.heading = turnedLeft(shipRect->getOrientAngle(), kTurnRateDegPerS * seconds);
    orientPictures(saved.heading);
}

void Player::turnRight(double seconds) {
    saved.heading = turnedRight(shipRect->getOrientAngle(), kTurnRateDegPerS * seconds);
    orientPictures(saved.heading);
}

void Player::accelerate(double seconds) {
    if (saved.speed >= topSpeed()) {
        return;
    }
    // Example: at 200 a second squared a ship from rest reaches 400 in 2 s, and the Easy cap of
    // 200 in 1 s.
    saved.speed = std::min(saved.speed + kThrustPerS2 * seconds, topSpeed());
    // thrustCount goes up one per accelerating frame and down one per slowing frame, and not at
    // all once capped or stopped.
    ++saved.thrustCount;
}

void Player::decelerate(double seconds) {
    if (saved.speed <= 0) {
        return;
    }
    // Example: drifting from 400 to 0 takes about 2.3 s, braking about 1.1 s.
    saved.speed = std::max(saved.speed - kDriftPerS2 * seconds, 0.0);
    --saved.thrustCount;
}

double Player::topSpeed() const {
    return difficulty == Difficulty::Easy ? kEasyTopSpeed : kTopSpeed;
}

void Player::setHeading(double degrees) {
    saved.heading = degrees;
    orientPictures(degrees);
}

double Player::getHeadingRadians() const {
    return saved.heading * kDegreesToRadians;
}

void Player::orientPictures(double degrees) {
    // Rotates both about the z axis; the EMP ring is left unrotated.
    shipRect->setOrientation(degrees, 0, 0, 1);
    shieldRect->setOrientation(degrees, 0, 0, 1);
}

// ---- Input ----

void Player::onKeyDown(char key) {
    if (!destroyed) {
        // Key events are dropped while the ship is destroyed.
        pressControl(findBinding(bindings, &ControlBinding::key, upperCase(key), kNoKey));
    }
}

void Player::onKeyUp(char key) {
    if (!destroyed) {
        releaseControl(findBinding(bindings, &ControlBinding::key, upperCase(key), kNoKey));
    }
}

void Player::onSpecialKeyDown(int keyCode) {
    if (!destroyed) {
        pressControl(
            findBinding(bindings, &ControlBinding::keyCode, keyCode, int(SpecialKey::NONE)));
    }
}

void Player::onSpecialKeyUp(int keyCode) {
    if (!destroyed) {
        releaseControl(
            findBinding(bindings, &ControlBinding::keyCode, keyCode, int(SpecialKey::NONE)));
    }
}

void Player::onJoyDown(int joyCode) {
    if (!destroyed) {
        pressControl(findBinding(bindings, &ControlBinding::joystickCode, joyCode,
                                 int(JoystickInput::NONE)));
    }
}

void Player::onJoyUp(int joyCode) {
    if (!destroyed) {
        releaseControl(findBinding(bindings, &ControlBinding::joystickCode, joyCode,
                                   int(JoystickInput::NONE)));
    }
}

void Player::setBinding(ControlAction action, const ControlBinding& binding) {
    bindings[static_cast<int>(action)] = binding;
}

void Player::pressControl(int action) {
    switch (static_cast<ControlAction>(action)) {
        case ControlAction::TurnLeft:
            // Pressing one turn cancels the other; releasing only clears its own flag.
            turningLeft = true;
            turningRight = false;
            break;
        case ControlAction::TurnRight:
            turningLeft = false;
            turningRight = true;
            break;
        case ControlAction::Thrust:
            thrusting = true;
            break;
        case ControlAction::Brake:
            braking = true;
            break;
        case ControlAction::Fire:
            // The first volley leaves at the next fire call.
            firing = true;
            // 400 meets fireGuns' need of at least kGunIntervalMs at once.
            gunTimer = kGunIntervalMs;
            break;
        case ControlAction::ToggleArrow:
            // Toggled on press only; the release case ignores it.
            saved.arrowShown = !saved.arrowShown;
            break;
        case ControlAction::Abort:
            break;
    }
}

void Player::releaseControl(int action) {
    switch (static_cast<ControlAction>(action)) {
        case ControlAction::TurnLeft:
            turningLeft = false;
            break;
        case ControlAction::TurnRight:
            turningRight = false;
            break;
        case ControlAction::Thrust:
            thrusting = false;
            break;
        case ControlAction::Brake:
            braking = false;
            break;
        case ControlAction::Fire:
            firing = false;
            // With firing false the timer no longer grows, and the next press sets it to the
            // interval again.
            gunTimer = 0;
            break;
        case ControlAction::ToggleArrow:
        case ControlAction::Abort:
            break;
    }
}

// Timers and the EMP are left as they are.
void Player::releaseControls() {
    turningLeft = false;
    turningRight = false;
    thrusting = false;
    braking = false;
    firing = false;
}

// ---- Lifecycle ----

void Player::reset() {
    saved.maxArmor = kStartArmor;
    saved.armor = kStartArmor;
    saved.lives = kStartLives;
    saved.shield = 0;
    saved.fireLevel = difficulty == Difficulty::Easy ? kEasyStartFireLevel : kStartFireLevel;
    saved.plasmaCannon = false;
    saved.atomic = false;
    saved.heatseeking = false;
    saved.concussion = false;
    saved.spray = false;
    saved.starburst = false;
    // Lives are not changed by restart or by returnToStart.
    returnToStart();
}

void Player::restart() {
    saved.armor = saved.maxArmor;
    saved.heatseeking = false;
    saved.concussion = false;
    saved.spray = false;
    saved.starburst = false;
    returnToStart();
}

void Player::returnToStart() {
    // Held controls are cleared so a key held from the last life does not steer the new one.
    releaseControls();
    setPosition(kStartX, kStartY, kOverlayDepth);
    setShipImage(kShipImageKey);
    wholeUnitMotion = false;
    carryX = 0;
    carryY = 0;
    saved.heading = 0;
    saved.speed = 0;
    saved.thrustCount = 0;
    blinkMs = 0;
    destroyed = false;
    gunTimer = 0;
    missileTimer = 0;
    starburstTimer = 0;
    // endEmp also turns off any EMP left from before.
    endEmp();
    shipRect->setAlpha(kOpaque);
    orientPictures(saved.heading);
    // Recomputes the shield's alpha, which blinking may have dimmed.
    setShield(saved.shield);
    // Old exhaust dots are removed so none drift near the new start.
    exhaust->clearParticles();
}

void Player::setDestroyed(bool value) {
    destroyed = value;
    // Both destroying and reviving clear held controls.
    releaseControls();
}

void Player::setShipImage(int index) {
    // The index is stored even when no picture has it; the rect then keeps its current texture.
    saved.imageIndex = index;
    const auto image = images.find(index);
    if (image != images.end()) {
        shipRect->setTexture(image->second);
    }
}

// ---- Damage ----

void Player::changeArmor(int delta) {
    // Example: shield 3 hit for 5 leaves shield -2, so 2 reaches armour and the shield shows 0;
    // shield 5 hit for 3 leaves 2 and armour untouched.
    if (delta < 0 && saved.shield > 0) {
        saved.shield += delta;
        delta = std::min(saved.shield, 0);
        setShield(std::max(saved.shield, 0));
        blinkMs = kBlinkMs;
        restartSound(hitSound);
    }
    // The upper bound is kept at 0 or more so the clamp's bounds are in order even with no
    // capacity.
    saved.armor = std::clamp(saved.armor + delta, 0, std::max(saved.maxArmor, 0));
    if (saved.armor == 0) {
        setDestroyed(true);
    } else if (delta < 0) {
        blinkMs = kBlinkMs;
        // Unlike the shield hit, an armour hit does not cut short a hit sound already playing.
        startSoundUnlessPlaying(hitSound);
    }
}

void Player::setShield(int points) {
    saved.shield = points;
    // Example: shield 5 of capacity 5 gives share 1 and alpha 0.7; a shield above capacity goes
    // past 0.7.
    const double share = saved.maxArmor > 0 ? static_cast<double>(points) / saved.maxArmor
                                            : kShieldShareWithoutCapacity;
    shieldAlpha = share * kShieldAlphaScale + kShieldAlphaBase;
    shieldRect->setAlpha(static_cast<float>(shieldAlpha));
}

void Player::addArmorCapacity(int amount) {
    saved.maxArmor += amount;
    saved.armor += amount;
}

void Player::setStarburst(bool on) {
    saved.starburst = on;
    // The timer starts at the interval, so the first burst leaves once one more frame has been
    // counted; fireStarburst needs strictly more.
    starburstTimer = kStarburstIntervalMs;
}

void Player::addFireLevel(int levels) {
    // Capped at 3; there is no lower bound.
    saved.fireLevel = std::min(saved.fireLevel + levels, kMaxFireLevel);
}

bool Player::isHitBy(const Projectile* projectile) const {
    // While blinking the ship cannot be hit, and friendly shots never hit it.
    if (isBlinking() || projectile->isFriendly()) {
        return false;
    }
    ShpCoord image;
    // The test uses the shot's image nearest the ship and strict bounds, so a shot exactly on an
    // edge misses.
    wrap.offset(getGraphicCoord(), ShpCoord(projectile->getX(), projectile->getY(), 0), image);
    return getLeft() < image.getX() && image.getX() < getRight() && getBottom() < image.getY() &&
           image.getY() < getTop();
}

bool Player::touchesPickup(const Sprite* pickup) const {
    ShpCoord image;
    wrap.offset(getGraphicCoord(), ShpCoord(pickup->getX(), pickup->getY(), 0), image);
    const double half = pickup->getHalfLength();
    // Any one of the five hull points inside the pickup's square counts; blinking and destruction
    // are not checked here.
    return std::any_of(collisionPoints.begin(), collisionPoints.end(), [&](const ShpCoord& point) {
        return image.getX() - half < point.getX() && point.getX() < image.getX() + half &&
               image.getY() - half < point.getY() && point.getY() < image.getY() + half;
    });
}

// ---- Weapons ----

void Player::fire(PlayAreaView* playArea, std::list<Projectile*>& projectiles) {
    // An EMP or starburst uses up the call; otherwise missiles go first and the guns are told
    // whether the nose is taken.
    if (!firing || fireEmp() || fireStarburst(playArea, projectiles)) {
        return;
    }
    const bool noseUsed = fireMissiles(playArea, projectiles);
    fireGuns(playArea, projectiles, noseUsed);
}

bool Player::fireEmp() {
    // Fires only once per armed EMP, and adds no projectile; the ring itself does the work in
    // updateEmpRing.
    if (!emp || empTimer != 0) {
        return false;
    }
    empTimer = 1;
    empRing->setAlpha(kOpaque);
    restartSound(laserSound);
    return true;
}

bool Player::fireStarburst(PlayAreaView* playArea, std::list<Projectile*>& projectiles) {
    // Strictly more than 3000 ms; all 36 shots leave the ship's centre, turning left 10 degrees
    // each.
    if (starburstTimer <= kStarburstIntervalMs) {
        return false;
    }
    starburstTimer = 0;
    const ShotKind& kind = gunKind(saved.atomic, saved.plasmaCannon);
    double angle = saved.heading;
    for (int shot = 0; shot < kStarburstShots; ++shot) {
        appendShot(projectiles, this, playArea, kind, getGraphicCoord(), angle);
        angle = turnedLeft(angle, kStarburstStepDeg);
    }
    restartSound(laserSound);
    return true;
}

bool Player::fireMissiles(PlayAreaView* playArea, std::list<Projectile*>& projectiles) {
    // Strictly more than 1000 ms; both missiles leave the nose, and the sound plays even when the
    // timer was built up but neither missile is now held.
    if (missileTimer <= kMissileIntervalMs) {
        return false;
    }
    missileTimer = 0;
    bool noseUsed = false;
    if (saved.heatseeking) {
        appendShot(projectiles, this, playArea, kHeatseekingMissile, nosePoint, saved.heading);
        noseUsed = true;
    }
    if (saved.concussion) {
        appendShot(projectiles, this, playArea, kConcussionMissile, nosePoint, saved.heading);
        noseUsed = true;
    }
    // The index is 1-based: the sound at index - 1 plays, then 7 becomes 7 % 7 + 1 = 1, cycling
    // from 1 to 7.
    restartSound(missileSounds[missileSoundIndex - 1]);
    missileSoundIndex = missileSoundIndex % kMissileSoundCount + 1;
    return noseUsed;
}

void Player::fireGuns(PlayAreaView* playArea, std::list<Projectile*>& projectiles, bool noseUsed) {
    // The guns use at least 400 ms, unlike the strict checks for missiles and starburst.
    if (gunTimer < kGunIntervalMs) {
        return;
    }
    gunTimer = 0;
    const ShotKind& kind = gunKind(saved.atomic, saved.plasmaCannon);
    const bool noseGun = saved.fireLevel != 2;
    const bool wingGuns = saved.fireLevel != 1;
    // A missile from the nose this call takes the place of the nose gun.
    if (noseGun && !noseUsed) {
        appendShot(projectiles, this, playArea, kind, nosePoint, saved.heading);
    }
    if (wingGuns) {
        appendShot(projectiles, this, playArea, kind, leftWingPoint, saved.heading);
        appendShot(projectiles, this, playArea, kind, rightWingPoint, saved.heading);
    }
    if (saved.spray) {
        // Spray adds one shot from each wing, 8 degrees outward; the right angle is raised by a
        // full turn at or below 0, so heading 5 gives -3 raised by a full turn.
        const double rightAngle = saved.heading - kSprayAngleDeg;
        appendShot(projectiles, this, playArea, kind, leftWingPoint,
                   turnedLeft(saved.heading, kSprayAngleDeg));
        appendShot(projectiles, this, playArea, kind, rightWingPoint,
                   rightAngle <= 0 ? rightAngle + kFullTurnDeg : rightAngle);
    }
    restartSound(laserSound);
}

// ---- Saved record ----

int Player::write(std::ostream& out) const {
    // The record's values, then the sprite's body, then the closing tag; a failed sprite write
    // stops before the tag.
    saved.writeValues(out);
    if (Sprite::write(out) != 0) {
        return -1;
    }
    out << PlayerRecord::closingTag() << '\n';
    // Any earlier stream failure, including one in writeValues, shows here.
    return out ? 0 : -1;
}

int Player::read(std::istream& in) {
    PlayerRecord loaded;
    std::string spriteBody;
    std::istringstream spriteRecord;
    if (loaded.read(in, spriteBody) == 0) {
        // When the record fails to read, the sprite stream stays empty and the check below rejects
        // it.
        spriteRecord.str(spriteBody);
    }
    if (spriteBody.empty() || Sprite::read(spriteRecord) != 0) {
        LOG("ERROR! Damaged player record; the ship is left as it was.");
        return -1;
    }
    // saved is only replaced once both parts read back.
    saved = loaded;
    // Recomputes the shield's alpha from the loaded shield and capacity.
    setShield(loaded.shield);
    return 0;
}
