#pragma once

#include "Game/Ships/SegmentedShip.h"

// The larger segmented alien: a chain of heavy-laser ships of twenty hull
// points each, with damage pictures for head and segments.
class AlienCentipede : public SegmentedShip {
public:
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
    AlienCentipede(Player* player, PlayAreaView* playArea, double x, double y, AlienCentipede* head,
                   AlienCentipede* leader);

protected:
    SegmentedShip* makeSegment(double x, double y, SegmentedShip* leader) override;

private:
    static const Layout& layout();
};
