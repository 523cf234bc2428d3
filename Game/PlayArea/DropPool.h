#pragma once

#include <list>
#include <vector>

#include "Game/PlayArea/PowerupKind.h"

class Player;
class Powerup;

// The kinds a destroyed asteroid or alien ship may drop, one entry per
// chance, so a kind listed twice is twice as likely. The pool grows with
// the chapter and leaves out what the player already has and the
// multipliers and fire upgrades already floating in the play area. Fire
// upgrades are offered up to the top level from the second chapter on; a
// chapter of the first fire upgrade only offers it to a ship still at the
// first level while none is floating.
std::vector<PowerupKind> makeDropPool(int chapter, bool firstFireUpgradeOnly, int scoreMultiplier,
                                      const std::list<Powerup*>& floating, const Player& player);
