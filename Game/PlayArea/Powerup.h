#pragma once

#include "Base/Sprite.h"
#include "Game/PlayArea/PowerupKind.h"

class GphRect;
class Player;
class SndSoundEffect;

// A pickup floating in the play area: a small picture spinning like a coin
// that the player collects by flying into it. Once collected it grows and
// fades out; left alone for 30 seconds it fades away, unless it is
// persistent. What it gives is the play area's business.
class Powerup : public Sprite {
public:
    // The player is only the reference for drawing at the nearest image.
    Powerup(Player* player, PowerupKind kind, double x, double y);
    ~Powerup() override;
    Powerup(const Powerup&) = delete;
    Powerup& operator=(const Powerup&) = delete;

    // Drawn and view-tested at the image nearest the player.
    void draw() override;
    bool isInView() const override;
    // Spins, then grows and fades once collected, or ages; 0 to stay in
    // play, -1 once it has faded out.
    virtual int update(int ms, double seconds);

    PowerupKind getKind() const { return kind; }
    // It never fades with age.
    void setPersistent() { persistent = true; }
    bool isPersistent() const { return persistent; }
    // Plays the pickup sound the first time.
    void collect();
    bool isCollected() const { return collected; }
    // The flat number pictures never show their back.
    bool isFlatNumber() const;

private:
    void spin(double seconds);
    int fadeCollected(double seconds);
    int fadeWithAge(int ms, double seconds);

    Player* player;  // not owned
    PowerupKind kind;
    SndSoundEffect* sound;  // owned through destroy; null without the sample
    GphRect* rect;          // owned; owns its picture
    bool persistent = false;
    int age = 0;
    bool collected = false;
};
