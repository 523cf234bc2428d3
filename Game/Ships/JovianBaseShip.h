#pragma once

#include "Game/Ships/EscortCarrier.h"

class Projectile;

// The jovians' carrier, with jovian escorts. Collecting, it fetches the
// nearest disabled ship that has no carrier and takes it in; once it has
// fetched one and none is left, it turns to attacking and launching.
// Attacking, it hunts the nearest large alien ship while keeping 250 units
// from it, and with no alien in reach it comes to the player and waits near
// him. It spins its picture whatever its heading.
class JovianBaseShip : public EscortCarrier {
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
    // It keeps this far from a large target and from the player.
    static constexpr double kKeepAwayDistance = 250;
    // It takes a disabled ship in within this distance.
    static constexpr double kFetchReach = 20;
    static constexpr double kSpinDegPerS = 90;
    static constexpr double kHitRadius = 128;

    JovianBaseShip(Player* player, PlayAreaView* playArea, double x, double y, bool attacks,
                   bool launchesEscorts);

    // A shot inside the box and within 128 of the centre.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // A disabled ship handed to it passes false: it collects from then on.
    void setAttacking(bool on) { setAttacks(on); }

protected:
    void loadImages() override;
    Ship* makeEscort() override;

private:
    // Each steers and returns the nearest alien, the gun's target, if any.
    Sighting attack(double seconds);
    Sighting collect(double seconds);

    bool hasCollected = false;
};
