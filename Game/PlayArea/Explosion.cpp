/*
 * Pooled particle explosions with their sounds. A class-wide Pools object, made once by initPools,
 * owns every explosion in its all list and keeps per-size free lists plus cosine and sine tables.
 * create and createFromShot restart the front of the matching free list or build a new explosion,
 * and release appends it back. Each explosion ignites a burst on construction, adds or unparks a
 * second burst for medium and large sizes as particles fade, and is finished once every alpha is
 * below the gone level.
 */
#include "Game/PlayArea/Explosion.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "Base/FatalError.h"
#include "Base/Log.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Game/PlayArea/ExplosionParticle.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/SoundCues.h"
#include "Game/PlayAreaCore/WorldWrap.h"

namespace {
// One table entry per whole degree, so a random index from 0 to 359 picks a direction.
const int kTableSize = 360;
// The particles of a burst fly at 1 to this many units per second.
const int kSmallSpeedRange = 50;
const int kBigSpeedRange = 130;
// Particle sides: small specks, and the big puffs of the bigger blasts.
const int kSpeckSides = 10;
const int kPuffSides = 20;
const int kMediumPuffSide = 50;
const int kLargeSecondPuffSide = 100;
const int kLargeFirstPuffSide = 150;
// The first half of every burst is specks.
const int kSpecksPerBurst = 20;
// The second burst starts once a particle has faded below this.
const float kMediumSecondStageAlpha = 0.25f;
const float kLargeSecondStageAlpha = 0.2f;
const float kGoneAlpha = 0.01f;
// A replay is seen only this near the player on each axis.
const double kSeenReachX = 800;
const double kSeenReachY = 600;
const char* const kSmallSound = "small_explosion.ogg";
const char* const kLargeSound = "large_explosion.ogg";
const bool kNoEmpLook = false;

bool isBig(ExplosionSize size) {
    return size != ExplosionSize::Small;
}
}  // namespace

struct Explosion::Pools {
    std::list<Explosion*> all;  // owned: every explosion made
    std::list<Explosion*> freeLarge;
    std::list<Explosion*> freeMedium;
    std::list<Explosion*> freeSmall;
    std::list<Explosion*> freeEmp;  // small EMP blasts
    std::array<double, kTableSize> cosTable;
    std::array<double, kTableSize> sinTable;
};

Explosion::Pools* Explosion::pools = nullptr;

// ---- The pools ----

void Explosion::initPools() {
    if (pools != nullptr) {
        return;
    }
    pools = NEW_OR_EXIT(Pools());
    for (int degrees = 0; degrees < kTableSize; ++degrees) {
        pools->cosTable[degrees] = std::cos(degrees * kDegreesToRadians);
        pools->sinTable[degrees] = std::sin(degrees * kDegreesToRadians);
    }
}

void Explosion::freePools() {
    if (pools == nullptr) {
        return;
    }
    // The free lists only hold pointers that are also in all, so each explosion is deleted exactly
    // once here.
    for (Explosion* explosion : pools->all) {
        delete explosion;
    }
    delete pools;
    pools = nullptr;
}

bool Explosion::hasPools() {
    return pools != nullptr;
}

std::size_t Explosion::getTotalCount() {
    return pools != nullptr ? pools->all.size() : 0;
}

Explosion* Explosion::create(const Player* player, const ShpCoord& position, double driftSpeed,
                             ExplosionSize size, bool emp) {
    if (pools == nullptr) {
        LOG("ERROR! Explosion requested before the explosion pools were made.");
        return nullptr;
    }
    return takeOrMake(poolFor(size, emp), player, nullptr, position, driftSpeed, size, emp);
}

Explosion* Explosion::createFromShot(const Player* player, const Projectile* projectile,
                                     const ShpCoord& position, double driftSpeed,
                                     ExplosionSize size) {
    if (pools == nullptr) {
        LOG("ERROR! Explosion requested before the explosion pools were made.");
        return nullptr;
    }
    return takeOrMake(poolFor(size, kNoEmpLook), player, projectile, position, driftSpeed, size,
                      kNoEmpLook);
}

void Explosion::release(Explosion** slot) {
    if (slot == nullptr || *slot == nullptr || pools == nullptr) {
        return;
    }
    // The pool is chosen from the explosion's own size and look, so it returns to the list it
    // would be taken from.
    poolFor((*slot)->size, (*slot)->emp).push_back(*slot);
    *slot = nullptr;
}

std::list<Explosion*>& Explosion::poolFor(ExplosionSize size, bool emp) {
    switch (size) {
        case ExplosionSize::Large:
            return pools->freeLarge;
        case ExplosionSize::Medium:
            return pools->freeMedium;
        case ExplosionSize::Small:
            break;
    }
    // Only small explosions are split by look; a large or medium EMP request shares the plain
    // pool.
    return emp ? pools->freeEmp : pools->freeSmall;
}

Explosion* Explosion::takeOrMake(std::list<Explosion*>& pool, const Player* player,
                                 const Projectile* projectile, const ShpCoord& position,
                                 double driftSpeed, ExplosionSize size, bool emp) {
    // The front is the one released longest ago. A reused one keeps its first particle velocities;
    // projectile and driftSpeed only shape a new one.
    if (!pool.empty()) {
        Explosion* reused = pool.front();
        pool.pop_front();
        reused->restart(player, position);
        return reused;
    }
    auto* made = NEW_OR_EXIT(Explosion(player, projectile, position, driftSpeed, size, emp));
    // Recorded in all so that freePools can delete it, whether it is held or pooled.
    pools->all.push_back(made);
    return made;
}

// ---- One explosion ----

