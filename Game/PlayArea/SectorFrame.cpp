// The play area's frame: Sector::update and its phases, in the order they
// run, with the combat rules, the reinforcement waves and the exchanges
// with particular ship classes that the phases apply.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "Base/OverlayDepth.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/ChapterListener.h"
#include "Game/PlayArea/Cloud.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/ObjectiveCheck.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/ReadAhead.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayArea/Starfield.h"
#include "Game/PlayArea/StatusPanel.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/Capturable.h"
#include "Game/Ships/Ship.h"
#include "Game/Ships/ShipKind.h"
#include "Game/Ships/Towable.h"
#include "Game/Ships/WreckSequence.h"

namespace {

// The camera sits at depth 0 over the player's x and y; followPlayer puts the backdrop at the same
// x and y but at kBackdropDepth.
const double kCameraDepth = 0;
const double kBackdropDepth = -20;

// Waves wait while more aliens than this are fighting; their ships enter
// half the play area away from the player, this far apart along a side.
const int kWaveGateAliens = 2;
// Side ships take their along-side coordinate from a running offset that starts at 0, so in one
// wave they land at 0, 500, 1000 and so on before wrapping.
const double kWaveSpacing = 500;
// Chains enter across the middle of the play area, half of it above the
// player; a second centipede of a wave at the far side.
const double kChainX = 2500;
const double kSecondCentipedeX = 4999;
// Passed to spawnSegments for each centipede head; millipedes get kMillipedeSegments instead.
const int kCentipedeSegments = 20;
const int kMillipedeSegments = 40;
// placeWaveShip picks a side with rand() % kWaveSides, so the remainder 0 to 3 maps onto WaveSide;
// Below is reached through the switch's default.
const int kWaveSides = 4;
// The numbering must stay 0 to kWaveSides - 1, because the random remainder is compared with these
// values.
enum WaveSide { Below = 0, Left = 1, Right = 2, Above = 3 };

// Points for an asteroid by its size, smallest first.
const int kAsteroidPoints[] = {50, 25, 10};

// Ramming.
const int kRamDamage = 1;
// A mine ram costs the player 2 armor and the mine 10 hull; every other rammable ship trades
// kRamDamage, 1 each way.
const int kMineRamArmorDamage = 2;
const int kMineRamHullDamage = 10;

// Points of the bonus power-ups.
const int kBonus50 = 50;
// Fixed point awards for the Bonus power-up kinds, passed straight to score().
const int kBonus100 = 100;
const int kBonus250 = 250;
const int kBonus500 = 500;

// Earth ships are never rammed, whatever their kind says; aliens follow their kind's rammable
// flag.
bool isUnrammable(const Ship* ship) {
    return ship->isEarthShip() || !shipKind(ship->getType()).rammable;
}

// Earth ships always count as EMP-proof, so the player's EMP only ever stuns aliens whose kind
// allows it.
bool isEmpProof(const Ship* ship) {
    return ship->isEarthShip() || shipKind(ship->getType()).empProof;
}

// Wreck kinds stay in the ship list after their kill and burn out over later frames instead of
// being erased at once.
bool isWreckType(const Ship* ship) {
    return shipKind(ship->getType()).wrecks;
}

// Aliens that hold back the next wave.
bool isFightingAlien(const Ship* ship) {
    // Earth ships never count, even if their kind holds back waves.
    return !ship->isEarthShip() && shipKind(ship->getType()).holdsBackWaves;
}

// Brings a coordinate back into [0, size], both ends kept, by whole steps.
double wrappedInto(double value, double size) {
    while (value < 0) {
        value += size;
    }
    while (value > size) {
        value -= size;
    }
    return value;
}

}  // namespace

// The order matters: rocks move and note their reaches before ships test against them, ships move
// before shots are tested against their boxes, and the player's new shots join the list in time to
// be stepped this frame.
void Sector::update(int ms, double seconds) {
    followPlayer();
    sectorMap->update();
    moveScenery(seconds);
    bringInArrivals(seconds);
    updatePowerups(ms, seconds);
    updateCrystals(seconds);
    updateAsteroids(seconds);
    updateShips(ms, seconds);
    firePlayerShots();
    updateProjectiles(ms, seconds);
    releaseWaves(ms);
    updateStatusPanel(ms);
    countDownLoss(ms);
    // Explosions stop advancing in the frame where the loss delay has run out; endChapter then
    // resets loseTimer and ends the frame.
    if (loseTimer < kLoseDelayMs) {
        updateExplosions(seconds);
    }
    if (endChapter(ms)) {
        return;
    }
    // Reached only when endChapter did not end the frame, so a lost or won chapter gets no
    // objective verdict.
    checkObjective(ms);
}

// ---- The camera ----

void Sector::followPlayer() {
    // Z is fixed at kCameraDepth, so the camera only ever follows the player in x and y.
    ShpCoord eye(player->getX(), player->getY(), kCameraDepth);
    GphWindow::getInstance()->getCamera()->setPosition(eye);
    if (backdrop != nullptr) {
        // The same coordinate is reused with only its depth changed, keeping the backdrop centred
        // under the camera.
        eye.setZ(kBackdropDepth);
        backdrop->setCoord(eye);
    }
}

