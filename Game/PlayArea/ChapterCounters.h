#pragma once

// The counters of a chapter at the moment it was won: points (already raised
// by the multiplier), the player's shots and hits, armour, armour capacity
// and shield, and the times the ship was struck.
struct ChapterCounters {
    int points;
    int shots;
    int hits;
    int armour;
    int maxArmour;
    int shield;
    int timesHit;
};
