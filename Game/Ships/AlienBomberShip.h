#pragma once

#include "Game/Ships/AlienFighter.h"

// An alien fighter of one hull point with one nose gun that goes for the
// big ships of the earth side first (except on easy).
class AlienBomberShip : public AlienFighter {
public:
    AlienBomberShip(Player* player, PlayAreaView* playArea, double x, double y);
};
