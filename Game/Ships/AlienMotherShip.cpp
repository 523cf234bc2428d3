/*
 * Runs the carrier each frame. A loss of hull starts the smoke and picks a damage picture. Unless
 * the ship is stunned, it speeds up and the launch bay is stepped. Then it moves and wraps, and
 * the overlay and the two axis points are placed from the wrapped centre; those points are both
 * the collision points and the centres of the hit circles. lastHull links update and updateHangar,
 * since only the hangar lowers it. launchShip picks a fighter kind at random and passes it to the
 * bay.
 */
#include "Game/Ships/AlienMotherShip.h"

#include <cstdlib>
#include <vector>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/OverlayDepth.h"
#include "Game/PlayAreaCore/PlayAreaView.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/AlienBomberShip.h"
#include "Game/Ships/AlienFighterShip.h"
#include "Game/Ships/AlienScoutShip.h"
#include "Game/Ships/HitCircle.h"
#include "Game/Ships/HullLimits.h"

namespace {
const char* const kUpperPicture = "mothership_b.png";
const bool kColourKey = true;
const bool kNoModulation = false;
const bool kOwnsPicture = true;
// Matches the three cases in launchShip's switch; the default case takes the third kind.
const int kFighterKinds = 3;
}  // namespace

AlienMotherShip::AlienMotherShip(Player* player, PlayAreaView* playArea, double x, double y)
    : Ship(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
           kAlienSide, ShipType::AlienMotherShip),
      upperLayer(nullptr),
      smoke(player, this),
      hangar(kBatchSize) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    finishConstruction(x, y, kLength, kWidth);
    setSpeed(kStartSpeed);
    const ShpCoord centre(x, y, kOverlayDepth);
    // The overlay is built at the starting centre, moved with the hull in every update and freed
    // in the destructor.
    upperLayer = new GphRect(
        kLength, kWidth, &centre,
        new GphAnimatedTexture(kUpperPicture, kColourKey, 0, 0, kLength, kWidth, kNoModulation),
        kOwnsPicture, GphObjectType::Rect);
}

AlienMotherShip::~AlienMotherShip() {
    delete upperLayer;
    upperLayer = nullptr;
}

void AlienMotherShip::loadImages() {
    addFrames(damagePictureNames("mothership_a.png", "mothership_damaged", kDamagePictures),
              kLength, kWidth);
}

void AlienMotherShip::update(int ms, double seconds) {
    // 1 at hull 55 to 59, one more every 5 down to 12 below 5.
    static const std::vector<int> kDamageHullLimits = steppedHullLimits(60, 5, 5);
    // lastHull is lowered only in updateHangar's third branch. While a batch is launching, or
    // fighters are few, every later frame still finds the hull below it, so it calls start and
    // picks the damage frame again.
    if (getHull() < lastHull) {
        smoke.start();
        showDamageFrameForHull(kDamageHullLimits);
    }
    if (!updateStun(seconds)) {
        accelerate(seconds);
        updateHangar(ms);
    }
    moveAlongHeading(seconds);
    // The overlay and both points are placed from the centre after wrapping, so they stay on the
    // hull.
    const ShpCoord centre = wrapIntoPlayArea();
    placeUpperLayer(centre);
    smoke.update(seconds);
    // Front point 63 ahead and body point 5 behind: the front circle of radius 30 spans 33 to 93
    // ahead of the centre, and the body circle of radius 55 spans 60 behind to 50 ahead.
    frontPoint = pointAlongHeading(centre, kFrontDistance, 0);
    bodyPoint = pointAlongHeading(centre, -kBodyDistanceBehind, 0);
    setCollisionPoints({frontPoint, bodyPoint});
}

void AlienMotherShip::updateHangar(int ms) {
    if (hangar.isLaunching()) {
        // While a batch is under way the bay only counts elapsed time; the other tests wait until
        // it stops launching.
        hangar.gather(ms);
    } else if (getPlayArea()->countAlienFighters() <= kFewFighters) {
        hangar.startLaunching();
    } else if (getHull() < lastHull) {
        hangar.startLaunching();
        lastHull = getHull();
    }
}

void AlienMotherShip::placeUpperLayer(const ShpCoord& centre) {
    upperLayer->setCoord(centre);
    upperLayer->setOrientation(getHeading(), 0, 0, 1);
}

void AlienMotherShip::drawExtra() {
    smoke.draw();
    // Kept as a named local so it stays in effect during the draw that follows.
    NearestImage image(getWrap(), *upperLayer, getPlayer()->getGraphicCoord());
    upperLayer->draw();
}

bool AlienMotherShip::isHitBy(const Projectile* projectile) const {
    // Ship::isHitBy's box test runs first and short-circuits; the circles are given squared radii.
    return Ship::isHitBy(projectile) &&
           liesInAnyCircle(
               getWrap(), projectile->getGraphicCoord(),
               {{bodyPoint, kBodyRadius * kBodyRadius}, {frontPoint, kFrontRadius * kFrontRadius}});
}

void AlienMotherShip::getGunPositions(std::list<ShpCoord>&) const {}

Ship* AlienMotherShip::launchShip() {
    Ship* fighter = nullptr;
    // 0 gives a scout, 1 a bomber and 2 a fighter, each placed at this ship's centre.
    switch (std::rand() % kFighterKinds) {
        case 0:
            fighter = new AlienScoutShip(getPlayer(), getPlayArea(), getX(), getY());
            break;
        case 1:
            fighter = new AlienBomberShip(getPlayer(), getPlayArea(), getX(), getY());
            break;
        default:
            fighter = new AlienFighterShip(getPlayer(), getPlayArea(), getX(), getY());
            break;
    }
    // The heading plus 180 sends the fighter the opposite way at the bay's launch speed; what the
    // bay returns goes to the caller.
    return hangar.release(fighter, getHeading() + kLaunchTurnDeg, LaunchBay::kLaunchSpeed);
}