// ---- Scenery ----

void Sector::moveScenery(double seconds) {
    if (starfield != nullptr) {
        starfield->update(seconds);
    }
    for (Planet* planet : planets) {
        planet->rotate(seconds);
    }
    for (Cloud* cloud : clouds) {
        cloud->update(seconds);
    }
    if (comet != nullptr) {
        comet->update(seconds);
    }
}

// At most one arrival is taken per frame; it joins the ship list and is always marked on the map
// as an ally.
void Sector::bringInArrivals(double seconds) {
    if (wormhole == nullptr) {
        return;
    }
    wormhole->spawnShip(seconds);
    if (Ship* arrival = wormhole->takeArrival()) {
        ships.push_back(arrival);
        sectorMap->addAlly(arrival);
    }
}

// ---- Power-ups and crystals ----

void Sector::updatePowerups(int ms, double seconds) {
    // The iterator is advanced only in the plain branch: erase returns the next element, and a
    // pick-up leaves it in place.
    for (auto at = powerups.begin(); at != powerups.end();) {
        Powerup* powerup = *at;
        // A non-zero result from update means the power-up is finished and is removed here.
        if (powerup->update(ms, seconds) != 0) {
            sectorMap->removePowerup(powerup);
            // The objective pointer is cleared before the delete so it never points at a freed
            // power-up.
            if (powerup == objectiveItem) {
                objectiveItem = nullptr;
            }
            delete powerup;
            at = powerups.erase(at);
        } else if (!powerup->isCollected() && !player->isDestroyed() &&
                   player->touchesPickup(powerup)) {
            // Because the iterator is not advanced, the next pass updates this power-up a second
            // time this frame, now as collected.
            pickUp(powerup);  // visited again: it now grows and fades
        } else {
            ++at;
        }
    }
}

// Works like updatePowerups, but a collected crystal grants nothing here; it only leaves the map
// and plays out its collection.
void Sector::updateCrystals(double seconds) {
    for (auto at = crystals.begin(); at != crystals.end();) {
        Crystal* crystal = *at;
        if (crystal->update(seconds) != 0) {
            sectorMap->removePowerup(crystal);
            delete crystal;
            at = crystals.erase(at);
        } else if (!crystal->isCollected() && !player->isDestroyed() &&
                   player->touchesPickup(crystal)) {
            crystal->collect();
            sectorMap->removePowerup(crystal);  // visited again: it now grows and fades
        } else {
            ++at;
        }
    }
}

// Clearing objectiveItem lets killByShot drop random power-ups again, since it drops one only
// while no objective item is pending.
void Sector::pickUp(Powerup* powerup) {
    if (powerup == objectiveItem) {
        objectiveItem = nullptr;
    }
    powerup->collect();
    sectorMap->removePowerup(powerup);
    applyPowerup(powerup->getKind());
}

// Kinds not listed in the switch change nothing.
void Sector::applyPowerup(PowerupKind kind) {
    switch (kind) {
        case PowerupKind::Armor:
            player->addArmorCapacity(1);
            break;
        case PowerupKind::Atomic:
            player->setAtomic(true);
            break;
        case PowerupKind::Concussion:
            player->setConcussion(true);
            break;
        case PowerupKind::Heatseeking:
            player->setHeatseeking(true);
            break;
        case PowerupKind::DoubleFire:
            player->addFireLevel(1);
            break;
        case PowerupKind::PlasmaCannon:
            player->setPlasmaCannon(true);
            break;
        case PowerupKind::Repair:
            player->changeArmor(1);
            break;
        case PowerupKind::Shield:
            // The shield is filled to the player's maximum armor, not added to.
            player->setShield(player->getMaxArmor());
            break;
        case PowerupKind::Spray:
            player->setSpray(true);
            break;
        case PowerupKind::Starburst:
            player->setStarburst(true);
            break;
        case PowerupKind::Emp:
            player->setEmp(true);
            break;
        case PowerupKind::Multiplier2:
            // Multipliers replace each other rather than stack: taking x2 after x3 leaves 2, and
            // the last one taken is what onChapterWon receives.
            scoreMultiplier = 2;
            break;
        case PowerupKind::Multiplier3:
            scoreMultiplier = 3;
            break;
        case PowerupKind::Bonus50:
            score(kBonus50);
            break;
        case PowerupKind::Bonus100:
            score(kBonus100);
            break;
        case PowerupKind::Bonus250:
            score(kBonus250);
            break;
        case PowerupKind::Bonus500:
            score(kBonus500);
            break;
    }
}

// ---- Asteroids ----

