#pragma once

#include <list>

#include "Game/Ships/Capturable.h"
#include "Game/Ships/SatelliteOutline.h"
#include "Game/Ships/Ship.h"

class SndSoundEffect;

// A harmless alien satellite that spins slowly where it is put and cannot
// be shot. The player captures it by touching it: it plays its capture
// sound once, swells and fades, and once faded the sector removes it.
class AlienSatellite2 : public Ship, public Capturable {
public:
    static constexpr int kPoints = 100;
    static constexpr int kHull = 1;
    static constexpr double kTurnRateDegPerS = 10;
    static constexpr double kMaxSpeed = 0;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr int kHardFireIntervalMs = 750;
    static constexpr int kLength = 40;
    static constexpr int kWidth = 40;
    static constexpr int kStartAgeMs = 1000;
    // Once captured, per second of play.
    static constexpr double kSwellPerS = 50;
    static constexpr double kFadePerS = 1.5;
    // Faded to this alpha or below, it is gone.
    static constexpr double kGoneAlpha = 0.1;

    AlienSatellite2(Player* player, PlayAreaView* playArea, double x, double y);
    ~AlienSatellite2() override;

    // Shots pass through it.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // None.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    Capturable* getCapturable() override { return this; }
    const Capturable* getCapturable() const override { return this; }

    // The player's touch: the capture sound the first time, then captured.
    void capture() override;
    bool isCaptured() const override { return captured; }
    // Faded out: the sector removes it without an explosion or points.
    bool isGone() const override { return gone; }

protected:
    void loadImages() override;

private:
    void swellAndFade(double seconds);

    bool captured = false;
    bool gone = false;
    SatelliteOutline outline;
    SndSoundEffect* captureSound;  // owned through destroy; null without the sample
};
