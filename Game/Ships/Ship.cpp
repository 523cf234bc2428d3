/*
 * Shared behaviour of every non-player ship: building its picture and graphic, moving and turning
 * it, stun and collision timers, hit and collision tests, and firing. A subclass constructor sets
 * its own fields and must then call finishConstruction, which runs the virtual loadImages to fill
 * the key-0 texture before the graphic is made over it. Position tests and sounds first go through
 * the play area's WorldWrap, so they use the nearest image of a point. fire and fireVolleyToward
 * turn the gun points from getGunPositions into projectiles, and both share the off-screen volley
 * counter.
 */
#include "Game/Ships/Ship.h"

#include <algorithm>
#include <cmath>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphTexture.h"
#include "Base/OverlayDepth.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/PlayAreaView.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/SoundCues.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/ShipKind.h"

namespace {

// Every picture loader writes this one map slot, and finishConstruction, showFrame and the
// destructor use the texture stored there.
const int kPictureKey = 0;
const bool kNoModulation = false;
const bool kSharesTexture = false;
const bool kSquareGraphic = true;
const bool kNotHoming = false;

// Used by both accelerate and decelerate: over 0.5 s the speed changes by 100 units per second.
const double kAccelerationPerS2 = 200;
// The player's EMP stuns for this long of play.
const double kStunSeconds = 8;
// Start value of the cooldown, which reduceCollisionCooldown counts down to 0.
const int kCollisionCooldownMs = 500;
// collidesWithPlayer uses <=, so a ship aged exactly 500 ms still cannot touch the player.
const int kYoungAgeMs = 500;
// A ship counts as on screen within this much of the player on each axis.
const double kScreenReachX = 800;
// Both reaches are compared strictly, so a ship exactly 800 units away on x counts as off screen.
const double kScreenReachY = 600;
// Off screen, two fire requests in three are heard but make no shots.
const int kSilentOffScreenVolleys = 2;
// Set on every shot that appendShot makes, whatever its style.
const int kShotLifetimeMs = 1500;
// Added to the firing ship's own speed: a ship moving at 150 fires shots at 450.
const double kShotSpeedBonus = 300;

// getShotSoundFile picks one of these four files.
const char* const kEarthLaserSound = "earth_laser.ogg";
const char* const kEarthCannonSound = "earth_cannon.ogg";
const char* const kAlienLaserSound = "alien_laser.ogg";
const char* const kAlienCannonSound = "alien_cannon.ogg";

}  // namespace

// shotSound is made in the initializer list through getShotSoundFile, which reads player, type and
// earthSide. Those members are declared before shotSound, so they are already set. hullLastShown
// starts at full hull, so the first loss of hull changes the damage frame.
Ship::Ship(Player* player, PlayAreaView* playArea, int points, int hull, double turnRateDegPerS,
           double maxSpeedPerS, int fireIntervalMs, bool earthSide, ShipType type)
    : player(player),
      playArea(playArea),
      wrap(playArea->getWrap()),
      type(type),
      earthSide(earthSide),
      points(points),
      maxHull(hull),
      hull(hull),
      turnRateDegPerS(turnRateDegPerS),
      maxSpeedPerS(maxSpeedPerS),
      fireIntervalMs(fireIntervalMs),
      shotSound(SndSoundEffect::create(getShotSoundFile())),
      hullLastShown(hull) {}

// The rectangle's texture and the sprite's graphic are cleared before the rectangle is deleted.
// The texture belongs to images, whose textures are deleted afterwards.
Ship::~Ship() {
    collisionPoints.clear();
    if (shipRect != nullptr) {
        shipRect->setTexture(nullptr);
        setGraphic(nullptr);
        delete shipRect;
        shipRect = nullptr;
    }
    for (auto& image : images) {
        delete image.second;
    }
    images.clear();
    SndSoundEffect::destroy(&shotSound);
}

