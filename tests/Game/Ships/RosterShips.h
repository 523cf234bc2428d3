#pragma once

#include "Game/Ships/ShipType.h"
#include "support/PlayAreaTest.h"

class Player;
class Sector;
class Ship;

// A ship of the class of the type, built the way the chapter builder builds
// it (a command ship or jovian base ship neither attacking nor launching, a
// disabled ship of the earth side and not jovian); null for a type whose
// class is not made here. The caller owns it.
Ship* makeRosterShip(ShipType type, Player* player, Sector* sector, double x, double y);

// A play area for the roster's classes.
class RosterTest : public PlayAreaTest {
protected:
    // A ship of the type in the sector's list, old enough to hunt unless
    // told its age.
    Ship* place(ShipType type, double x, double y, double heading, double speed = 0,
                int ageMs = 1000);
};
