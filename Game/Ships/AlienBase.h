#pragma once

#include <list>

#include "Game/Ships/GunStructure.h"

// A small alien gun base on the ground, 68 by 78, firing from its centre
// (light lasers on the easy difficulty, heavy ones otherwise). The player's
// ship never touches it.
class AlienBase : public GunStructure {
public:
    static constexpr int kPoints = 200;
    static constexpr int kHull = 6;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr int kHardFireIntervalMs = 750;
    static constexpr double kLength = 68;
    static constexpr double kWidth = 78;

    AlienBase(Player* player, PlayAreaView* playArea, double x, double y);

    void update(int ms, double seconds) override;
    // The centre.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;
};
