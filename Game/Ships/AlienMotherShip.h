#pragma once

#include <list>

#include "Base/Shp/ShpCoord.h"
#include "Game/Ships/DamageSmoke.h"
#include "Game/Ships/LaunchBay.h"
#include "Game/Ships/Ship.h"

class GphRect;
class Projectile;

// The alien carrier: unarmed, it flies straight ahead and never turns; when
// few alien fighters are left, or when it is hit while enough are about, it
// launches a batch of six small fighters, one a second, which leave its
// centre the opposite way. A second picture lies over its hull; it is hit on
// two circles along its axis.
class AlienMotherShip : public Ship {
public:
    static constexpr int kPoints = 500;
    static constexpr int kHull = 60;
    static constexpr double kTurnRateDegPerS = 20;
    static constexpr double kMaxSpeed = 100;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr double kEasyMaxSpeed = 50;
    static constexpr int kLength = 200;
    static constexpr int kWidth = 160;
    static constexpr double kStartSpeed = 100;
    static constexpr int kDamagePictures = 12;
    static constexpr int kBatchSize = 6;
    // A batch starts by itself when at most this many fighters are left.
    static constexpr int kFewFighters = 2;
    static constexpr double kFrontDistance = 63;
    static constexpr double kFrontRadius = 30;
    static constexpr double kBodyDistanceBehind = 5;
    static constexpr double kBodyRadius = 55;
    // Launched fighters leave the opposite way.
    static constexpr double kLaunchTurnDeg = 180;

    AlienMotherShip(Player* player, PlayAreaView* playArea, double x, double y);
    ~AlienMotherShip() override;

    // A shot inside the box and on the body or front circle.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // The smoke, then the upper picture at the image nearest the player.
    void drawExtra() override;
    // Unarmed: nothing.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    bool isReadyToLaunch() const { return hangar.isReadyToLaunch(); }
    // A new scout, bomber or fighter (rand() % 3) at this ship's centre,
    // flying the opposite way at 100; the caller owns it.
    Ship* launchShip();
    Ship* launchWhenReady() override { return isReadyToLaunch() ? launchShip() : nullptr; }
    const LaunchBay& getHangar() const { return hangar; }
    bool isSmoking() const { return smoke.isSmoking(); }

protected:
    void loadImages() override;

private:
    void updateHangar(int ms);
    void placeUpperLayer(const ShpCoord& centre);

    ShpCoord frontPoint;
    ShpCoord bodyPoint;
    GphRect* upperLayer;  // owned; owns its picture
    DamageSmoke smoke;    // from the first loss of hull
    LaunchBay hangar;
    int lastHull = kHull;  // the hull the hangar last reacted to
};
