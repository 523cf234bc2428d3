#pragma once

#include "Base/Sprite.h"

class EarthCommandShip;
class GphRect;
class Player;
class PlayAreaView;
class Ship;

// A swirling gate in the play area: two pictures turning against each other.
// The player may have to fly into it; in some chapters it brings in Earth
// command ships one after another, each growing out of the gate before it
// is handed to the play area.
class Wormhole : public Sprite {
public:
    static constexpr double kSide = 200;
    // A ship is brought in at most this often.
    static constexpr double kSpawnIntervalS = 20;

    // A 200 by 200 gate centred at (x, y, -10). With spawnsShips the first
    // command ship starts to come through at the first step.
    Wormhole(PlayAreaView* playArea, Player* player, int x, int y, bool spawnsShips);
    // Deletes the pictures and a ship still coming through.
    ~Wormhole() override;
    Wormhole(const Wormhole&) = delete;
    Wormhole& operator=(const Wormhole&) = delete;

    // Both pictures at their image nearest the player's ship, back first,
    // then the ship coming through.
    void draw() override;
    bool isInView() const override;

    // One frame: the pictures turn; a ship coming through grows, or, 20
    // seconds after the last was taken, a new one starts to come through.
    void spawnShip(double seconds);
    // The ship that has come through, once; the caller owns it. Else null.
    Ship* takeArrival();
    // A hull point of the ship strictly inside the gate's inner 100 by 100
    // square.
    bool containsPlayer(const Player* ship) const;

    bool spawnsShips() const { return spawning; }
    // The ship coming through or waiting to be taken; null when none.
    const EarthCommandShip* getArrival() const { return arrival; }

private:
    void turnPictures(double seconds);
    void growArrival(double seconds);
    void bringInShip();

    PlayAreaView* playArea;  // not owned; given to the ships it brings in
    Player* player;          // not owned
    GphRect* backPicture;    // owned; the sprite's graphic, drawn first
    GphRect* frontPicture;   // owned; drawn second
    bool spawning;
    bool arrivalReady = false;
    double spawnTimerS;                   // seconds since the last ship was taken
    EarthCommandShip* arrival = nullptr;  // owned until takeArrival hands it over
};
