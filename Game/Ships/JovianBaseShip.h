#pragma once

#include <list>

#include "Game/Ships/DamageSmoke.h"
#include "Game/Ships/LaunchBay.h"
#include "Game/Ships/PursuitShip.h"

class Projectile;

// The jovians' carrier. Collecting, it fetches the nearest disabled ship
// that has no carrier and takes it in; once it has fetched one and none is
// left, it turns to attacking and launching. Attacking, it hunts the
// nearest large alien ship while keeping 250 units from it, and with no
// alien in reach it comes to the player and waits near him. It shoots heavy
// shots at the nearest alien, launches jovian escorts in pairs when none
// are left, and spins its picture whatever its heading.
class JovianBaseShip : public PursuitShip {
public:
    static constexpr int kPoints = 0;
    static constexpr int kHull = 100;
    static constexpr double kTurnRateDegPerS = 60;
    static constexpr double kMaxSpeed = 150;
    static constexpr int kFireIntervalMs = 500;
    static constexpr double kEasyMaxSpeed = 75;
    static constexpr int kLength = 128;
    static constexpr int kWidth = 128;
    static constexpr int kDamagePictures = 18;
    static constexpr int kEscortsPerBatch = 2;
    // It keeps this far from a large target and from the player.
    static constexpr double kKeepAwayDistance = 250;
    // It takes a disabled ship in within this distance.
    static constexpr double kFetchReach = 20;
    static constexpr double kSpinDegPerS = 90;
    static constexpr double kHitRadius = 128;
    static constexpr FireWindow kFireWindow = {600, 400};

    JovianBaseShip(Player* player, Sector* sector, double x, double y, bool attacks,
                   bool launchesEscorts);

    // Heavy shots toward the nearest alien.
    void fire(std::list<Projectile*>& projectiles) override;
    // A shot inside the box and within 128 of the centre.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // The smoke.
    void drawExtra() override;
    // The centre.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    bool isReadyToLaunch() const { return hangar.isReadyToLaunch(); }
    // A new jovian ship at this ship's centre; the caller owns it.
    Ship* launchEscort();
    const LaunchBay& getHangar() const { return hangar; }
    // A disabled ship handed to it passes false: it collects from then on.
    void setAttacking(bool on) { attacks = on; }
    bool isAttacking() const { return attacks; }
    bool isSmoking() const { return smoke.isSmoking(); }
    bool launchesEscortShips() const { return launchesEscorts; }

protected:
    void loadImages() override;

private:
    // Each returns the nearest alien, the gun's target, if any.
    Sighting attack(double seconds);
    Sighting collect(double seconds);

    LaunchBay hangar;
    DamageSmoke smoke;  // from the first loss of hull
    bool launchesEscorts;
    bool attacks;
    double gunBearingDeg = 0;
    bool hasCollected = false;
};
