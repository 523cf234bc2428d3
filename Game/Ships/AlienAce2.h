#pragma once

#include "Game/Ships/AlienFighter.h"

// An elite alien fighter of three hull points with one nose gun that goes
// for the big ships of the earth side first (except on easy).
class AlienAce2 : public AlienFighter {
public:
    AlienAce2(Player* player, PlayAreaView* playArea, double x, double y);
};
