#pragma once

#include <list>

#include "Game/Ships/DamageSmoke.h"
#include "Game/Ships/GunStructure.h"

// An alien space station, 200 by 200, firing heavy lasers from its centre.
// It has two looks: the first shows its damage, the second keeps its one
// picture; both smoke once hit. Shots hit it within 190 of its centre.
class AlienSpaceStation : public GunStructure {
public:
    static constexpr int kPoints = 500;
    static constexpr int kHull = 200;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr int kHardFireIntervalMs = 750;
    static constexpr double kLength = 200;
    static constexpr double kWidth = 200;
    // The look with damage pictures, and the plain one.
    static constexpr int kDamagedLook = 0;
    static constexpr int kPlainLook = 1;

    AlienSpaceStation(Player* player, PlayAreaView* playArea, int variant, double x, double y);

    bool isHitBy(const Projectile* projectile) const override;
    // Shows its damage, aims, steps its smoke.
    void update(int ms, double seconds) override;
    // The smoke.
    void drawExtra() override;
    // The centre.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    int getVariant() const { return variant; }
    bool isSmoking() const { return smoke.isSmoking(); }

protected:
    void loadImages() override;

private:
    int variant;
    DamageSmoke smoke;  // from the first loss of hull
};