// Each rock's reach is noted as it moves, while it is at hand; a rock that
// hits the player changes the list, so the reaches are noted again.
void Sector::updateAsteroids(double seconds) {
    // Reaches are rebuilt from scratch each frame; each rock is noted only after it has moved, so
    // the ship and shot phases see this frame's positions.
    forgetRockReaches();
    ReadAhead readAhead(asteroids.begin(), asteroids.end());
    for (auto at = asteroids.begin(); at != asteroids.end(); ++at) {
        readAhead.step(theObject<Asteroid>, rockCentre);
        Asteroid* asteroid = *at;
        asteroid->update(seconds);
        // A destroyed or blinking player is never struck by rocks.
        if (!player->isDestroyed() && !player->isBlinking() && asteroid->collides(player)) {
            rockHitsPlayer(at);
            // The hit may have erased the rock, leaving its reach with a stale list position, and
            // the rocks after it are not noted yet; rebuilding every reach covers both.
            noteRockReaches();
            return;  // the rocks after this one wait for the next frame
        }
        noteRockReach(at);
    }
}

// Each rock hit counts in timesHit and costs one armor and one of the rock's hits; a rock that
// still has hits survives untouched otherwise.
void Sector::rockHitsPlayer(std::list<Asteroid*>::iterator at) {
    Asteroid* asteroid = *at;
    ++timesHit;
    player->changeArmor(-1);
    explodeDestroyedPlayer();
    asteroid->changeHits(-1);
    if (asteroid->getHits() > 0) {
        return;
    }
    addPieces(*asteroid, nullptr);
    // Points come from the rock's size index: size 0 scores 50, 1 scores 25, 2 scores 10; a rock
    // broken by ramming scores just as one shot.
    score(kAsteroidPoints[asteroid->getSize()]);
    // The blast is placed at the player, not the rock; base rocks give a medium blast, others a
    // small one.
    explode(player->getGraphicCoord(), 0,
            asteroid->isBase() ? ExplosionSize::Medium : ExplosionSize::Small, false);
    eraseAsteroid(at);
}

// Each piece is put on the map first, then moved into the rock list and given a reach, so later
// ships and shots this frame can hit it.
void Sector::addPieces(const Asteroid& asteroid, const Projectile* shot) {
    std::list<Asteroid*> pieces;
    asteroid.breakUp(shot, pieces);
    for (const Asteroid* piece : pieces) {
        sectorMap->addAsteroid(piece);
    }
    // Without this return, pieces.begin() would be the empty list's end and the loop below would
    // not walk the rock list.
    if (pieces.empty()) {
        return;
    }
    const auto first = pieces.begin();  // it moves into the rock list with the splice
    // std::list::splice keeps iterators valid, so first now points at the first piece inside
    // asteroids and the loop notes only the new rocks.
    asteroids.splice(asteroids.end(), pieces);
    for (auto at = first; at != asteroids.end(); ++at) {
        noteRockReach(at);
    }
}

// The rock grid is not touched here; eraseRock removes the grid entry first, and updateAsteroids
// rebuilds all reaches after a player hit.
void Sector::eraseAsteroid(std::list<Asteroid*>::iterator at) {
    sectorMap->removeAsteroid(*at);
    delete *at;
    asteroids.erase(at);
}

// ---- Ships ----

void Sector::updateShips(int ms, double seconds) {
    // stepShip advances the iterator on every path, by ++at or by erase, so this loop never
    // advances it itself.
    noteShipPlaces();
    for (auto at = ships.begin(); at != ships.end();) {
        const Ship* ship = *at;
        stepShip(at, ms, seconds);
        placeShipAgain(ship);  // only looked up, as the step may have deleted it
    }
    shipPlacesKept = false;
}

// hullAtStart is taken before the update so later steps can tell a kill made this frame from a
// ship whose hull was already at zero.
void Sector::stepShip(std::list<Ship*>::iterator& at, int ms, double seconds) {
    Ship* ship = *at;
    const int hullAtStart = ship->getHull();
    ship->update(ms, seconds);
    if (ship->isFiring()) {
        fireShip(ship);
    }
    collideWithAsteroid(ship);
    // For a wreck kind killed this frame with its burn-out not finished, burnOut returns false and
    // the ship falls through to killInShipPhase, which scores it and keeps it for later frames.
    if (ship->getHull() <= 0 && isWreckType(ship) && burnOut(at, hullAtStart)) {
        return;
    }
    // Only a living ship meets the player; a capturable that reports itself gone is removed as if
    // killed, but scores nothing because its hull is above zero.
    const bool gone = ship->getHull() > 0 && meetPlayer(ship);
    if (ship->getHull() <= 0 || gone) {
        killInShipPhase(at, hullAtStart);
        return;
    }
    // Launching and docking are reached only by ships that survived this frame.
    launchFrom(ship);
    if (hasDocked(ship)) {
        removeShipIcon(ship);
        eraseShip(at);
        return;
    }
    ++at;
}

// Returns true when the iterator has already been moved: either the wreck's sequence finished and
// it was erased, or it died in an earlier frame and is simply passed.
bool Sector::burnOut(std::list<Ship*>::iterator& at, int hullAtStart) {
    if (blastWreck(*at)) {
        endWreck(at);
        return true;
    }
    if (hullAtStart <= 0) {
        ++at;  // its kill came in an earlier frame
        return true;
    }
    return false;
}

