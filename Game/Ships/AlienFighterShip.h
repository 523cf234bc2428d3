#pragma once

#include "Game/Ships/AlienFighter.h"

// An alien fighter of one hull point with broad wings and a gun at each
// wing tip.
class AlienFighterShip : public AlienFighter {
public:
    AlienFighterShip(Player* player, PlayAreaView* playArea, double x, double y);
};
