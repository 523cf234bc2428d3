#pragma once

#include <optional>

#include "Game/Ships/Ship.h"

// An alien structure that stands where it is put and shoots at the nearest
// enemy, or at the player when it finds none: the aiming its classes share.
// Its picture stays upright; only its heading follows the target.
class GunStructure : public Ship {
protected:
    // Structures neither turn nor move.
    static constexpr double kTurnRateDegPerS = 0;
    static constexpr double kMaxSpeed = 0;

    GunStructure(Player* player, PlayAreaView* playArea, int points, int hull, int fireIntervalMs,
                 ShipType type);

    // The closing steps of construction: the hard fire interval, the place
    // and size over the class's pictures, and an age of 1000 ms.
    void finishStructure(double x, double y, double length, double width, int hardFireIntervalMs);

    // Sits out a stun; otherwise heads for the target, and asks to fire once
    // the interval has passed and the target lies strictly within 400 along
    // x and 300 along y. Then wraps the position. The bearing aimed at, or
    // none while stunned.
    std::optional<double> aimAtTarget(int ms, double seconds);
};
