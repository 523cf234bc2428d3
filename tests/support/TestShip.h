#pragma once

#include <initializer_list>
#include <list>

#include "Game/Ships/Ship.h"

// A small ship for the tests, built the way every ship class is built: one
// named block of numbers, one picture, a gun at its nose and five collision
// points (centre, nose, tail, left, right) placed from its position and
// heading. Its update is the common frame of a ship without a mind of its
// own: age, time since the shot, the stun, motion along the heading, wrap,
// points.
class TestShip : public Ship {
public:
    static constexpr int kPoints = 100;
    static constexpr int kHull = 5;
    static constexpr double kTurnRateDegPerS = 90;
    static constexpr double kMaxSpeed = 250;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr double kEasyMaxSpeed = 150;
    static constexpr int kHardFireIntervalMs = 750;
    static constexpr double kLength = 40;
    static constexpr double kWidth = 30;
    static constexpr double kNoseDistance = 20;
    static constexpr double kWingDistance = 15;

    TestShip(Player* player, PlayAreaView* playArea, ShipType type, bool earthSide, double x,
             double y);

    void update(int ms, double seconds) override;
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    // The guns until the next update or placement.
    void setGuns(std::initializer_list<ShpCoord> positions) { guns = positions; }
    // Puts the ship at (x, y, -10) and its guns and points with it.
    void placeAt(double x, double y);

    // The helpers the tests look into.
    using Ship::addMsSinceShot;
    using Ship::getMsSinceShot;
    using Ship::getShipRect;
    using Ship::getStunTimer;
    using Ship::setCollisionPoints;
    using Ship::turnToward;
    using Ship::updateStun;

protected:
    void loadImages() override;

private:
    void refreshPoints();

    std::list<ShpCoord> guns;
};
