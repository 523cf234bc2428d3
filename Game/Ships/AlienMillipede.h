#pragma once

#include "Game/Ships/SegmentedShip.h"

// The smaller segmented alien: a longer chain of smaller heavy-laser ships
// of twenty hull points each, kept closer together, without damage
// pictures.
class AlienMillipede : public SegmentedShip {
public:
    static constexpr int kHeadLength = 36;
    static constexpr int kHeadWidth = 30;
    static constexpr int kSegmentSize = 30;
    // The pictures are drawn larger than the ship and scaled down.
    static constexpr int kHeadPictureLength = 60;
    static constexpr int kHeadPictureWidth = 50;
    static constexpr int kSegmentPictureSize = 50;
    static constexpr double kSpacing = 30;
    static constexpr double kTrailDelay = 30;
    static constexpr double kGunDistance = 18;
    static constexpr double kGunSpread = 12;
    static constexpr double kHeadHitRadius = 18;
    static constexpr double kSegmentHitRadius = 15;
    static constexpr double kRamHalfSide = 13;
    // The segments a head released from a reinforcement wave is given.
    static constexpr int kWaveSegments = 40;

    // A head when head and leader are null.
    AlienMillipede(Player* player, PlayAreaView* playArea, double x, double y, AlienMillipede* head,
                   AlienMillipede* leader);

protected:
    SegmentedShip* makeSegment(double x, double y, SegmentedShip* leader) override;

private:
    static const Layout& layout();
};
