#pragma once

#include "Game/Ships/AlienFighter.h"

// The largest elite alien fighter: three hull points and a gun at each
// wing.
class AlienAce3 : public AlienFighter {
public:
    AlienAce3(Player* player, PlayAreaView* playArea, double x, double y);
};
