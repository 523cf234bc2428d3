#pragma once

#include <list>
#include <vector>

#include "Game/Ships/DamageSmoke.h"
#include "Game/Ships/LaunchBay.h"
#include "Game/Ships/PursuitShip.h"

class Projectile;

// A fighting carrier of the earth side (the earth command ship, the jovian
// base ship): it launches its escorts in pairs whenever none are left in
// the play area (when it may launch), aims a heavy gun from its centre at
// the nearest alien and fires when that alien lies within 600 by 400 of
// it, wherever it points, shows damage pictures and trails smoke once
// damaged, and takes in disabled ships. Each class chooses its escorts, its
// hull table and how it steers.
class EscortCarrier : public PursuitShip {
public:
    static constexpr FireWindow kFireWindow = {600, 400};

    // Heavy shots toward the nearest alien seen last.
    void fire(std::list<Projectile*>& projectiles) override;
    // The smoke.
    void drawExtra() override;
    // The centre.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    bool isReadyToLaunch() const { return hangar.isReadyToLaunch(); }
    // A new escort (the caller owns it) at this ship's position, heading 45
    // degrees left of this ship's heading at speed 100; after the second of
    // a pair launching goes off.
    Ship* launchEscort();
    Ship* launchWhenReady() override { return isReadyToLaunch() ? launchEscort() : nullptr; }
    const LaunchBay& getHangar() const { return hangar; }
    bool isSmoking() const { return smoke.isSmoking(); }
    bool launchesEscortShips() const { return launchesEscorts; }
    bool isAttacking() const { return attacks; }

protected:
    EscortCarrier(Player* player, PlayAreaView* playArea, int points, int hull,
                  double turnRateDegPerS, double maxSpeed, int fireIntervalMs, ShipType type,
                  bool attacks, bool launchesEscorts);

    // A new escort of the class's kind at this ship's position.
    virtual Ship* makeEscort() = 0;

    // The damage picture for the hull (smoke from the first loss), then
    // the launch state: launching comes on when it may launch and no
    // escort is left, and its timer runs while it is on.
    void updateDamageAndHangar(int ms, const std::vector<int>& damageHullLimits);
    // The gun follows the alien; the fire request as the interval and the
    // window allow.
    void aimAt(const Sighting& alien, int ms);
    void updateSmoke(double seconds) { smoke.update(seconds); }
    void setAttacks(bool on) { attacks = on; }
    void setLaunchesEscorts(bool on) { launchesEscorts = on; }

private:
    LaunchBay hangar;
    DamageSmoke smoke;  // from the first loss of hull
    bool launchesEscorts;
    bool attacks;
    double gunBearingDeg = 0;
};
