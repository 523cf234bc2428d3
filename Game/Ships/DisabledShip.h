#pragma once

#include <list>

#include "Game/Ships/Ship.h"
#include "Game/Ships/Towable.h"

class Projectile;
class SndSoundEffect;

// A crippled craft drifting in the play area (an earth ship, a jovian
// craft or an alien ship): it turns slowly in place until the player's
// tractor beam takes it in tow (never a jovian craft), then slides after
// the player's tail; handed to a carrier it flies into it and is docked,
// for the play area to take it out. Shots pass through it and it never
// fires.
//
// It follows its carrier by pointer only while that carrier is in the
// play area: the play area calls forgetCarrier as it removes a ship, and a
// carrier no longer in the play area's ship list is forgotten as well. A
// ship that loses its carrier goes back to trailing the player if it was in
// tow, else to drifting.
class DisabledShip : public Ship, public Towable {
public:
    static constexpr int kPoints = 100;
    static constexpr int kHull = 5;
    static constexpr double kTurnRateDegPerS = 15;
    static constexpr double kMaxSpeed = 1000;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr int kLength = 40;
    static constexpr int kWidth = 30;
    static constexpr int kJovianSize = 32;
    // Old enough for the player's touch to count at once.
    static constexpr int kStartAgeMs = 1000;
    // It flies into its carrier this much faster than the carrier flies.
    static constexpr double kDockingSpeedBonus = 40;
    // Docked once within this of the carrier's centre on both axes.
    static constexpr double kDockingReach = 20;
    // Its collision points: the centre, the nose, the tail and two points
    // beside the tail.
    static constexpr double kNoseDistance = 20;
    static constexpr double kTailSpread = 15;

    DisabledShip(Player* player, PlayAreaView* playArea, double x, double y, bool earthSide,
                 bool jovian);
    ~DisabledShip() override;

    // Never: shots pass through.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // Unarmed: nothing.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    Towable* getTowable() override { return this; }
    const Towable* getTowable() const override { return this; }

    // The player's tractor beam; a jovian craft ignores it.
    void engageTractorBeam() override;
    bool isInTow() const override { return inTow; }
    // Handed over to a carrier (kept until docked or forgotten); a jovian
    // base ship taking one in stops attacking.
    void dockWith(Ship* newCarrier) override;
    // The play area removes a ship: when it is this ship's carrier, the
    // carrier is forgotten.
    void forgetCarrier(const Ship* removed) override;
    bool isDocked() const override { return docked; }
    bool hasCarrier() const override { return carrier != nullptr; }
    bool isJovian() const { return jovian; }

protected:
    void loadImages() override;

private:
    // Forgets a carrier that has left the play area's ship list.
    void checkCarrierInPlay();
    // Flies into the carrier and docks when it arrives; returns the
    // direction it flew.
    double flyIntoCarrier(double seconds);
    // Slides toward a point at a speed; returns the direction in degrees.
    double slideToward(const ShpCoord& target, double speed, double seconds);
    void placeCollisionPoints(const ShpCoord& centre, double forwardDeg);

    bool jovian;
    bool inTow = false;
    bool docked = false;
    Ship* carrier = nullptr;                   // not owned; a ship of the play area
    SndSoundEffect* engageSound = nullptr;     // owned through destroy; null without the sample
    SndSoundEffect* disengageSound = nullptr;  // owned through destroy; null without the sample
};
