#pragma once

#include <list>
#include <map>

class Asteroid;
class Comet;
class Crystal;
class Planet;
class Powerup;
class Ship;
class Wormhole;

// What the objective check reads of the play area: the objects that decide
// whether the objective is met, the win countdown, and the nearest target of
// each kind for the arrow. The play area's world implements it.
class ObjectiveView {
public:
    virtual ~ObjectiveView() = default;

    virtual const std::list<Ship*>& getShips() const = 0;
    // Reinforcement waves not yet in play.
    virtual const std::map<int, std::list<Ship*>>& getWaves() const = 0;
    virtual const std::list<Asteroid*>& getAsteroids() const = 0;
    virtual const std::list<Crystal*>& getCrystals() const = 0;
    virtual const std::list<Planet*>& getPlanets() const = 0;
    virtual Comet* getComet() const = 0;
    virtual Wormhole* getWormhole() const = 0;
    // The power-up the objective asks the player to collect, or null.
    virtual Powerup* getObjectiveItem() const = 0;
    // Zero until the win countdown has started.
    virtual int getWinTimer() const = 0;

    // Objective targets: the nearest candidate by its image nearest the
    // player; the bearing from the player is written only when one is found.
    virtual Ship* findNearestAlien(double& bearing) const = 0;
    virtual Ship* findNearestAlienExceptStation(double& bearing) const = 0;
    virtual Ship* findNearestAlienExceptFreighter(double& bearing) const = 0;
    virtual Ship* findNearestFreighter(double& bearing) const = 0;
    // Bases, space stations, communication towers and geothermal plants.
    virtual Ship* findNearestStructure(double& bearing) const = 0;
    // Earth command ships and jovian base ships.
    virtual Ship* findNearestCommandShip(double& bearing) const = 0;
    // The disabled ships still to be taken to a carrier; while one is in
    // tow, the carriers instead.
    virtual Ship* findNearestRescueTarget(double& bearing) const = 0;
    virtual Asteroid* findNearestAsteroid(double& bearing) const = 0;
    virtual Asteroid* findNearestAsteroidBase(double& bearing) const = 0;
    virtual Crystal* findNearestCrystal(double& bearing) const = 0;
    virtual Ship* findNearestUncapturedSatellite(double& bearing) const = 0;
};
