/*
 * Shared aiming for fixed alien structures. Construction ends with the hard fire interval, the
 * size and a starting age. Each aim step turns the heading to the nearest hostile and asks to fire
 * when in reach.
 */
#include "Game/Ships/GunStructure.h"

#include "Game/PlayAreaCore/Player.h"
#include "Game/Ships/TargetSighting.h"

namespace {
const double kReachX = 400;
const double kReachY = 300;
const int kStartAgeMs = 1000;
}  // namespace

GunStructure::GunStructure(Player* player, PlayAreaView* playArea, int points, int hull,
                           int fireIntervalMs, ShipType type)
    : Ship(player, playArea, points, hull, kTurnRateDegPerS, kMaxSpeed, fireIntervalMs, kAlienSide,
           type) {}

void GunStructure::finishStructure(double x, double y, double length, double width,
                                   int hardFireIntervalMs) {
    applyHardFireInterval(hardFireIntervalMs);
    finishConstruction(x, y, length, width);
    setAge(kStartAgeMs);
}

std::optional<double> GunStructure::aimAtTarget(int ms, double seconds) {
    std::optional<double> aimed;
    // While stunned the shot timer does not advance, so the wait resumes after the stun.
    if (!updateStun(seconds)) {
        const TargetSighting target = sightNearestHostile(*this, *getPlayArea(), *getPlayer());
        setAimedHeading(target.bearingDeg);
        addMsSinceShot(ms);
        if (getMsSinceShot() > getFireInterval() && target.isWithin(kReachX, kReachY)) {
            setFiring(true);
        }
        aimed = target.bearingDeg;
    }
    // Wrapping happens whether or not it is stunned.
    wrapIntoPlayArea();
    return aimed;
}
