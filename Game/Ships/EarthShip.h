#pragma once

#include <list>

#include "Base/Shp/ShpCoord.h"
#include "Game/Ships/Wingman.h"

// The earth's wingman: a small fighter with one nose gun that closes in
// like an alien fighter.
class EarthShip : public Wingman {
public:
    static constexpr int kLength = 40;
    static constexpr int kWidth = 30;
    static constexpr double kGunDistance = 20;
    // Two more collision points on the axis, ahead of and behind the centre.
    static constexpr double kAxisPointDistance = 15;

    EarthShip(Player* player, PlayAreaView* playArea, double x, double y);

    void update(int ms, double seconds) override;
    // The nose gun, as the last update placed it.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;
    // 250 when flying head-on at the target, else 150.
    double closeRange(const Sighting& sighting) const override;

private:
    ShpCoord gunPoint;
};
