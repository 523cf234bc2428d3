#pragma once

#include <list>

#include "Game/Ships/GunStructure.h"

// An alien communication tower on the ground, 200 by 200, with six gun
// ports around it; the ports whose arcs hold the bearing of the target fire
// heavy lasers. Shots hit it only within 44 of its centre, and the player's
// ship never touches it.
class AlienComTower : public GunStructure {
public:
    static constexpr int kPoints = 1000;
    static constexpr int kHull = 300;
    static constexpr int kFireIntervalMs = 500;
    static constexpr int kHardFireIntervalMs = 350;
    static constexpr double kLength = 200;
    static constexpr double kWidth = 200;

    AlienComTower(Player* player, PlayAreaView* playArea, double x, double y);

    bool collidesWithPlayer(const Player* player) const override;
    bool isHitBy(const Projectile* projectile) const override;
    // Aims, then picks the ports that fire.
    void update(int ms, double seconds) override;
    // The ports chosen by the last update, in port order.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;

private:
    std::list<ShpCoord> gunPoints;
};
