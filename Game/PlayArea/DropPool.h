#pragma once

#include <list>
#include <vector>

#include "Game/PlayArea/PowerupKind.h"

class Player;
class Powerup;

// The kinds a destroyed asteroid or alien ship may drop, one entry per
// chance, so a kind listed twice is twice as likely. The pool grows with
// the chapter and leaves out what the player already has and the
// multipliers and fire upgrades already floating in the play area.
std::vector<PowerupKind> makeDropPool(int chapter, int scoreMultiplier,
                                      const std::list<Powerup*>& floating, const Player& player);
