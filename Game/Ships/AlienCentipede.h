#pragma once

#include "Game/Ships/SegmentedShip.h"

// The larger segmented alien: a chain of heavy-laser ships of twenty hull
// points each, with damage pictures for head and segments.
class AlienCentipede : public SegmentedShip {
public:
    static constexpr int kPoints = 200;
    static constexpr int kHull = 20;
    static constexpr double kTurnRateDegPerS = 80;
    static constexpr double kMaxSpeed = 250;
    static constexpr int kFireIntervalMs = 500;
    static constexpr double kEasyMaxSpeed = 125;
    static constexpr int kHardFireIntervalMs = 350;
    static constexpr int kHeadLength = 60;
    static constexpr int kHeadWidth = 50;
    static constexpr int kSegmentSize = 50;
    static constexpr int kDamagePictures = 7;
    static constexpr double kSpacing = 50;
    static constexpr double kTrailDelay = 50;
    static constexpr double kGunDistance = 30;
    static constexpr double kGunSpread = 20;
    static constexpr double kHeadHitRadius = 30;
    static constexpr double kSegmentHitRadius = 25;
    static constexpr double kRamHalfSide = 20;
    // The segments a head released from a reinforcement wave is given.
    static constexpr int kWaveSegments = 20;

    // A head when head and leader are null.
    AlienCentipede(Player* player, Sector* sector, double x, double y, AlienCentipede* head,
                   AlienCentipede* leader);

protected:
    SegmentedShip* makeSegment(double x, double y, SegmentedShip* leader) override;

private:
    static const Layout& layout();
};
