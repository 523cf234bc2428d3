#pragma once

#include <functional>

#include "Base/Sprite.h"

class GphRect;
class Player;
class Ship;

// A swirling gate in the play area: two pictures turning against each other.
// The player may have to fly into it; in some chapters it brings in ships
// one after another, made by the chapter's maker, each growing out of the
// gate to the size it was made at before it is handed to the play area.
class Wormhole : public Sprite {
public:
    static constexpr double kSide = 200;
    // A ship is brought in at most this often.
    static constexpr double kSpawnIntervalS = 20;

    // Makes a new ship centred at (x, y), the gate's centre; the caller
    // owns it.
    using ArrivalMaker = std::function<Ship*(double x, double y)>;

    // A 200 by 200 gate centred at (x, y, -10). With a maker it brings in
    // ships, the first starting to come through at the first step; without
    // one (empty) it only turns.
    Wormhole(Player* player, int x, int y, ArrivalMaker makeArrival);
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

    bool spawnsShips() const { return static_cast<bool>(makeArrival); }
    // The ship coming through or waiting to be taken; null when none.
    const Ship* getArrival() const { return arrival; }

private:
    void turnPictures(double seconds);
    void growArrival(double seconds);
    void bringInShip();

    Player* player;         // not owned
    GphRect* backPicture;   // owned; the sprite's graphic, drawn first
    GphRect* frontPicture;  // owned; drawn second
    ArrivalMaker makeArrival;
    bool arrivalReady = false;
    double spawnTimerS;       // seconds since the last ship was taken
    Ship* arrival = nullptr;  // owned until takeArrival hands it over
    // The size the ship coming through grows to: the size it was made at.
    double arrivalLength = 0;
    double arrivalWidth = 0;
};