// The touch is handled first, whatever follows; a capturable's answer is whether it is gone, and
// EMP is tried only on ships that neither touched the player nor are capturable.
bool Sector::meetPlayer(Ship* ship) {
    const bool touched = touchPlayer(ship);
    if (const Capturable* capturable = ship->getCapturable()) {
        return capturable->isGone();
    }
    if (!touched && player->isEmpActive()) {
        applyEmp(ship);
    }
    return false;
}

// Spliced volleys are at the end of the projectile list, so they are stepped and tested in this
// same frame's projectile phase.
void Sector::fireShip(Ship* ship) {
    std::list<Projectile*> volley;
    ship->fire(volley);
    projectiles.splice(projectiles.end(), volley);
}

// At most one rock is struck per ship per frame; the rock breaks up whatever hits it had left, the
// ship loses one hull, and no points are given.
void Sector::collideWithAsteroid(Ship* ship) {
    if (asteroids.empty() || ship->getHull() <= 0 || shipKind(ship->getType()).asteroidProof) {
        return;
    }
    const ShpCoord& centre = ship->getGraphicCoord();
    const double halfLength = ship->getHalfLength();
    const double halfWidth = ship->getHalfWidth();
    // The grid query uses the ship's half extents; the gap test then rejects far candidates, e.g.
    // halfLength 30 and rock radius 20 keep an x gap of 45 but drop one of 60.
    for (int id : rockGrid.near(centre.getX(), centre.getY(), halfLength, halfWidth)) {
        const RockReach& reach = rockReaches[id];
        // No corner of the ship's box reaches into a square this far away.
        const bool outOfReach =
            wrap.gapX(centre.getX(), reach.centre.getX()) > halfLength + reach.radius ||
            wrap.gapY(centre.getY(), reach.centre.getY()) > halfWidth + reach.radius;
        if (outOfReach || !reach.rock->collidesWith(ship)) {
            continue;
        }
        addPieces(*reach.rock, nullptr);
        eraseRock(id);
        ship->changeHull(-1);
        return;
    }
}

// The grid is cleared with the world wrap, and both structures are always rebuilt together so grid
// ids stay indexes into rockReaches.
void Sector::forgetRockReaches() {
    rockReaches.clear();
    rockGrid.clear(wrap);
}

void Sector::noteRockReaches() {
    forgetRockReaches();
    for (auto at = asteroids.begin(); at != asteroids.end(); ++at) {
        noteRockReach(at);
    }
}

// The id is the reach's index before the push; reaches are never removed until the next rebuild,
// so ids stay stable while rocks are erased.
void Sector::noteRockReach(std::list<Asteroid*>::iterator at) {
    Asteroid* rock = *at;
    const int id = static_cast<int>(rockReaches.size());
    // The reach keeps the rock's list position for erasing and a copy of its centre and radius
    // taken now; the grid entry is a square of that radius.
    rockReaches.push_back({rock, at, rock->getCoord(), rock->getCollisionRadius()});
    const RockReach& reach = rockReaches.back();
    rockGrid.add(id, reach.centre.getX(), reach.centre.getY(), reach.radius, reach.radius);
}

// The grid entry goes first so no later query returns this id, whose rock and list position are no
// longer valid once erased.
void Sector::eraseRock(int id) {
    rockGrid.remove(id);
    eraseAsteroid(rockReaches[id].at);
}

// Only wreck kinds have a sequence here; each time the death blast arms, a medium blast goes off
// at its point, and the result says whether the whole sequence is done.
bool Sector::blastWreck(Ship* ship) {
    WreckSequence* wreck = isWreckType(ship) ? ship->getWreckSequence() : nullptr;
    if (wreck == nullptr || !wreck->armDeathBlast()) {
        return false;
    }
    explode(wreck->getDeathBlastPoint(), 0, ExplosionSize::Medium, false);
    return wreck->isDeathSequenceDone();
}

// A finished wreck ends in two large blasts, at its centre and at its focus point, before it is
// erased.
void Sector::endWreck(std::list<Ship*>::iterator& at) {
    const Ship* wreck = *at;
    explode(wreck->getGraphicCoord(), 0, ExplosionSize::Large, false);
    explode(wreck->getFocusPoint(), 0, ExplosionSize::Large, false);
    eraseShip(at);
}

// Returns true for any contact, even when no case below applies, so a touched ship is never
// stunned by EMP in the same frame.
bool Sector::touchPlayer(Ship* ship) {
    if (!ship->collidesWithPlayer(player)) {
        return false;
    }
    if (!isUnrammable(ship)) {
        ram(ship);
    } else if (Towable* towable = ship->getTowable()) {
        // Only one ship may be in tow at a time; touching another towable while one is towed does
        // nothing.
        if (!isAnyShipInTow()) {
            towable->engageTractorBeam();
        }
    } else if (Capturable* capturable = ship->getCapturable()) {
        capturable->capture();
    } else if (ship->getType() == ShipType::AlienFreighter &&
               objectiveKind == ObjectiveKind::BoardFreighter && ships.size() == 1) {
        winAtOnce();
    }
    return true;
}

