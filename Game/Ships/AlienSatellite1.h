#pragma once

#include <list>

#include "Game/Ships/PursuitShip.h"
#include "Game/Ships/SatelliteOutline.h"

// An alien gun satellite that never leaves its place: it turns toward its
// nearest enemy (or the player) the shorter way and fires from its nose
// only when it points at the target. The player can ram it.
class AlienSatellite1 : public PursuitShip {
public:
    static constexpr int kPoints = 100;
    static constexpr int kHull = 1;
    static constexpr double kTurnRateDegPerS = 180;
    static constexpr double kMaxSpeed = 0;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr int kLength = 40;
    static constexpr int kWidth = 40;

    AlienSatellite1(Player* player, PlayAreaView* playArea, double x, double y);

    void update(int ms, double seconds) override;
    // The nose gun, as the last update placed it.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;

private:
    SatelliteOutline outline;
};
