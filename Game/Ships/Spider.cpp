/*
 * Runs the spider frame by frame: each update ages it, reacts to any loss of hull, steers unless
 * stunned, moves, requests fire, wraps, steps the smoke and re-places its gun and hit points along
 * the heading. Fire, hit tests and gun positions read those points as the last update left them.
 * When it is destroyed it hands out its small spiders at its position.
 */
#include "Game/Ships/Spider.h"

#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/HitCircle.h"
#include "Game/Ships/SmallSpider.h"
#include "Game/Ships/Smoke.h"

namespace {
// The pictures step on every 9 hull points: picture 1 at 191 to 199, up to
// picture 20 at 20 to 28; below 20 the last picture.
const unsigned int kLastSteppedPicture = 20;
// Worked example: hull 199 gives (199 - 20) / 9 = 19, so picture 20 - 19 = 1; hull 28 gives 0, so
// picture 20; hull 19 gives the last picture, 21.
const int kLastSteppedHull = 20;
const int kHullPerPicture = 9;
}  // namespace

const Ship::ShotStyle Spider::kNoseShot = {"laser2.png", 16, 3};

Spider::Spider(Player* player, PlayAreaView* playArea, double x, double y)
    : PursuitShip(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kAlienSide, ShipType::Spider) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    finishConstruction(x, y, kLength, kWidth);
    setAge(kStartAgeMs);
}

Spider::~Spider() = default;

void Spider::loadImages() {
    addFrames(damagePictureNames("spidership.png", "spidership_damaged", kDamagePictures), kLength,
              kWidth);
}

void Spider::update(int ms, double seconds) {
    addAge(ms);
    showDamage();
    reduceCollisionCooldown(-ms);
    // Stays as constructed while stunned; the ship still moves and requests fire with it.
    Sighting sighting;
    if (!updateStun(seconds)) {
        sighting = sightHostileOrPlayer();
        pursue(sighting, kCloseRange, seconds);
    }
    moveAlongHeading(seconds);
    requestFire(sighting, ms, kFireWindow, Aim::Required);
    const ShpCoord centre = wrapIntoPlayArea();
    if (smoke != nullptr) {
        smoke->update(seconds);
    }
    placePoints(centre);
}

void Spider::showDamage() {
    // Only a drop in hull counts; lastHull starts at the full hull.
    if (getHull() >= lastHull) {
        return;
    }
    // The first drop only starts the smoke; the picture changes from the second drop on.
    if (smoke == nullptr) {
        smoke = std::make_unique<Smoke>(getPlayer(), this, Smoke::kAlongHeading);
    } else {
        showFrame(damageFrameFor(getHull()));
    }
    // Remembered so the next update sees only new damage.
    lastHull = getHull();
}

unsigned int Spider::damageFrameFor(int hull) {
    if (hull < kLastSteppedHull) {
        return kDamagePictures;
    }
    return kLastSteppedPicture -
           static_cast<unsigned int>((hull - kLastSteppedHull) / kHullPerPicture);
}

void Spider::placePoints(const ShpCoord& centre) {
    gunPoint = pointAlongHeading(centre, kGunAhead, 0);
    tailPoint = pointAlongHeading(centre, kTailAhead, 0);
    bodyPoint = pointAlongHeading(centre, kBodyAhead, 0);
    headPoint = pointAlongHeading(centre, kHeadAhead, 0);
    // The centre and the four axis points together form the ship's collision shape.
    setCollisionPoints({centre, gunPoint, tailPoint, bodyPoint, headPoint});
}

void Spider::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(gunPoint);
}

void Spider::fire(std::list<Projectile*>& projectiles) {
    // Nothing fires without a pending request, and the request is cleared after one shot.
    if (!isFiring()) {
        return;
    }
    appendShot(projectiles, gunPoint, kNoseShot);
    playShotSound();
    clearFireRequest();
}

bool Spider::isHitBy(const Projectile* projectile) const {
    // The radii are passed squared; the projectile must pass the ship's own test first.
    return Ship::isHitBy(projectile) &&
           liesInAnyCircle(getWrap(), projectile->getGraphicCoord(),
                           {{bodyPoint, kBodyHitRadius * kBodyHitRadius},
                            {headPoint, kHeadHitRadius * kHeadHitRadius}});
}

void Spider::drawExtra() {
    if (smoke != nullptr) {
        smoke->draw();
    }
}

void Spider::releaseSmallSpiders(std::list<Ship*>& out) const {
    for (int made = 0; made < kSmallSpidersLeft; ++made) {
        // Every small spider starts at the spider's centre; the caller owns each one.
        out.push_back(new SmallSpider(getPlayer(), getPlayArea(), getX(), getY()));
    }
}
