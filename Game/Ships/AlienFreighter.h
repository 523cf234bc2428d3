#pragma once

#include <list>

#include "Game/Ships/DamageSmoke.h"
#include "Game/Ships/Ship.h"

// An unarmed alien transport, 110 by 100: it flies straight on along the
// heading it was placed with, back up to its top speed after anything slowed
// it, shows its damage and smokes once hit. The player docks with it by
// touching a small box around its centre.
class AlienFreighter : public Ship {
public:
    static constexpr int kPoints = 300;
    static constexpr int kHull = 40;
    static constexpr double kTurnRateDegPerS = 50;
    static constexpr double kMaxSpeed = 100;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr double kEasyMaxSpeed = 50;
    static constexpr double kLength = 110;
    static constexpr double kWidth = 100;

    AlienFreighter(Player* player, PlayAreaView* playArea, double x, double y);

    // One of the player's points strictly within 30 along x and 20 along y
    // of the centre, at any age, while his ship is intact.
    bool collidesWithPlayer(const Player* player) const override;
    // Inside the box, then within 40 of the front or the rear point.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // The smoke.
    void drawExtra() override;
    // The freighter has no guns.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    bool isSmoking() const { return smoke.isSmoking(); }

protected:
    void loadImages() override;

private:
    // The rear and front points, which are its collision points.
    void placePoints(const ShpCoord& centre);

    DamageSmoke smoke;  // from the first loss of hull
    ShpCoord rearPoint;
    ShpCoord frontPoint;
};
