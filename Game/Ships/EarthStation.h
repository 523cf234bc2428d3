#pragma once

#include <list>

#include "Game/Ships/DamageSmoke.h"
#include "Game/Ships/LaunchBay.h"
#include "Game/Ships/Ship.h"

class Projectile;

// The earth's space station: it spins in place, never fires and never
// moves, smokes once badly damaged, and launches a pair of earth ship escorts whenever no escort is
// left in the play area. It is hit on its inscribed circle.
class EarthStation : public Ship {
public:
    static constexpr int kPoints = 0;
    static constexpr int kHull = 100;
    static constexpr double kTurnRateDegPerS = 10;
    static constexpr double kMaxSpeed = 0;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr int kLength = 200;
    static constexpr int kWidth = 200;
    // It smokes once its hull falls below this.
    static constexpr int kSmokeBelowHull = 30;
    static constexpr double kHitRadius = 100;

    EarthStation(Player* player, PlayAreaView* playArea, double x, double y);

    // A shot inside the box and on the inscribed circle.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // The smoke.
    void drawExtra() override;
    // Unarmed: nothing.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    bool isReadyToLaunch() const { return hangar.isReadyToLaunch(); }
    // A new earth ship at the station's centre; the caller owns it.
    Ship* launchEscort();
    Ship* launchWhenReady() override { return isReadyToLaunch() ? launchEscort() : nullptr; }
    const LaunchBay& getHangar() const { return hangar; }
    bool isSmoking() const { return smoke.isSmoking(); }

protected:
    void loadImages() override;

private:
    LaunchBay hangar;
    DamageSmoke smoke;
    int lastHull = kSmokeBelowHull;  // the hull it last smoked at
};
