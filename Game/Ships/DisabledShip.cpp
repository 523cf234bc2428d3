/*
 * Moves a disabled ship each frame by the first state that applies: flying into a carrier,
 * trailing the player's tail while in tow, or turning in place while drifting. Once docked and
 * neither towed nor carried, it is left where it is. The carrier pointer is checked against the
 * play area's ship list before use each frame, so a removed carrier is dropped first. Sliding aims
 * at the wrapped image of its target, so the ship takes the short way across the world's edge.
 * Collision points are rebuilt after every move from the wrapped centre and the heading flown.
 */
#include "Game/Ships/DisabledShip.h"

#include <algorithm>
#include <cmath>

#include "Base/Gph/GphRect.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/PlayAreaView.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/SoundCues.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/JovianBaseShip.h"

namespace {
const char* const kEngageSound = "engage_tractor_beam.ogg";
const char* const kDisengageSound = "disengage_tractor_beam.ogg";
}  // namespace

DisabledShip::DisabledShip(Player* player, PlayAreaView* playArea, double x, double y,
                           bool earthSide, bool jovian)
    : Ship(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
           earthSide, ShipType::DisabledShip),
      jovian(jovian) {
    // A jovian craft is square at its own size; the others use the ship's length and width.
    if (jovian) {
        finishConstruction(x, y, kJovianSize, kJovianSize);
    } else {
        finishConstruction(x, y, kLength, kWidth);
    }
    setAge(kStartAgeMs);
    engageSound = SndSoundEffect::create(kEngageSound);
    disengageSound = SndSoundEffect::create(kDisengageSound);
}

DisabledShip::~DisabledShip() {
    SndSoundEffect::destroy(&engageSound);
    SndSoundEffect::destroy(&disengageSound);
}

void DisabledShip::loadImages() {
    // An alien-side craft takes the alien picture even when flagged jovian; only an earth-side
    // jovian craft takes the whole jovian picture.
    if (!isEarthShip()) {
        loadPicture("enemyship1.png", kLength, kWidth);
    } else if (jovian) {
        loadWholePicture("jovianship.png");
    } else {
        loadPicture("earthship.png", kLength, kWidth);
    }
}

bool DisabledShip::isHitBy(const Projectile*) const {
    return false;
}

void DisabledShip::getGunPositions(std::list<ShpCoord>&) const {}

// ---- Tow ----

void DisabledShip::engageTractorBeam() {
    // inTow is set only here, so a jovian craft is never towed.
    if (jovian) {
        return;
    }
    // The engage sound plays on the first beam contact only, not on every frame the beam stays on.
    if (!inTow) {
        restartSound(engageSound);
    }
    inTow = true;
}

void DisabledShip::dockWith(Ship* newCarrier) {
    // Sounds only when a carrier is first taken, not when one carrier replaces another.
    if (carrier == nullptr) {
        restartSound(disengageSound);
    }
    carrier = newCarrier;
    // The cast yields null for any other carrier, which is left as it is.
    if (auto* jovianBase = dynamic_cast<JovianBaseShip*>(carrier)) {
        jovianBase->setAttacking(false);
    }
}

void DisabledShip::forgetCarrier(const Ship* removed) {
    if (carrier == removed) {
        carrier = nullptr;
    }
}

void DisabledShip::checkCarrierInPlay() {
    const std::list<Ship*>& ships = getPlayArea()->getShips();
    // A carrier that left the list without forgetCarrier being called is dropped here, before
    // anything dereferences it.
    if (carrier != nullptr && std::find(ships.begin(), ships.end(), carrier) == ships.end()) {
        carrier = nullptr;
    }
}

// ---- Frame ----

void DisabledShip::update(int, double seconds) {
    checkCarrierInPlay();
    // The default heading for the collision points: the current orientation, kept while docked
    // with no tow or carrier.
    double forwardDeg = getShipRect()->getOrientAngle();
    if (carrier != nullptr) {
        forwardDeg = flyIntoCarrier(seconds);
    } else if (inTow) {
        ShpCoord tail;
        getPlayer()->getTailPoint(tail);
        forwardDeg = slideToward(tail, getPlayer()->getSpeed(), seconds);
    } else if (!docked) {
        turnRight(seconds);
        forwardDeg = getShipRect()->getOrientAngle();
    }
    placeCollisionPoints(wrapIntoPlayArea(), forwardDeg);
}

double DisabledShip::flyIntoCarrier(double seconds) {
    // A copy taken before sliding, so the docking check measures against the point the ship
    // steered for.
    const ShpCoord carrierCentre = carrier->getGraphicCoord();
    const double directionDeg =
        slideToward(carrierCentre, carrier->getSpeed() + kDockingSpeedBonus, seconds);
    ShpCoord arrived;
    // The ship's image nearest the carrier's centre after the slide. For example, with the carrier
    // at (100, 100) and the image at (115, 88), the gaps are 15 and 12, both under 20, so it
    // docks.
    getWrap().offset(carrierCentre, getGraphicCoord(), arrived);
    if (std::fabs(arrived.getX() - carrierCentre.getX()) < kDockingReach &&
        std::fabs(arrived.getY() - carrierCentre.getY()) < kDockingReach) {
        // Docking ends carrying and towing together and stops the ship, so later updates leave it
        // in place.
        docked = true;
        carrier = nullptr;
        inTow = false;
        setSpeed(0);
    }
    return directionDeg;
}

double DisabledShip::slideToward(const ShpCoord& target, double speed, double seconds) {
    ShpCoord image;
    // The target's image nearest this ship, so that across a wrapped edge the bearing points the
    // short way.
    getWrap().offset(getGraphicCoord(), target, image);
    const double directionDeg = bearingDeg(image.getX() - getGraphicCoord().getX(),
                                           image.getY() - getGraphicCoord().getY());
    // The distance covered this frame; for example, speed 140 over 0.05 s moves 7 units along the
    // bearing.
    const double step = speed * seconds;
    setSpeed(speed);
    move(std::cos(directionDeg * kDegreesToRadians) * step,
         std::sin(directionDeg * kDegreesToRadians) * step, 0);
    return directionDeg;
}

void DisabledShip::placeCollisionPoints(const ShpCoord& centre, double forwardDeg) {
    // The five points follow the heading flown this frame, not the last one.
    setCollisionPoints({centre, offsetAlongHeading(centre, forwardDeg, kNoseDistance, 0),
                        offsetAlongHeading(centre, forwardDeg, -kNoseDistance, 0),
                        offsetAlongHeading(centre, forwardDeg, -kNoseDistance, kTailSpread),
                        offsetAlongHeading(centre, forwardDeg, -kNoseDistance, -kTailSpread)});
}
