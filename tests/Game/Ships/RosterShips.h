#pragma once

#include "Game/Ships/ShipType.h"

class Player;
class Sector;
class Ship;

// A ship of the class of the type, built the way the chapter builder builds
// it (a command ship or jovian base ship neither attacking nor launching, a
// disabled ship of the earth side and not jovian); null for a type whose
// class is not made here. The caller owns it.
Ship* makeRosterShip(ShipType type, Player* player, Sector* sector, double x, double y);
