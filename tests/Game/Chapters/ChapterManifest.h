#pragma once

#include "Game/PlayAreaCore/Difficulty.h"

class Player;
class Sector;

// What every chapter holds right after it is built, on each difficulty: its
// ships class by class in list order, scenery counts, power-ups, waves by
// key, objective, wave interval, light, backdrop and the player's heading.
// Checks the chapter just built against its row of the table; the sector is
// only read.
void expectBuiltAsItsManifestSays(int chapter, Difficulty difficulty, Sector& sector,
                                  const Player& player);
