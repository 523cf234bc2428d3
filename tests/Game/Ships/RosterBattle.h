#pragma once

#include <map>

#include "Game/Ships/ShipType.h"

class Player;
class Projectile;
class Sector;
class Ship;

// The frame of a hand-built play area as the sector's update is to run it
// for the ships of the roster, for the tests until the sector drives its
// ships itself: each ship's update and volley, the shots' flight and hits,
// the player's touches, and the removal of what is destroyed with what it
// leaves (a chain splits, a spider leaves its small spiders, a captured
// satellite fades out). The player is shot at and rammed but takes no harm,
// so the ships fight on.
class RosterBattle {
public:
    RosterBattle(Sector& sector, Player& player);

    void frame(int ms);
    // Every ship, shot and touch drawn at the image nearest the player.
    void draw() const;

    int getShotsBy(ShipType type) const;
    int getHitsOn(ShipType type) const;
    int getKillsOf(ShipType type) const;
    int getHitsOnPlayer() const { return hitsOnPlayer; }

private:
    void updateShips(int ms, double seconds);
    void flyShots(int ms, double seconds);
    // True when the shot hits a ship of the other side or the player.
    bool strikes(const Projectile* shot);
    void touchPlayer(Ship* ship);
    void removeDestroyed();

    Sector& sector;
    Player& player;
    std::map<ShipType, int> shotsBy;
    std::map<ShipType, int> hitsOn;
    std::map<ShipType, int> killsOf;
    int hitsOnPlayer = 0;
};
