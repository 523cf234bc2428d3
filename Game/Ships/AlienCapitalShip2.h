#pragma once

#include <list>

#include "Game/Ships/CapitalShip.h"

// The light alien capital ship: 400 by 254, fourteen light turrets; it never
// turns, and fires as every ship does (but along the bearing to its target).
class AlienCapitalShip2 : public CapitalShip {
public:
    static constexpr int kPoints = 1000;
    static constexpr int kHull = 200;
    static constexpr int kFireIntervalMs = 500;
    static constexpr double kLength = 400;
    static constexpr double kWidth = 254;

    AlienCapitalShip2(Player* player, PlayAreaView* playArea, double x, double y);

    // The standard volley (light lasers, the off-screen rule), its shots
    // turned to fly along the bearing to the target.
    void fire(std::list<Projectile*>& projectiles) override;

private:
    // Pictures, turrets, hit circles and blast points.
    static const Layout& layout();
};
