#pragma once

#include <list>

#include "Game/Ships/Wingman.h"

// The jovians' wingman: a round craft whose picture spins steadily whatever
// its heading; it closes to 100 units and fires from its centre.
class JovianShip : public Wingman {
public:
    static constexpr int kLength = 32;
    static constexpr int kWidth = 32;
    static constexpr double kCloseRange = 100;
    static constexpr double kSpinDegPerS = 90;

    JovianShip(Player* player, PlayAreaView* playArea, double x, double y);

    void update(int ms, double seconds) override;
    // The centre.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;
    // Always 100.
    double closeRange(const Sighting& sighting) const override;
};