bool Sector::isAnyShipInTow() const {
    return std::any_of(ships.begin(), ships.end(), [](const Ship* ship) {
        const Towable* towable = ship->getTowable();
        return towable != nullptr && towable->isInTow();
    });
}

// A blinking player neither takes nor deals ram damage, but the collision cooldown still starts
// for a ship that is alive.
void Sector::ram(Ship* ship) {
    if (!player->isBlinking()) {
        ++timesHit;
        const bool mine = ship->getType() == ShipType::AlienMine;
        player->changeArmor(-(mine ? kMineRamArmorDamage : kRamDamage));
        ship->changeHull(-(mine ? kMineRamHullDamage : kRamDamage));
    }
    explodeDestroyedPlayer();
    if (ship->getHull() > 0) {
        ship->startCollisionCooldown();
    }
}

// An already stunned ship is skipped, so it is not stunned or exploded again while it stays
// stunned.
void Sector::applyEmp(Ship* ship) {
    if (ship->isStunned() || isEmpProof(ship)) {
        return;
    }
    const double radius = player->getEmpRadius();
    ShpCoord image;
    // wrap.offset fills image from the two positions, and the distance is measured from the player
    // to that image.
    wrap.offset(player->getGraphicCoord(), ship->getGraphicCoord(), image);
    const double dx = player->getX() - image.getX();
    const double dy = player->getY() - image.getY();
    // The square test is a cheap rejection before the circle; the circle is strict, so with radius
    // 100 a ship at dx 60, dy 80 lies exactly on the edge (3600 + 6400 = 10000) and is not
    // stunned.
    const bool inSquare = std::fabs(dx) <= radius && std::fabs(dy) <= radius;
    if (inSquare && dx * dx + dy * dy < radius * radius) {
        ship->stun();
        explode(ship->getGraphicCoord(), ship->getSpeed(), ExplosionSize::Small, true);
    }
}

// Wreck kinds make their own blasts while burning out, and AlienSatellite2 gets none here; mines
// get a medium blast, others small.
void Sector::killInShipPhase(std::list<Ship*>::iterator& at, int hullAtStart) {
    Ship* ship = *at;
    ship->detachFromChain();
    if (!isWreckType(ship) && ship->getType() != ShipType::AlienSatellite2) {
        const bool mine = ship->getType() == ShipType::AlienMine;
        explode(ship->getGraphicCoord(), 0, mine ? ExplosionSize::Medium : ExplosionSize::Small,
                false);
    }
    removeShipIcon(ship);
    // Points come only for a kill made this frame, so a wreck passed through here once scores
    // once.
    if (hullAtStart > 0 && ship->getHull() <= 0) {
        score(ship->getPoints());
    }
    if (isWreckType(ship)) {
        ++at;  // it burns out from the next frame on
    } else {
        eraseShip(at);
    }
}

// The launched ship goes to the front of the list, behind the current iterator, so it is not
// stepped until the next frame.
void Sector::launchFrom(Ship* ship) {
    Ship* launched = ship->launchWhenReady();
    if (launched != nullptr) {
        ships.push_front(launched);
        addShipIcon(launched);
        noteShipPlaces();
    }
}

// A towed ship without a carrier is tested against every carrier it touches, and it is not removed
// in that frame; it is erased only in a later frame once isDocked reports true.
bool Sector::hasDocked(Ship* ship) {
    Towable* towable = ship->getTowable();
    if (towable == nullptr) {
        return false;
    }
    if (towable->isInTow() && !towable->hasCarrier()) {
        for (Ship* carrier : ships) {
            if (isCarrier(carrier) && carrier->collidesWith(ship)) {
                towable->dockWith(carrier);
            }
        }
        return false;
    }
    return towable->isDocked();
}

void Sector::removeShipIcon(const Ship* ship) {
    sectorMap->removeShip(ship);
}

// at is set to the next ship; every towable then forgets this ship as a carrier before it is
// deleted, so none keeps a pointer to freed memory.
void Sector::eraseShip(std::list<Ship*>::iterator& at) {
    const Ship* leaving = *at;
    forgetShipPlace(leaving);
    at = ships.erase(at);
    for (Ship* ship : ships) {
        if (Towable* towable = ship->getTowable()) {
            towable->forgetCarrier(leaving);
        }
    }
    delete leaving;
}

// ---- Explosions ----

void Sector::explode(const ShpCoord& point, double drift, ExplosionSize size, bool emp) {
    if (Explosion* explosion = Explosion::create(player, point, drift, size, emp)) {
        explosions.push_back(explosion);
    }
}

void Sector::explodeDestroyedPlayer() {
    if (player->isDestroyed()) {
        explode(player->getGraphicCoord(), 0, ExplosionSize::Small, false);
    }
}

void Sector::updateExplosions(double seconds) {
    for (auto at = explosions.begin(); at != explosions.end();) {
        (*at)->update(seconds);
        if ((*at)->isFinished()) {
            // release receives the address of the list's pointer, and the element is erased right
            // after.
            Explosion::release(&*at);
            at = explosions.erase(at);
        } else {
            ++at;
        }
    }
}

