#pragma once

#include "Game/PlayArea/ScenerySprite.h"

class Player;
class SndSoundEffect;

// A crystal to collect: when the player's ship touches it, it chimes, grows
// and fades out, and its holder then removes it.
class Crystal : public ScenerySprite {
public:
    static constexpr int kData = 0;
    static constexpr int kDilithium = 1;

    // A 40 by 40 crystal of the kind at (x, y, -20); a kind other than the
    // two above has no picture.
    Crystal(const Player* player, int kind, double x, double y);
    ~Crystal() override;

    // Once collected: grows and fades by one frame. -1 once it has faded
    // out (the holder removes and deletes it), else 0.
    int update(double seconds);
    // Chimes the first time and marks the crystal collected.
    void collect();
    bool isCollected() const { return collected; }
    int getKind() const { return kind; }

private:
    int kind;
    SndSoundEffect* sound;  // owned through destroy; null without the sample
    bool collected = false;
};
