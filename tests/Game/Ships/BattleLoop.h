#pragma once

#include <list>
#include <map>

class Player;
class Projectile;
class Sector;
class Ship;

// A stand-in for the play area's frame in the tests of the big ships: the
// player's ship, then each ship's update and volley, the shots' flight and
// hits, the blasts of wrecks and the removal of what is destroyed, in the
// order the play area keeps. The earth ships of the sector act as gunners:
// every 300 ms each turns to its nearest enemy and fires shots of the given
// damage from its guns. Ships and shots belong to the sector.
class BattleLoop {
public:
    BattleLoop(Sector& sector, Player& player, int gunnerDamage);

    void frame(int ms);
    // The player's view: the ships, their second layers, then the shots.
    void draw();

    // Shots made by the ships of each side so far.
    int getAlienShots() const { return alienShots; }
    int getEarthShots() const { return earthShots; }
    // Hits taken by each ship still in play or gone.
    int getHitsOn(const Ship* ship) const;
    int getBlasts() const { return blasts; }
    // Ships removed: destroyed, or done with their wreck.
    int getRemoved() const { return removed; }

private:
    void updateShip(Ship* ship, int ms);
    void aimGunner(Ship* gunner);
    // Takes the ship out of play when destroyed, after its blasts if it
    // wrecks; true when it went.
    bool removeIfDestroyed(Ship* ship);
    void flyShots(int ms);
    // The first living ship of the other side the shot hits, or null.
    Ship* findHit(const Projectile* shot) const;

    Sector& sector;
    Player& player;
    int gunnerDamage;
    int gunnerTimerMs = 0;
    int alienShots = 0;
    int earthShots = 0;
    int blasts = 0;
    int removed = 0;
    std::map<const Ship*, int> hits;
};