// For example, an alien ship whose kind has cannon shots gets the alien cannon sound, except an
// AlienBase on Easy, which gets the alien laser sound.
std::string Ship::getShotSoundFile() const {
    const bool laser = shipKind(type).shotSound == ShotSound::Laser;
    if (earthSide) {
        return laser ? kEarthLaserSound : kEarthCannonSound;
    }
    const bool easyBase =
        type == ShipType::AlienBase && player->getDifficulty() == Difficulty::Easy;
    return laser || easyBase ? kAlienLaserSound : kAlienCannonSound;
}

// ---- Special kinds ----

Ship* Ship::launchWhenReady() {
    // The base never launches anything; carriers override this.
    return nullptr;
}

void Ship::leaveBehind(std::list<Ship*>& /*out*/) const {}

WreckSequence* Ship::getWreckSequence() {
    return nullptr;
}

void Ship::spawnSegments(int /*count*/, std::list<Ship*>& /*out*/) {}

void Ship::detachFromChain() {}

Towable* Ship::getTowable() {
    return nullptr;
}

const Towable* Ship::getTowable() const {
    return nullptr;
}

Capturable* Ship::getCapturable() {
    return nullptr;
}

const Capturable* Ship::getCapturable() const {
    return nullptr;
}

// ---- Construction ----

void Ship::applyEasyMaxSpeed(double easyMaxSpeed) {
    // On other difficulties the value given to the constructor stays.
    if (player->getDifficulty() == Difficulty::Easy) {
        maxSpeedPerS = easyMaxSpeed;
    }
}

void Ship::applyHardFireInterval(int hardFireIntervalMs) {
    if (player->getDifficulty() == Difficulty::Hard) {
        fireIntervalMs = hardFireIntervalMs;
    }
}

// loadImages runs before the texture lookup, so the class's pictures exist when the rectangle is
// built. If loadImages stored nothing under key 0, the rectangle gets a null texture.
void Ship::finishConstruction(double x, double y, double length, double width) {
    setAnchor(SpriteAnchor::Center);
    loadImages();
    // find rather than operator[], so a missing picture does not leave a null entry in the map.
    const auto picture = images.find(kPictureKey);
    GphAnimatedTexture* texture = picture != images.end() ? picture->second : nullptr;
    // setSize takes width first, while GphRect below takes length first.
    setSize(width, length, kSquareGraphic);
    const ShpCoord centre(x, y, kOverlayDepth);
    shipRect =
        NEW_OR_EXIT(GphRect(length, width, &centre, texture, kSharesTexture, GphObjectType::Rect));
    setGraphic(shipRect);
    setPosition(x, y, kOverlayDepth);
}

// Base ships load no pictures.
void Ship::loadImages() {}

// ---- Pictures ----

void Ship::loadPicture(const std::string& file, int length, int width) {
    // The region starts at the picture's origin and is always colour-keyed.
    loadPictureRegion(file, {0, 0, length, width}, kTransparent);
}

void Ship::loadWholePicture(const std::string& file) {
    // operator[] inserts null on the first call, and deleting null does nothing; after that, the
    // old texture is freed before it is replaced.
    delete images[kPictureKey];
    images[kPictureKey] = NEW_OR_EXIT(GphAnimatedTexture(file, kTransparent, kNoModulation));
}

void Ship::loadPictureRegion(const std::string& file, const PictureRegion& region,
                             bool transparency) {
    delete images[kPictureKey];
    images[kPictureKey] = NEW_OR_EXIT(GphAnimatedTexture(
        file, transparency, region.x, region.y, region.length, region.width, kNoModulation));
}

// Frame numbers follow the order of files. With damagePictureNames, frame 0 is the intact picture
// and frame n is damaged picture n.
void Ship::addFrames(const std::vector<std::string>& files, int length, int width) {
    GphAnimatedTexture* texture = framesTexture();
    for (const std::string& file : files) {
        texture->addFrame(
            NEW_OR_EXIT(GphTexture(file, kTransparent, 0, 0, length, width, kNoModulation)));
    }
}

GphAnimatedTexture* Ship::framesTexture() {
    // A reference into the map, so a texture made here is stored in place.
    GphAnimatedTexture*& texture = images[kPictureKey];
    if (texture == nullptr) {
        texture = NEW_OR_EXIT(GphAnimatedTexture());
    }
    return texture;
}

