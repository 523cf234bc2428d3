#pragma once

#include <list>

#include "Base/Shp/ShpCoord.h"
#include "Game/Ships/HitReaction.h"
#include "Game/Ships/PursuitShip.h"

// The earth's wingman: from its first second on it hunts the nearest alien
// ship with the pursuit step and one nose gun, tumbles for half a second
// when hit, and flies straight on while no alien ship is within reach. It
// never follows the player or its carrier.
class EarthShip : public PursuitShip {
public:
    static constexpr int kPoints = 0;
    static constexpr int kHull = 5;
    static constexpr double kTurnRateDegPerS = 180;
    static constexpr double kMaxSpeed = 300;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr double kEasyMaxSpeed = 150;
    static constexpr int kLength = 40;
    static constexpr int kWidth = 30;
    static constexpr int kHuntAgeMs = 1000;
    static constexpr double kGunDistance = 20;
    // Two more collision points on the axis, ahead of and behind the centre.
    static constexpr double kAxisPointDistance = 15;

    EarthShip(Player* player, Sector* sector, double x, double y);

    void update(int ms, double seconds) override;
    // The nose gun, as the last update placed it.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;

private:
    ShpCoord gunPoint;
    HitReaction hitReaction;
};
