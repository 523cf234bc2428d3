#pragma once

#include <functional>
#include <string>

#include "Base/Shp/ShpCoord.h"

class Asteroid;
class DisabledShip;
class GameWindow;
class Player;
class Sector;
class Ship;

// A choice among the ships in play.
using ShipTest = std::function<bool(const Ship&)>;

// Flies the running chapter of the in-game screen toward its objective,
// one frame at a time, through the ship's own weapons and motion: it shoots
// what must be destroyed, flies onto what must be reached, touched or
// collected, tows what must be rescued to a carrier and otherwise waits for
// the waves. It is a test pilot, not a player: its ship is armoured so that
// only the objective is under test, and it is put beside its target and
// aimed straight at it rather than flown there; every kill is still a shot
// of the ship's guns that hits, every rescue a real tow and every touch the
// ship's own flight.
class ObjectivePilot {
public:
    // Frames of frameMs, as the screen is updated with.
    ObjectivePilot(GameWindow& game, int frameMs);

    // At the start of a flight: armour that outlasts any battle, the triple
    // atomic guns a ship collects in the campaign, and the fire held.
    void takeOff();
    // This frame's moves, made before the screen's update.
    void steer();
    // What stands between the play area and its objective, for a flight
    // that never ends: the objective, the ships by type and hull, the
    // waves, the rocks and the crystals left.
    std::string describeWhatIsLeft() const;

private:
    // The nearest ship that still has hull and passes the test, or null.
    Ship* nearestShip(const ShipTest& test) const;
    double distanceTo(const ShpCoord& point) const;
    // The image of the point nearest the ship.
    ShpCoord imageOf(const ShpCoord& point) const;

    // Shoots the nearest alien ship that passes the test; false when there
    // is none.
    bool shootNearest(const ShipTest& test);
    // Stands off the ship along its axis, on the side away from the spared
    // point when there is one, and aims at its centre, so that the shots
    // cross every part of it that can be hit.
    void shootAt(const Ship& target, const ShpCoord* spared = nullptr);
    void shootAt(const Asteroid& rock);
    // Flies toward the point and stops on it.
    void flyOnto(const ShpCoord& point);
    // Flies toward the point at towing speed, through it and back.
    void flyThrough(const ShpCoord& point);
    void holdStill();
    // Puts the ship at a point, stopped and facing the aim point.
    void standAt(double x, double y, const ShpCoord& aim);

    // The objectives that need more than a shot.
    void rescue();
    void boardFreighter();
    void touchComet();
    void dock();
    DisabledShip* shipInTow() const;

    GameWindow& game;
    double frameSeconds;
};