// ---- The player's fire ----

void Sector::firePlayerShots() {
    if (!player->isFiring()) {
        return;
    }
    const std::size_t before = projectiles.size();
    player->fire(this, projectiles);
    shotsFired += static_cast<int>(projectiles.size() - before);
}

// ---- Projectiles ----

void Sector::updateProjectiles(int ms, double seconds) {
    // Ship boxes are rebuilt here because the ship phase moved, erased and added ships since they
    // were last noted.
    noteShipBoxes();  // the rock reaches stand as the ship phase left them
    ReadAhead readAhead(projectiles.begin(), projectiles.end());
    for (auto at = projectiles.begin(); at != projectiles.end();) {
        readAhead.step(theObject<Projectile>, graphicCentre);
        stepProjectile(at, ms, seconds);
    }
}

// An update result of -1 means the shot has expired; otherwise it is tested against a rock, then a
// ship, then the player, and stops at the first hit.
void Sector::stepProjectile(std::list<Projectile*>::iterator& at, int ms, double seconds) {
    Projectile* shot = *at;
    if (shot->update(ms, seconds) == -1) {
        delete shot;
        at = projectiles.erase(at);
        return;
    }
    ShotHit hit;
    if (!hitAsteroid(shot, hit) && !hitShip(shot, hit) && !hitPlayer(shot, hit)) {
        ++at;
        return;
    }
    // A hit left at ExplosionSize::Large gets no shot explosion here.
    if (hit.size != ExplosionSize::Large) {
        if (Explosion* explosion =
                Explosion::createFromShot(player, shot, hit.point, hit.drift, hit.size)) {
            explosions.push_back(explosion);
        }
    }
    delete shot;
    at = projectiles.erase(at);
}

bool Sector::hitAsteroid(const Projectile* shot, ShotHit& hit) {
    // Player shots can always hit rocks; other shots only while in view.
    if (asteroids.empty() || !(shot->isPlayerShot() || shot->isInView())) {
        return false;
    }
    const ShpCoord& place = shot->getGraphicCoord();
    // Zero extents make this a point lookup: only rocks whose square contains the shot's position
    // are candidates.
    for (int id : rockGrid.near(place.getX(), place.getY(), 0, 0)) {
        const RockReach& reach = rockReaches[id];
        // A shot is in a rock only inside the square around it.
        const bool outOfReach = wrap.gapX(place.getX(), reach.centre.getX()) > reach.radius ||
                                wrap.gapY(place.getY(), reach.centre.getY()) > reach.radius;
        if (!outOfReach && reach.rock->isHitBy(shot)) {
            hitRock(id, shot, hit);
            return true;
        }
    }
    return false;
}

// hits counts player shots that struck something, next to shotsFired, for the chapter result.
void Sector::hitRock(int reachId, const Projectile* shot, ShotHit& hit) {
    Asteroid* asteroid = rockReaches[reachId].rock;
    if (shot->isPlayerShot()) {
        ++hits;
    }
    asteroid->changeHits(-shot->getDamage());
    // The hit takes the rock's position and speed even when the rock survives, so the shot's
    // explosion drifts with it.
    hit.point = asteroid->getCoord();
    hit.drift = asteroid->getSpeed();
    if (asteroid->getHits() > 0) {
        return;
    }
    addPieces(*asteroid, shot);
    if (asteroid->isBase()) {
        hit.size = ExplosionSize::Medium;
    }
    if (shot->isPlayerShot()) {
        score(kAsteroidPoints[asteroid->getSize()]);
    }
    // Friendly shots that break a rock drop a power-up at its position, whether or not they are
    // the player's.
    if (shot->isFriendly()) {
        dropPowerup(hit.point, true);
    }
    // Erased last, after every use of the rock above.
    eraseRock(reachId);
}

// Immunity depends on the objective: freighters while they are to be boarded or spared, the space
// station during the dock objective, and disabled ships always.
bool Sector::ignoresShots(const Ship* ship) const {
    switch (ship->getType()) {
        case ShipType::AlienFreighter:
            return objectiveKind == ObjectiveKind::BoardFreighter ||
                   objectiveKind == ObjectiveKind::DestroyEnemiesSpareFreighters;
        case ShipType::AlienSpaceStation:
            return objectiveKind == ObjectiveKind::DestroyAsteroidBasesThenDock;
        case ShipType::DisabledShip:
            return true;
        default:
            return false;
    }
}

bool Sector::hitShip(const Projectile* shot, ShotHit& hit) {
    const ShpCoord& place = shot->getGraphicCoord();
    for (int id : shipBoxGrid.near(place.getX(), place.getY(), 0, 0)) {
        const ShipBox& box = shipBoxes[id];
        // Every ship is hit only inside its box, edges included.
        const bool outside = wrap.gapX(place.getX(), box.x) > box.halfLength ||
                             wrap.gapY(place.getY(), box.y) > box.halfWidth;
        // A ship that ignores shots or is not hit lets the shot go on to the next candidate and
        // then to the player.
        if (outside || ignoresShots(box.ship) || !box.ship->isHitBy(shot)) {
            continue;
        }
        hitHull(box.at, shot, hit);
        return true;
    }
    return false;
}

