#pragma once

#include <list>

#include "Game/Ships/HitReaction.h"
#include "Game/Ships/PursuitShip.h"

// The jovians' wingman: a round craft whose picture spins steadily while it
// flies; from its first second on it hunts the nearest alien ship, closing
// to 100 units, fires from its centre, tumbles for half a second when hit,
// and flies straight on while no alien ship is within reach.
class JovianShip : public PursuitShip {
public:
    static constexpr int kPoints = 0;
    static constexpr int kHull = 5;
    static constexpr double kTurnRateDegPerS = 180;
    static constexpr double kMaxSpeed = 300;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr double kEasyMaxSpeed = 150;
    static constexpr int kLength = 32;
    static constexpr int kWidth = 32;
    static constexpr int kHuntAgeMs = 1000;
    static constexpr double kCloseRange = 100;
    static constexpr double kSpinDegPerS = 90;

    JovianShip(Player* player, Sector* sector, double x, double y);

    void update(int ms, double seconds) override;
    // The centre.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;

private:
    HitReaction hitReaction;
};
