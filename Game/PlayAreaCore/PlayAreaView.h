#pragma once

#include <list>

class Ship;
class Sprite;
class WorldWrap;

// What a ship or a shot may ask of the play area it flies in: its wrap
// geometry, its nearest targets, two head counts and the ships in play. The
// play area's world implements it.
class PlayAreaView {
public:
    virtual ~PlayAreaView() = default;

    // The play area's size and the nearest images in it.
    virtual const WorldWrap& getWrap() const = 0;

    // The nearest ship of the other side (for an alien, the player when he
    // is nearer), with its distance; null when none.
    virtual Sprite* findNearestHostile(const Ship* asker, double& distance) const = 0;
    // As findNearestHostile among the large ships, the player when he is
    // nearer.
    virtual Sprite* findNearestLargeTarget(const Ship* asker, double& distance) const = 0;
    virtual Ship* findNearestLargeShip(const Ship* asker, double& distance) const = 0;
    virtual Ship* findNearestDisabledShip(const Sprite* asker, double& distance) const = 0;
    // The nearest alien ship a heat-seeking missile may chase.
    virtual Sprite* findHomingTarget(const Sprite* asker, double& distance) const = 0;
    // Alien fighters (scouts, fighters, bombers, aces) of either side.
    virtual int countAlienFighters() const = 0;
    // Earth and jovian escorts of either side.
    virtual int countEscortShips() const = 0;
    virtual const std::list<Ship*>& getShips() const = 0;
};