// Ships already at zero hull, such as burning wrecks, keep their boxes and soak up shots, but are
// not killed or scored a second time.
void Sector::hitHull(std::list<Ship*>::iterator at, const Projectile* shot, ShotHit& hit) {
    Ship* ship = *at;
    const bool alreadyDestroyed = ship->getHull() <= 0;
    if (shot->isPlayerShot()) {
        ++hits;
    }
    hit.point = ship->getGraphicCoord();
    ship->changeHull(-shot->getDamage());
    if (ship->getHull() <= 0 && !alreadyDestroyed) {
        hit.size = shipKind(ship->getType()).killBlast;
        killByShot(at, shot);
        // The kill may have erased this ship, whose box holds its list position, and may have
        // added remains, so all boxes are noted again.
        noteShipBoxes();
    }
}

// The id given to the grid is the box's index in shipBoxes, taken before the push.
void Sector::noteShipBoxes() {
    shipBoxes.clear();
    shipBoxGrid.clear(wrap);
    for (auto at = ships.begin(); at != ships.end(); ++at) {
        Ship* ship = *at;
        const ShpCoord& centre = ship->getGraphicCoord();
        const ShipBox box = {
            ship, at, centre.getX(), centre.getY(), ship->getHalfLength(), ship->getHalfWidth()};
        shipBoxGrid.add(static_cast<int>(shipBoxes.size()), box.x, box.y, box.halfLength,
                        box.halfWidth);
        shipBoxes.push_back(box);
    }
}

// Only player shots score; a random power-up drops only for an alien killed by the player while no
// objective item is pending, and leaveObjectiveItem runs first, so the last base's item suppresses
// the drop.
void Sector::killByShot(std::list<Ship*>::iterator at, const Projectile* shot) {
    Ship* ship = *at;
    if (shot->isPlayerShot()) {
        score(ship->getPoints());
    }
    ship->detachFromChain();
    leaveRemains(ship);
    // The position is copied because eraseShip below may delete the ship.
    const ShpCoord point = ship->getGraphicCoord();
    leaveObjectiveItem(ship);
    if (!ship->isEarthShip() && shot->isPlayerShot() && objectiveItem == nullptr) {
        dropPowerup(point, false);
    }
    removeShipIcon(ship);
    // Wreck kinds leave the map but stay in the list to burn out.
    if (!isWreckType(ship)) {
        eraseShip(at);
    }
}

// Remains are shown as enemies and appended to the ship list, so they are stepped from the next
// ship phase on.
void Sector::leaveRemains(const Ship* ship) {
    std::list<Ship*> remains;
    ship->leaveBehind(remains);
    for (const Ship* left : remains) {
        sectorMap->addEnemy(left);
    }
    ships.splice(ships.end(), remains);
}

// The item appears only when the base being killed is the last AlienBase in the list; the base
// itself is still listed, so it is skipped.
void Sector::leaveObjectiveItem(const Ship* base) {
    if (base->getType() != ShipType::AlienBase ||
        objectiveKind != ObjectiveKind::DestroyBasesCollectItem || !lastBaseLeavesItem) {
        return;
    }
    for (const Ship* ship : ships) {
        if (ship != base && ship->getType() == ShipType::AlienBase) {
            return;
        }
    }
    const ShpCoord& point = base->getGraphicCoord();
    // The item is a persistent plasma cannon placed where the base was; objectiveItem is cleared
    // when it is picked up or removed.
    objectiveItem = new Powerup(player, PowerupKind::PlasmaCannon, point.getX(), point.getY());
    objectiveItem->setPersistent();
    addPowerup(objectiveItem);
}

// Friendly shots never hurt the player; unlike rocks and rams, a shot hit does not add to
// timesHit.
bool Sector::hitPlayer(const Projectile* shot, ShotHit& hit) {
    if (shot->isFriendly() || !player->isHitBy(shot)) {
        return false;
    }
    player->changeArmor(-shot->getDamage());
    explodeDestroyedPlayer();
    hit.point = player->getGraphicCoord();
    return true;
}

// ---- Reinforcement waves ----

int Sector::countFightingAliens() const {
    int count = 0;
    for (const Ship* ship : ships) {
        // The bool adds as 0 or 1.
        count += isFightingAlien(ship);
    }
    return count;
}

// With more than two fighting aliens the timer is paused, not reset; waves leave in key order, the
// first entry each time.
void Sector::releaseWaves(int ms) {
    if (waves.empty() || countFightingAliens() > kWaveGateAliens) {
        return;
    }
    // The release happens in the first open frame after the timer reaches the interval: with
    // interval 3000 and 1000 ms frames, the timer reaches 3000 on the third open frame and the
    // fourth releases.
    if (waveTimer < waveInterval) {
        waveTimer += ms;
        return;
    }
    enterWave(waves.begin()->second);
    waves.erase(waves.begin());
    waveTimer = 0;
}

