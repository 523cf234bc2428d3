#pragma once

#include <list>
#include <memory>

#include "Base/Shp/ShpCoord.h"
#include "Game/Ships/PursuitShip.h"

class Smoke;

// A large alien ship with one heavy laser in its nose. It starts at rest,
// speeds up and swings toward its nearest enemy from afar, fires only when
// its nose points at the target, and turns away once the target comes
// within 150. It trails smoke from its first loss of hull and shows its
// damage pictures from the second. Shots hit it only inside a circle round
// its body or a small one round its head. Destroyed, it leaves a swarm of
// small spiders, which the sector asks it for.
class Spider : public PursuitShip {
public:
    static constexpr int kPoints = 500;
    static constexpr int kHull = 200;
    static constexpr double kTurnRateDegPerS = 100;
    static constexpr double kMaxSpeed = 200;
    static constexpr int kFireIntervalMs = 250;
    static constexpr double kEasyMaxSpeed = 100;
    static constexpr int kLength = 130;
    static constexpr int kWidth = 100;
    static constexpr int kStartAgeMs = 1000;
    static constexpr int kDamagePictures = 21;
    static constexpr double kCloseRange = 150;
    static constexpr FireWindow kFireWindow = {600, 400};
    // Hull points along the axis, ahead of the centre (negative: behind).
    static constexpr double kGunAhead = 60;
    static constexpr double kTailAhead = -60;
    static constexpr double kBodyAhead = -10;
    static constexpr double kHeadAhead = 45;
    static constexpr double kBodyHitRadius = 45;
    static constexpr double kHeadHitRadius = 10;
    static constexpr int kSmallSpidersLeft = 30;

    Spider(Player* player, PlayAreaView* playArea, double x, double y);
    ~Spider() override;

    // One heavy shot from the nose, on screen or off.
    void fire(std::list<Projectile*>& projectiles) override;
    // Inside the box, then strictly inside the body's or the head's circle.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // The smoke.
    void drawExtra() override;
    // The nose gun, as the last update placed it.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    // The small spiders a destroyed spider leaves, at its position; the
    // caller owns them.
    void releaseSmallSpiders(std::list<Ship*>& out) const;
    // The small spiders.
    void leaveBehind(std::list<Ship*>& out) const override { releaseSmallSpiders(out); }

    bool isSmoking() const { return smoke != nullptr; }

protected:
    void loadImages() override;

private:
    static const ShotStyle kNoseShot;

    // The first loss of hull starts the smoke; later ones show the picture
    // for the hull.
    void showDamage();
    static unsigned int damageFrameFor(int hull);
    void placePoints(const ShpCoord& centre);

    std::unique_ptr<Smoke> smoke;  // made at the first loss of hull
    ShpCoord gunPoint;
    ShpCoord tailPoint;
    ShpCoord bodyPoint;
    ShpCoord headPoint;
    int lastHull = kHull;
};