std::vector<std::string> Ship::damagePictureNames(const std::string& intactFile,
                                                  const std::string& damagedStem,
                                                  int damagedCount) {
    // For example, ("ship.png", "ship_dmg", 2) gives ship.png, ship_dmg1.png, ship_dmg2.png.
    std::vector<std::string> names = {intactFile};
    for (int number = 1; number <= damagedCount; ++number) {
        names.push_back(damagedStem + std::to_string(number) + ".png");
    }
    return names;
}

void Ship::showFrame(unsigned int frame) {
    // Does nothing when the graphic has no texture.
    if (GphAnimatedTexture* texture = getGraphicTexture()) {
        texture->setCurrentFrame(frame);
    }
}

unsigned int Ship::getShownFrame() const {
    const GphAnimatedTexture* texture = getGraphicTexture();
    return texture != nullptr ? texture->getCurrentFrame() : 0;
}

bool Ship::showDamageFrameForHull(const std::vector<int>& hullLimits, unsigned int firstFrame) {
    // Only a fall changes the frame; an equal or higher hull leaves it.
    if (hull >= hullLastShown) {
        return false;
    }
    // With limits {60, 30} and firstFrame 0: a hull of 45 lies below one limit and shows frame 1,
    // and a hull of 20 shows frame 2.
    const auto limitsAbove = std::count_if(hullLimits.begin(), hullLimits.end(),
                                           [this](int limit) { return hull < limit; });
    showFrame(firstFrame + static_cast<unsigned int>(limitsAbove));
    hullLastShown = hull;
    return true;
}

// ---- Drawing ----

void Ship::draw() {
    if (shipRect == nullptr) {
        return;
    }
    // The NearestImage object is named so that it lasts across the draw call; a temporary would
    // end before it.
    NearestImage image(wrap, *shipRect, player->getGraphicCoord());
    shipRect->draw();
}

bool Ship::isInView() const {
    if (shipRect == nullptr) {
        return false;
    }
    NearestImage image(wrap, *shipRect, player->getGraphicCoord());
    return shipRect->isInView();
}

void Ship::drawExtra() {}

// Ships are never saved.
int Ship::read(std::istream&) {
    return -1;
}

int Ship::write(std::ostream&) const {
    return -1;
}

const ShpCoord& Ship::getFocusPoint() const {
    return getGraphicCoord();
}

void Ship::update(int, double) {}

// Uses the ship's image nearest the player. A ship 700 units right of and 500 units above the
// player is on screen.
bool Ship::isOnScreen() const {
    const ShpCoord& playerCentre = player->getGraphicCoord();
    ShpCoord image;
    wrap.offset(playerCentre, getGraphicCoord(), image);
    return std::fabs(image.getX() - playerCentre.getX()) < kScreenReachX &&
           std::fabs(image.getY() - playerCentre.getY()) < kScreenReachY;
}

// ---- Hits and collisions ----

ShpCoord Ship::nearestToShip(const ShpCoord& point) const {
    // The image is taken nearest the ship, so the box tests still work across the wrap seam.
    ShpCoord image;
    wrap.offset(getGraphicCoord(), point, image);
    return image;
}

// Strict bounds: a point on the edge does not count. isHitBy counts points on the edge.
bool Ship::holdsStrictly(const ShpCoord& point) const {
    const ShpCoord image = nearestToShip(point);
    return getLeft() < image.getX() && image.getX() < getRight() && getBottom() < image.getY() &&
           image.getY() < getTop();
}

bool Ship::isHitBy(const Projectile* projectile) const {
    // A shot whose friendly flag equals this ship's side came from its own side.
    if (projectile->isFriendly() == earthSide) {
        return false;
    }
    const ShpCoord image =
        nearestToShip(ShpCoord(projectile->getX(), projectile->getY(), projectile->getZ()));
    return getLeft() <= image.getX() && image.getX() <= getRight() && getBottom() <= image.getY() &&
           image.getY() <= getTop();
}

