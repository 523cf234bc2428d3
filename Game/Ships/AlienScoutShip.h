#pragma once

#include "Game/Ships/AlienFighter.h"

// The smallest alien fighter: one hull point and one gun in its nose.
class AlienScoutShip : public AlienFighter {
public:
    AlienScoutShip(Player* player, PlayAreaView* playArea, double x, double y);
};
