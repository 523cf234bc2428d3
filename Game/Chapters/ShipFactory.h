#pragma once

#include "Game/Chapters/ChapterPlan.h"

class Player;
class PlayAreaView;
class Ship;

// A new ship of the row's class at the point, made with the row's
// construction arguments; the caller owns it. A chain's head is made
// without segments. Null for a class the chapters never place.
Ship* makeShip(const ShipRow& row, const PlanPoint& at, Player* player, PlayAreaView* playArea);