bool Ship::collidesWith(const Ship* other) const {
    // Only the other ship's points are tested against this ship's box, so A colliding with B does
    // not imply B colliding with A.
    const std::vector<ShpCoord>& others = other->getCollisionPoints();
    return std::any_of(others.begin(), others.end(),
                       [this](const ShpCoord& point) { return holdsStrictly(point); });
}

bool Ship::collidesWithPlayer(const Player* target) const {
    // Any one of these conditions rules out a collision before any point is tested.
    if (ageMs <= kYoungAgeMs || collisionCooldownMs != 0 || !shipKind(type).touchable ||
        target->isDestroyed()) {
        return false;
    }
    const std::vector<ShpCoord>& points = target->getCollisionPoints();
    return std::any_of(points.begin(), points.end(),
                       [this](const ShpCoord& point) { return holdsStrictly(point); });
}

// ---- Hull and timers ----

void Ship::stun() {
    // A ship with no hull left cannot be stunned. Stunning again resets the timer to the full 8 s.
    if (hull > 0) {
        stunTimerS = kStunSeconds;
    }
}

void Ship::changeHull(int delta) {
    // Nothing here caps the hull at maxHull.
    hull += delta;
    if (hull < 0) {
        hull = 0;
        stunTimerS = 0;
    }
}

void Ship::startCollisionCooldown() {
    collisionCooldownMs = kCollisionCooldownMs;
}

void Ship::reduceCollisionCooldown(int delta) {
    // A cooldown already at 0 stays at 0. With delta -16, 500 becomes 484; a delta of -600 stops
    // it at 0.
    if (collisionCooldownMs > 0) {
        collisionCooldownMs = std::max(collisionCooldownMs + delta, 0);
    }
}

bool Ship::updateStun(double seconds) {
    // Returning false tells the caller to run the ship's normal behaviour.
    if (stunTimerS <= 0) {
        return false;
    }
    // The frame that ends the stun clamps it to 0 and skips deceleration, but still returns true.
    stunTimerS -= seconds;
    if (stunTimerS <= 0) {
        stunTimerS = 0;
    } else {
        decelerate(seconds);
    }
    return true;
}

// ---- Motion ----

void Ship::turnLeft(double seconds) {
    // The turn starts from the graphic's angle, not from headingDeg. At 90 degrees per second over
    // 0.5 s, the ship turns 45 degrees.
    setHeading(turnedLeft(shipRect->getOrientAngle(), turnRateDegPerS * seconds));
}

void Ship::turnRight(double seconds) {
    setHeading(turnedRight(shipRect->getOrientAngle(), turnRateDegPerS * seconds));
}

void Ship::turnToward(double bearingDeg, double seconds) {
    // Unlike turnLeft and turnRight, this turn starts from headingDeg.
    setHeading(steeredHeading(headingDeg, bearingDeg, turnRateDegPerS * seconds));
}

void Ship::accelerate(double seconds) {
    // A speed at or above the top speed is left as it is.
    if (speedPerS < maxSpeedPerS) {
        speedPerS = std::min(speedPerS + kAccelerationPerS2 * seconds, maxSpeedPerS);
    }
}

void Ship::decelerate(double seconds) {
    if (speedPerS > 0) {
        // Stops at 0 and never goes negative.
        speedPerS = std::max(speedPerS - kAccelerationPerS2 * seconds, 0.0);
    }
}

void Ship::setHeading(double degrees) {
    headingDeg = degrees;
    // Before finishConstruction there is no rectangle; the heading is stored anyway. The graphic
    // turns about the z axis.
    if (shipRect != nullptr) {
        shipRect->setOrientation(degrees, 0, 0, 1);
    }
}

double Ship::getHeadingRadians() const {
    return headingDeg * kDegreesToRadians;
}

void Ship::moveAlongHeading(double seconds) {
    // Heading 0 moves along +x and heading 90 along +y. At speed 100 over 0.5 s with heading 90,
    // the ship moves by (0, 50).
    const double distance = seconds * speedPerS;
    move(std::cos(getHeadingRadians()) * distance, std::sin(getHeadingRadians()) * distance, 0);
}

