#pragma once

#include <cstddef>
#include <list>

#include "Base/Gph/GphParticleSystem.h"
#include "Base/Shp/ShpCoord.h"
#include "Game/PlayAreaCore/ExplosionSize.h"

class ExplosionParticle;
class Player;
class Projectile;
class SndSoundEffect;

// A burst of coloured particles with its sound: a destroyed ship or player,
// a shot that hits, a ship struck by the EMP. Explosions are never deleted
// during play: a finished one is given back to the class-wide pool of its
// size and the next request of that size replays its particles at the new
// place. A medium or large explosion bursts a second time as its first
// particles fade.
//
// The in-game screen makes the pools when it loads and frees them when it
// is reset; in between, holders (the play area) take explosions with create
// or createFromShot, update them every frame and give each back with
// release once it is finished, or when the holder goes.
class Explosion : public GphParticleSystem {
public:
    // Particles of one burst.
    static constexpr int kParticlesPerStage = 40;

    // Makes the empty pools and the direction tables.
    static void initPools();
    // Deletes every explosion ever made, then the pools. No holder may keep
    // an explosion any more.
    static void freePools();
    static bool hasPools();
    // Every explosion made since the pools were made.
    static std::size_t getTotalCount();

    // An explosion starting at the position: the oldest one given back to
    // the pool of this size (and, for small ones, this look) restarted
    // there, else a new one. Without a shot its particles drift along the
    // player's heading at the drift speed. Null, with a log line, when the
    // pools are not made. The caller holds it until it gives it back.
    static Explosion* create(const Player* player, const ShpCoord& position, double driftSpeed,
                             ExplosionSize size, bool emp);
    // The same for a shot's impact: the particles drift along the shot's
    // flight. Never the EMP look.
    static Explosion* createFromShot(const Player* player, const Projectile* projectile,
                                     const ShpCoord& position, double driftSpeed,
                                     ExplosionSize size);
    // Appends the holder's explosion to the back of its pool as it is and
    // clears the holder's pointer; pools are first in, first out.
    static void release(Explosion** slot);

    ~Explosion() override;
    Explosion(const Explosion&) = delete;
    Explosion& operator=(const Explosion&) = delete;

    // Steps every particle (also those a second burst adds), starts the
    // second burst, and notes when every particle has faded out.
    void updateParticles(double seconds) override;

    bool isFinished() const { return finished; }
    ExplosionSize getSize() const { return size; }
    bool isEmp() const { return emp; }
    // Where it started, not wrapped.
    const ShpCoord& getPosition() const { return position; }

private:
    struct Pools;
    static Pools* pools;  // owned; null while no pools exist

    Explosion(const Player* player, const Projectile* projectile, const ShpCoord& position,
              double driftSpeed, ExplosionSize size, bool emp);
    // The pool a request of this size and look takes from and a release of
    // it goes back to.
    static std::list<Explosion*>& poolFor(ExplosionSize size, bool emp);
    // The front of the pool restarted at the position, or a new explosion.
    static Explosion* takeOrMake(std::list<Explosion*>& pool, const Player* player,
                                 const Projectile* projectile, const ShpCoord& position,
                                 double driftSpeed, ExplosionSize size, bool emp);

    // Begins again at a new place for the player in play now.
    void restart(const Player* newPlayer, const ShpCoord& newPosition);
    // Appends one burst of particles, drifting with the shot or along the
    // player's heading; the EMP look for an EMP blast's first burst.
    void ignite(const Projectile* projectile, double driftSpeed, bool empLook);
    // The side of the burst's particle of this index: the first half
    // specks, the rest (of a bigger blast) puffs.
    double particleSide(int index) const;
    // Plays both bursts again from the position when it is near enough to
    // the player to be seen; otherwise only the sound is heard and the
    // explosion is finished at once.
    void replay();
    bool isNearPlayer() const;
    void startSecondStage();
    // True once a particle has faded far enough for the second burst.
    bool isSecondStageDue(const ExplosionParticle& particle) const;
    // The sound at the image of the position nearest the player, from the
    // start.
    void playSound();

    const Player* player;  // not owned; the player in play when it last started
    ShpCoord position;
    ExplosionSize size;
    bool emp;
    bool secondStage = false;
    bool finished = false;
    SndSoundEffect* sound;                 // owned through destroy; null without the sample
    std::list<GphObject*> spareParticles;  // owned; the parked second burst
};