Explosion::Explosion(const Player* player, const Projectile* projectile, const ShpCoord& position,
                     double driftSpeed, ExplosionSize size, bool emp)
    : player(player),
      position(position),
      size(size),
      emp(emp),
      sound(SndSoundEffect::create(isBig(size) ? kLargeSound : kSmallSound)) {
    playSound();
    ignite(projectile, driftSpeed, emp);
}

Explosion::~Explosion() {
    SndSoundEffect::destroy(&sound);
    for (GphObject* particle : spareParticles) {
        delete particle;
    }
    spareParticles.clear();
}

void Explosion::playSound() {
    ShpCoord image;
    // Offsets the position to its image nearest the player's ship, so the sound starts at that
    // image.
    player->getWrap().offset(player->getGraphicCoord(), position, image);
    restartSoundAt(sound, image);
}

void Explosion::ignite(const Projectile* projectile, double driftSpeed, bool empLook) {
    double driftX = 0;
    double driftY = 0;
    // Without a shot, or for a homing shot, drift follows a heading in radians: heading 0 with
    // driftSpeed 100 gives (100, 0). A plain shot uses its direction components.
    if (projectile == nullptr || projectile->getHoming()) {
        const double heading =
            projectile == nullptr ? player->getHeadingRadians() : projectile->getHeadingRadians();
        driftX = std::cos(heading) * driftSpeed;
        driftY = std::sin(heading) * driftSpeed;
    } else {
        driftX = driftSpeed * projectile->getDirectionX();
        driftY = driftSpeed * projectile->getDirectionY();
    }
    const int speedRange = isBig(size) ? kBigSpeedRange : kSmallSpeedRange;
    for (int index = 0; index < kParticlesPerStage; ++index) {
        // Speed is 1 to 50 for small blasts and 1 to 130 for bigger ones, added to the shared
        // drift.
        const double speed = std::rand() % speedRange + 1.0;
        const int angle = std::rand() % kTableSize;
        const double velocityX = pools->cosTable[angle] * speed + driftX;
        const double velocityY = pools->sinTable[angle] * speed + driftY;
        addParticle(NEW_OR_EXIT(ExplosionParticle(player, velocityX, velocityY, particleSide(index),
                                                  position, size, empLook)));
    }
}

double Explosion::particleSide(int index) const {
    // Sides: small blasts and the first 20 of any burst get 1 to 10. Medium puffs get 50 to 69.
    // Large puffs get 150 to 169, or 100 to 119 in the second burst, because startSecondStage sets
    // the flag before igniting.
    if (size == ExplosionSize::Small || index < kSpecksPerBurst) {
        return std::rand() % kSpeckSides + 1;
    }
    if (size == ExplosionSize::Medium) {
        return std::rand() % kPuffSides + kMediumPuffSide;
    }
    return std::rand() % kPuffSides + (secondStage ? kLargeSecondPuffSide : kLargeFirstPuffSide);
}

void Explosion::updateParticles(double seconds) {
    bool allGone = true;
    // Particles a second burst appends are stepped in the same pass.
    for (GphObject* object : particles) {
        auto* particle = dynamic_cast<ExplosionParticle*>(object);
        if (particle == nullptr) {
            continue;
        }
        if (particle->getAlpha() >= kGoneAlpha) {
            particle->update(seconds);
        }
        // isSecondStageDue returns false once secondStage is set, so this fires at most once per
        // play.
        if (isSecondStageDue(*particle)) {
            startSecondStage();
        }
        if (particle->getAlpha() >= kGoneAlpha) {
            allGone = false;
        }
    }
    finished = allGone;
}

bool Explosion::isSecondStageDue(const ExplosionParticle& particle) const {
    if (secondStage || size == ExplosionSize::Small) {
        return false;
    }
    const float due =
        size == ExplosionSize::Medium ? kMediumSecondStageAlpha : kLargeSecondStageAlpha;
    // Example: a medium first burst starts at 0.5 and fades 0.75 per second, so it falls below
    // 0.25 after about a third of a second.
    return particle.getAlpha() < due;
}

void Explosion::startSecondStage() {
    secondStage = true;
    // After a replay, the parked second burst, already reset at the position, is moved back
    // instead of making new particles.
    if (!spareParticles.empty()) {
        particles.splice(particles.end(), spareParticles);
        return;
    }
    ignite(nullptr, 0.0, kNoEmpLook);
}

void Explosion::restart(const Player* newPlayer, const ShpCoord& newPosition) {
    player = newPlayer;
    position = newPosition;
    // Both flags are cleared before replay, which sets them again when the blast is out of sight.
    secondStage = false;
    finished = false;
    playSound();
    replay();
}

void Explosion::replay() {
    // The parked second burst is replayed with the first.
    particles.splice(particles.end(), spareParticles);
    const bool seen = isNearPlayer();
    int index = 0;
    for (auto entry = particles.begin(); entry != particles.end(); ++index) {
        auto* particle = dynamic_cast<ExplosionParticle*>(*entry);
        if (particle != nullptr) {
            particle->setReference(player);
            if (seen) {
                particle->setCoord(position);
                particle->reset();
            } else {
                particle->setAlpha(0);
            }
        }
        if (index >= kParticlesPerStage) {
            spareParticles.push_back(*entry);
            entry = particles.erase(entry);
        } else {
            ++entry;
        }
    }
    if (!seen) {
        // Only the sound is heard; the explosion goes back after one pass.
        finished = true;
        secondStage = true;
    }
}

bool Explosion::isNearPlayer() const {
    const ShpCoord& centre = player->getGraphicCoord();
    ShpCoord image;
    player->getWrap().offset(centre, position, image);
    // Example: an image 700 across and 650 along y from the ship is outside the 600 reach, so only
    // the sound plays.
    return std::fabs(image.getX() - centre.getX()) < kSeenReachX &&
           std::fabs(image.getY() - centre.getY()) < kSeenReachY;
}