ShpCoord Ship::wrapIntoPlayArea() {
    ShpCoord wrapped;
    // The wrapped point becomes the new position.
    wrap.point(getGraphicCoord(), wrapped);
    setPositionCoord(wrapped);
    return wrapped;
}

ShpCoord Ship::pointAlongHeading(const ShpCoord& from, double ahead, double left) const {
    return offsetAlongHeading(from, headingDeg, ahead, left);
}

void Ship::setCollisionPoints(std::initializer_list<ShpCoord> newPoints) {
    // Replaces all previous points.
    collisionPoints.assign(newPoints);
}

// ---- Firing ----

const Ship::ShotStyle& Ship::standardShot() const {
    // Static styles, so the returned reference stays valid. Earth ships always get the bullet;
    // alien ships get the heavy laser if their kind has heavy shots or if they are an AlienBase
    // not on Easy.
    static const ShotStyle kEarthBullet = {"bullet1.png", 8, 1};
    static const ShotStyle kLightLaser = {"laser1.png", 8, 1};
    static const ShotStyle kHeavyLaser = {"laser2.png", 16, 2};
    if (earthSide) {
        return kEarthBullet;
    }
    const bool hardBase =
        type == ShipType::AlienBase && player->getDifficulty() != Difficulty::Easy;
    return shipKind(type).heavyShots || hardBase ? kHeavyLaser : kLightLaser;
}

void Ship::fire(std::list<Projectile*>& projectiles) {
    // The early return leaves the request set.
    if (!firing || !active) {
        return;
    }
    // Off screen with the counter at 0: the first request adds 1 and is only heard, and so is the
    // second. The third finds 2, fires and resets the counter to 0, as any on-screen volley also
    // does.
    if (isOnScreen() || offScreenShots >= kSilentOffScreenVolleys) {
        std::list<ShpCoord> guns;
        getGunPositions(guns);
        for (const ShpCoord& gun : guns) {
            appendShot(projectiles, gun, standardShot());
        }
        if (!guns.empty()) {
            playShotSound();
        }
        offScreenShots = 0;
    } else {
        ++offScreenShots;
        playShotSound();
    }
    // Cleared in both branches, so msSinceShot restarts even for a request that made no shots.
    clearFireRequest();
}

void Ship::fireVolleyToward(std::list<Projectile*>& projectiles, const ShotStyle& style,
                            double bearingDeg) {
    // Unlike fire, this ignores the active flag, and it plays the sound even when no guns are
    // given.
    if (!firing) {
        return;
    }
    if (isOnScreen() || offScreenShots >= kSilentOffScreenVolleys) {
        std::list<ShpCoord> guns;
        getGunPositions(guns);
        for (const ShpCoord& gun : guns) {
            appendShot(projectiles, gun, style)->setHeading(bearingDeg);
        }
    } else {
        ++offScreenShots;
    }
    playShotSound();
    clearFireRequest();
}

Projectile* Ship::appendShot(std::list<Projectile*>& projectiles, const ShpCoord& gun,
                             const ShotStyle& style) const {
    // The style's size is used for both sides of the shot. The friendly flag is set from
    // earthSide, and isHitBy compares against it.
    auto* shot = NEW_OR_EXIT(Projectile(player, playArea, style.picture, gun.getX(), gun.getY(),
                                        style.size, style.size, earthSide, Projectile::kShipShot));
    shot->setDamage(style.damage);
    // Damage and power are both given the style's damage.
    shot->setPower(style.damage);
    shot->setLifetime(kShotLifetimeMs);
    shot->setSpeed(speedPerS + kShotSpeedBonus);
    // The shot flies along the ship's heading; fireVolleyToward then replaces it with the bearing.
    shot->setHeading(headingDeg);
    shot->setHoming(kNotHoming);
    projectiles.push_back(shot);
    return shot;
}

void Ship::playShotSound() {
    ShpCoord image;
    // The sound is placed at the ship's image nearest the player.
    wrap.offset(player->getGraphicCoord(), getGraphicCoord(), image);
    restartSoundAt(shotSound, image);
}

void Ship::clearFireRequest() {
    firing = false;
    // Restarts the time that addMsSinceShot counts up from the answered request.
    msSinceShot = 0;
}
