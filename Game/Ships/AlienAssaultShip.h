#pragma once

#include <list>

#include "Base/Shp/ShpCoord.h"
#include "Game/Ships/PursuitShip.h"

// A heavy alien fighter of twenty hull points with four side guns that fire
// together and a wider fire window than the small fighters'. It hunts with
// the pursuit step from its first frame and shows ten damage pictures. Told
// to guard, it ignores every target beyond its guard range until one comes
// within it, and hunts for good from then on.
class AlienAssaultShip : public PursuitShip {
public:
    static constexpr int kPoints = 500;
    static constexpr int kHull = 20;
    static constexpr double kTurnRateDegPerS = 80;
    static constexpr double kMaxSpeed = 250;
    static constexpr int kFireIntervalMs = 350;
    static constexpr double kEasyMaxSpeed = 125;
    static constexpr int kLength = 120;
    static constexpr int kWidth = 105;
    static constexpr int kDamagePictures = 10;
    static constexpr double kNoseDistance = 60;
    static constexpr double kOuterGunDistance = 50;
    static constexpr double kInnerGunDistance = 20;
    static constexpr FireWindow kFireWindow = {600, 400};

    AlienAssaultShip(Player* player, PlayAreaView* playArea, double x, double y);

    // Guards until a target comes strictly nearer than the range.
    void guardPosition(double range);
    bool isGuarding() const { return guarding; }

    void update(int ms, double seconds) override;
    // Outer left, outer right, inner left, inner right, as the last update
    // placed them.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;

private:
    // The target of this frame: none while guarding and nothing is in range.
    Sighting sightUnlessGuarding();
    void placePoints(const ShpCoord& centre);

    ShpCoord nosePoint;
    ShpCoord outerLeftGun;
    ShpCoord outerRightGun;
    ShpCoord innerLeftGun;
    ShpCoord innerRightGun;
    bool guarding = false;
    double guardRange = 0;
};
