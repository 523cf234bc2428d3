#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "Game/Ships/BearingArc.h"
#include "Game/Ships/HullOffset.h"
#include "Game/Ships/TargetSighting.h"
#include "Game/Ships/WreckingShip.h"

// The behaviour the alien capital ships share; each class gives its numbers
// and its layout. A capital ship cruises at 100 and never speeds up; it
// takes the nearest enemy (or the player) as its target, turns toward it
// slowly when it may, and answers it from the turrets whose arcs hold the
// target's bearing relative to the heading, all shots of a volley flying
// along the bearing. It shows its damage pictures and trails smoke from its
// rear point once hit. Shots hit it only inside circles on its axis. With
// its hull gone it coasts to a stop and breaks up in six blasts.
class CapitalShip : public WreckingShip {
public:
    // The rear point: where the smoke comes out and the last explosion goes.
    const ShpCoord& getFocusPoint() const override { return rearPoint; }
    // The turrets chosen by the update fire, wherever the ship is; heavy
    // turrets fire heavy lasers.
    void fire(std::list<Projectile*>& projectiles) override;
    // Inside the box, then inside one of the class's circles.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // The turrets chosen to fire by the last update, in the order tested.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    // The bearing of the target seen last.
    double getAimBearing() const { return aimBearing; }
    const ShpCoord& getInnerPoint() const { return innerPoint; }
    // In the class's turret order, as the last update placed them.
    const std::vector<ShpCoord>& getTurretPoints() const { return turretPoints; }

protected:
    // The handling every capital ship shares.
    static constexpr double kTurnRateDegPerS = 10;
    static constexpr double kMaxSpeed = 100;
    static constexpr double kEasyMaxSpeed = 50;

    struct Turret {
        HullOffset place;
        // The relative bearings it covers, both ends included.
        BearingArc arc;
        bool heavy;
    };
    // A circle on the ship's axis, so far ahead of the centre.
    struct AxisCircle {
        double ahead;
        double squaredRadius;
    };
    // What tells the capital ships apart.
    struct Layout {
        std::string intactPicture;
        std::string damagedPictureStem;
        int damagedPictures;
        // Hull values below which the next damage picture shows.
        std::vector<int> damageHullLimits;
        bool turns;
        double rearAhead;
        double innerAhead;
        std::vector<Turret> turrets;
        // The turrets by number from 1, in the order they are tested.
        std::vector<int> firingOrder;
        std::vector<AxisCircle> hitCircles;
        // Where the wreck's blasts go, by step.
        std::vector<HullOffset> blastPoints;
    };

    static constexpr bool kTurns = true;
    static constexpr bool kHoldsCourse = false;
    static constexpr bool kHeavy = true;
    static constexpr bool kLight = false;

    // The layout must outlive the ship (the class's static table).
    CapitalShip(Player* player, PlayAreaView* playArea, double x, double y,
                const ShipConstants& constants, ShipType type, const Layout& layout);

    void loadImages() override;

private:
    // The target seen in this frame and its bearing relative to the heading
    // the ship had when it saw it.
    struct Aim {
        TargetSighting target;
        double relativeBearing;
    };

    static const ShotStyle kHeavyTurretShot;
    static const ShotStyle kLightTurretShot;

    // The wreck coasts and counts its blasts; a stunned ship slows; any
    // other sights its target and turns toward it when it may.
    std::optional<Aim> steer(int ms, double seconds);
    // The fire request once the interval has passed and the target is in
    // reach.
    void requestFire(const TargetSighting& target, int ms);
    // The rear and inner points, the turrets and the collision points.
    void placePoints(const ShpCoord& centre);
    void chooseTurrets(double relativeBearing);

    const Layout& layout;
    double aimBearing = 0;
    ShpCoord rearPoint;
    ShpCoord innerPoint;
    std::vector<ShpCoord> turretPoints;
    // Indexes into the turrets, in the order tested.
    std::vector<size_t> firingTurrets;
};
