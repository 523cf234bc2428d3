#pragma once

#include "Game/Ships/AlienFighter.h"

// An elite alien fighter of three hull points with one nose gun.
class AlienAce1 : public AlienFighter {
public:
    AlienAce1(Player* player, PlayAreaView* playArea, double x, double y);
};