// The offsets are shared by all the wave's side ships, so they spread apart; the first centipede
// enters at kChainX, any later one at kSecondCentipedeX, and millipedes always at kChainX.
void Sector::enterWave(std::list<Ship*>& wave) {
    double xOffset = 0;
    double yOffset = 0;
    bool centipedeEntered = false;
    for (Ship* ship : wave) {
        if (ship->getType() == ShipType::AlienCentipede) {
            enterChain(ship, centipedeEntered ? kSecondCentipedeX : kChainX, kCentipedeSegments);
            centipedeEntered = true;
        } else if (ship->getType() == ShipType::AlienMillipede) {
            enterChain(ship, kChainX, kMillipedeSegments);
        } else {
            placeWaveShip(ship, xOffset, yOffset);
        }
    }
    // The pointers now live in the ship list, so the wave's list is emptied before releaseWaves
    // erases its entry.
    wave.clear();
}

// The head enters half the play area's height above the player; its segments are appended right
// after it and shown as enemies.
void Sector::enterChain(Ship* head, double x, int segments) {
    head->setPosition(wrappedInto(x, width), wrappedInto(player->getY() + halfHeight, height),
                      kOverlayDepth);
    ships.push_back(head);
    sectorMap->addEnemy(head);
    std::list<Ship*> followers;
    head->spawnSegments(segments, followers);
    for (const Ship* follower : followers) {
        sectorMap->addEnemy(follower);
    }
    ships.splice(ships.end(), followers);
}

// With the player at (1000, 800) and halfHeight 600, the wave's first ship placed Above lands at y
// 1400 with x 0, and the next one placed Above or Below gets x 500.
void Sector::placeWaveShip(Ship* ship, double& xOffset, double& yOffset) {
    const double px = player->getX();
    const double py = player->getY();
    double x = xOffset;
    double y = yOffset;
    switch (std::rand() % kWaveSides) {
        case Left:
            x = px - halfWidth;
            yOffset += kWaveSpacing;
            break;
        case Right:
            x = px + halfWidth;
            yOffset += kWaveSpacing;
            break;
        case Above:
            y = py + halfHeight;
            xOffset += kWaveSpacing;
            break;
        default:
            y = py - halfHeight;
            xOffset += kWaveSpacing;
            break;
    }
    ship->setPosition(wrappedInto(x, width), wrappedInto(y, height), kOverlayDepth);
    // Mother ships go to the front of the ship list, every other ship to the back.
    if (ship->getType() == ShipType::AlienMotherShip) {
        ships.push_front(ship);
    } else {
        ships.push_back(ship);
    }
    addShipIcon(ship);
}

// Aliens are enemies; Earth ships are Jovians when their kind says so, otherwise allies.
void Sector::addShipIcon(const Ship* ship) {
    if (!ship->isEarthShip()) {
        sectorMap->addEnemy(ship);
    } else if (shipKind(ship->getType()).jovian) {
        sectorMap->addJovian(ship);
    } else {
        sectorMap->addAlly(ship);
    }
}

// ---- The end of the frame ----

void Sector::updateStatusPanel(int ms) {
    statusPanel->setScore(chapterPoints);
    statusPanel->update(ms);
}

// The loss timer runs only while the player is destroyed.
void Sector::countDownLoss(int ms) {
    if (player->isDestroyed()) {
        loseTimer += ms;
    }
}

// A loss is checked first and takes precedence over a pending win; winTimer at zero or below means
// no win is counting down.
bool Sector::endChapter(int ms) {
    if (player->isDestroyed() && loseTimer >= kLoseDelayMs) {
        loseTimer = 0;
        statusPanel->stopAlarm();
        if (listener != nullptr) {
            listener->onPlayerLost();
        }
        return true;
    }
    if (winTimer <= 0) {
        return false;
    }
    // A positive winTimer grows by ms each frame, and the win is reported only once it passes
    // kWinDelayMs.
    winTimer += ms;
    if (winTimer <= kWinDelayMs) {
        return false;
    }
    statusPanel->stopAlarm();
    if (listener != nullptr) {
        listener->onChapterWon({chapterPoints, shotsFired, hits, player->getArmor(),
                                player->getMaxArmor(), player->getShield(), timesHit},
                               scoreMultiplier);
    }
    return true;
}

// ---- The objective ----

void Sector::checkObjective(int ms) {
    switch (objectiveCheck->check(objectiveKind)) {
        case ObjectiveVerdict::Open:
            break;
        case ObjectiveVerdict::CountDownWin:
            countDownWin(ms);
            break;
        case ObjectiveVerdict::WinAtOnce:
            winAtOnce();
            break;
        case ObjectiveVerdict::Failed:
            failChapter();
            break;
        case ObjectiveVerdict::DestroyEnemiesNext:
            // From here on the objective is DestroyEnemies, which also ends the freighter immunity
            // in ignoresShots.
            objectiveKind = ObjectiveKind::DestroyEnemies;
            break;
    }
}

// Stops the alarm and notifies the listener if there is one.
void Sector::failChapter() {
    statusPanel->stopAlarm();
    if (listener != nullptr) {
        listener->onChapterFailed();
    }
}
