#pragma once

#include "Game/Ships/AlienFighter.h"

// One of the small spiders a destroyed spider leaves behind: a tiny
// fighter with one nose gun that scatters on a random heading at full speed
// and hunts after 300 ms.
class SmallSpider : public AlienFighter {
public:
    static constexpr int kStartAgeMs = 200;
    static constexpr double kStartSpeed = 300;

    SmallSpider(Player* player, PlayAreaView* playArea, double x, double y);
};
