#pragma once

#include "Game/Ships/HitReaction.h"
#include "Game/Ships/PursuitShip.h"

// An escort of the earth side: it hunts alien ships only, from its first
// second on, with the pursuit step; when hit it tumbles for half a second
// before it fights on; with no alien ship within reach it flies straight
// on. It never follows the player or its carrier. The earth ship and the
// jovian ship share its numbers and differ in size, picture, close range,
// guns and points.
class Wingman : public PursuitShip {
public:
    static constexpr int kPoints = 0;
    static constexpr int kHull = 5;
    static constexpr double kTurnRateDegPerS = 180;
    static constexpr double kMaxSpeed = 300;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr double kEasyMaxSpeed = 150;
    static constexpr int kHuntAgeMs = 1000;

protected:
    Wingman(Player* player, PlayAreaView* playArea, ShipType type);

    // One frame up to the move: the age, then the tumble (a left turn of
    // the heading) or the hunt; the target of the frame, if any.
    Sighting tumbleOrHunt(int ms, double seconds);
    // How near it closes in on a target before it breaks away.
    virtual double closeRange(const Sighting& sighting) const = 0;

private:
    HitReaction hitReaction;
};
