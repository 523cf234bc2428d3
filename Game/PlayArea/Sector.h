#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <vector>

#include "Base/Shp/ShpCoord.h"
#include "Game/PlayArea/ObjectiveKind.h"
#include "Game/PlayArea/ObjectiveView.h"
#include "Game/PlayArea/PlayAreaGrid.h"
#include "Game/PlayArea/PowerupKind.h"
#include "Game/PlayAreaCore/Difficulty.h"
#include "Game/PlayAreaCore/ExplosionSize.h"
#include "Game/PlayAreaCore/PlayAreaView.h"
#include "Game/PlayAreaCore/WorldWrap.h"

class AppBase;
class Asteroid;
class ChapterListener;
class Cloud;
class Comet;
class Crystal;
class Explosion;
class GphLight;
class GphRect;
class ObjectiveArrow;
class ObjectiveCheck;
class Planet;
class Player;
class Powerup;
class Projectile;
class SectorMap;
class Ship;
class Sprite;
template <typename Candidate>
class NearestSearch;
class Starfield;
class StatusPanel;
class TileMap;
class Web;
class Wormhole;
enum class ShipCategory;

// The play area of one attempt at one chapter. It owns everything in play
// (ships, projectiles, power-ups, the waiting reinforcement waves), the
// scenery behind them, the objective arrow, the minimap and the status
// panel, and the attempt's counters. Every frame it moves and updates all
// of it, resolves hits and collisions, brings in waves, checks the
// objective and tells its listener when the chapter is won, lost or
// failed; it draws itself in a fixed order. Ships ask it for their targets.
// The chapter builder gives it its chapter's rules and fills it once it is
// made. The player's ship belongs to the screen that runs the chapter.
class Sector : public PlayAreaView, public ObjectiveView {
public:
    // The win countdown ends once it passes this.
    static constexpr int kWinDelayMs = 2000;
    // The player is lost this long after his ship was destroyed.
    static constexpr int kLoseDelayMs = 2000;
    // A win countdown set here ends on the next frame.
    static constexpr int kImmediateWinMs = 10000;

    // Starts at the standard size of play area and hands its wrap to the
    // player, makes the arrow, the minimap and the status panel, and puts the
    // player at the centre with the camera on him; the chapter's rules and
    // content are built into it from above (buildChapter), a scene by hand.
    // The listener is told how the chapter ends; the application owns the
    // score's text box.
    Sector(AppBase* application, ChapterListener* listener, Player* player, Difficulty difficulty,
           int chapter);
    // Deletes everything it owns, in a fixed order, and gives its running
    // explosions back to their pools; the player stays.
    ~Sector();
    Sector(const Sector&) = delete;
    Sector& operator=(const Sector&) = delete;

    // One frame of play, right after the player's own update.
    void update(int ms, double seconds);
    // One frame of the play area, back to front, the minimap and the status
    // panel on top.
    void draw();
    // Hold and resume the low-hull alarm with the game.
    void pause();
    void resume();
    // The score box shows the player's score plus the given points; -1
    // shows the chapter's points so far.
    void refreshScore(int score);
    // The state of the battle, for the music: adds to the two alien counts,
    // sets the number of waiting waves, and only ever sets the two flags.
    void getBattleStatus(int& smallAliens, int& largeAliens, int& pendingWaves, bool& bossPresent,
                         bool& nearlyWon) const;

    // New power-ups. A destroyed asteroid or alien ship may leave one at the
    // point; a retry lays the former weapons on a small circle.
    void dropPowerup(const ShpCoord& point, bool fromAsteroid);
    void scatterPowerups(const std::list<PowerupKind>& kinds, double x, double y);

    // The chapter's number: which plan it is built from, and where it stands
    // in the campaign (outside it there is nothing to win; the drops grow
    // with it).
    int getChapter() const { return chapter; }
    Difficulty getDifficulty() const { return difficulty; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getHalfWidth() const { return halfWidth; }
    int getHalfHeight() const { return halfHeight; }
    // The play area's geometry, of the size above.
    const WorldWrap& getWrap() const override { return wrap; }
    // A scene built by hand may play over an area of a size of its own: set
    // before anything is put in (the minimap scales to it). The player stays
    // where he is and flies in the new area, its wrap handed to him.
    void resize(int newWidth, int newHeight);
    Player* getPlayer() const { return player; }

    // The owned lists, walked from the front; new objects go at the back.
    std::list<Ship*>& getShips() { return ships; }
    const std::list<Ship*>& getShips() const override { return ships; }
    std::list<Projectile*>& getProjectiles() { return projectiles; }
    const std::list<Projectile*>& getProjectiles() const { return projectiles; }
    std::list<Powerup*>& getPowerups() { return powerups; }
    const std::list<Powerup*>& getPowerups() const { return powerups; }
    // Reinforcement waves by number, lowest first; their ships are owned.
    std::map<int, std::list<Ship*>>& getWaves() { return waves; }
    const std::map<int, std::list<Ship*>>& getWaves() const override { return waves; }
    std::list<Planet*>& getPlanets() { return planets; }
    const std::list<Planet*>& getPlanets() const override { return planets; }
    std::list<Asteroid*>& getAsteroids() { return asteroids; }
    const std::list<Asteroid*>& getAsteroids() const override { return asteroids; }
    std::list<Cloud*>& getClouds() { return clouds; }
    const std::list<Cloud*>& getClouds() const { return clouds; }
    std::list<Crystal*>& getCrystals() { return crystals; }
    const std::list<Crystal*>& getCrystals() const override { return crystals; }
    std::list<Web*>& getWebs() { return webs; }
    const std::list<Web*>& getWebs() const { return webs; }
    // The explosions running now; they belong to the explosion pools, and
    // each is given back with Explosion::release.
    std::list<Explosion*>& getExplosions() { return explosions; }
    const std::list<Explosion*>& getExplosions() const { return explosions; }
    // The minimap, for the chapter builder's icons.
    SectorMap& getSectorMap() { return *sectorMap; }
    const SectorMap& getSectorMap() const { return *sectorMap; }
    const StatusPanel& getStatusPanel() const { return *statusPanel; }
    const ObjectiveArrow& getArrow() const { return *arrow; }

    // The single pieces of scenery. Each setter takes ownership and deletes
    // the one it replaces; null leaves none. The backdrop is kept centred
    // on the player.
    void setBackdrop(GphRect* picture);
    GphRect* getBackdrop() const { return backdrop; }
    void setStarfield(Starfield* field);
    Starfield* getStarfield() const { return starfield; }
    void setLight(GphLight* sceneLight);
    GphLight* getLight() const { return light; }
    void setTileMap(TileMap* map);
    TileMap* getTileMap() const { return tileMap; }
    void setComet(Comet* newComet);
    Comet* getComet() const override { return comet; }
    void setWormhole(Wormhole* gate);
    Wormhole* getWormhole() const override { return wormhole; }

    // The chapter's rules, given before anything is built into the play
    // area. The area becomes a square of the side (in units), its wrap is
    // handed to the player, and he and the camera go to its centre.
    void setPlayAreaSize(int side);
    // A boss in play counts for the music.
    void setBossFight(bool on) { bossFight = on; }
    bool isBossFight() const { return bossFight; }
    // A rescue is nearly won with one disabled ship left.
    void setNearlyWonWithOneRescueLeft(bool on) { nearlyWonWithOneRescueLeft = on; }
    bool isNearlyWonWithOneRescueLeft() const { return nearlyWonWithOneRescueLeft; }
    // The last alien base of a bases-and-item objective leaves the item.
    void setLastBaseLeavesItem(bool on) { lastBaseLeavesItem = on; }
    bool doesLastBaseLeaveItem() const { return lastBaseLeavesItem; }
    // Drops offer only the first fire upgrade, one at a time.
    void setFirstFireUpgradeOnly(bool on) { firstFireUpgradeOnly = on; }
    bool isFirstFireUpgradeOnly() const { return firstFireUpgradeOnly; }

    void setObjectiveKind(ObjectiveKind kind) { objectiveKind = kind; }
    ObjectiveKind getObjectiveKind() const { return objectiveKind; }
    void setAliensTargetPlayerOnly(bool on) { aliensTargetPlayerOnly = on; }
    bool getAliensTargetPlayerOnly() const { return aliensTargetPlayerOnly; }
    void setWaveInterval(int ms) { waveInterval = ms; }
    int getWaveInterval() const { return waveInterval; }
    int getWaveTimer() const { return waveTimer; }
    int getWinTimer() const override { return winTimer; }
    int getLoseTimer() const { return loseTimer; }
    // The power-up the objective asks the player to collect, or null; it
    // stands in the power-up list, which owns it.
    Powerup* getObjectiveItem() const override { return objectiveItem; }
    int getScoreMultiplier() const { return scoreMultiplier; }
    int getChapterPoints() const { return chapterPoints; }
    int getShotsFired() const { return shotsFired; }
    int getHits() const { return hits; }
    int getTimesHit() const { return timesHit; }

    // Target queries. Each compares squared distances to the image of every
    // candidate nearest the asker; a candidate must be strictly nearer than
    // the best so far, so the earlier one in the ship list wins a tie. The
    // distance out is the square root of the best (about 5000 when nothing
    // was found). A Sprite result is a ship of the list or the player.
    //
    // The nearest ship of the other side (never a disabled ship, a freighter
    // while boarding one is the objective, or an inactive space station);
    // an alien asker also considers the player, last, and with aliens
    // targeting only the player gets the player alone.
    Sprite* findNearestHostile(const Ship* asker, double& distance) const override;
    // The nearest big ship of the other side, or, for an alien asker, the
    // player when he is nearer.
    Sprite* findNearestLargeTarget(const Ship* asker, double& distance) const override;
    Ship* findNearestLargeShip(const Ship* asker, double& distance) const override;
    // The nearest alien ship a heat-seeking missile may chase.
    Sprite* findHomingTarget(const Sprite* asker, double& distance) const override;
    Ship* findNearestDisabledShip(const Sprite* asker, double& distance) const override;
    // Alien fighters (scouts, fighters, bombers, aces) of either side.
    int countAlienFighters() const override;
    // Earth and jovian escorts of either side.
    int countEscortShips() const override;

    // The objective check's targets.
    Ship* findNearestAlien(double& bearing) const override;
    Ship* findNearestAlienExceptStation(double& bearing) const override;
    Ship* findNearestAlienExceptFreighter(double& bearing) const override;
    Ship* findNearestFreighter(double& bearing) const override;
    Ship* findNearestStructure(double& bearing) const override;
    Ship* findNearestCommandShip(double& bearing) const override;
    Ship* findNearestRescueTarget(double& bearing) const override;
    Asteroid* findNearestAsteroid(double& bearing) const override;
    Asteroid* findNearestAsteroidBase(double& bearing) const override;
    Crystal* findNearestCrystal(double& bearing) const override;
    Ship* findNearestUncapturedSatellite(double& bearing) const override;

private:
    // The player at the centre of the play area and the camera on him.
    void centrePlayer();
    // The ships that decide whether the chapter is nearly won.
    struct ShipCounts {
        int smallAliens;
        int largeAliens;
        int disabledShips;
        int satellites;
        int bases;
    };
    bool isNearlyWon(const ShipCounts& counts) const;

    // Target tests.
    bool isHostileTarget(const Ship* asker, const Ship* candidate) const;
    bool isLargeTarget(const Ship* asker, const Ship* candidate) const;
    bool isHomingTarget(const Ship* candidate) const;
    // An alien freighter while boarding one is the objective.
    bool isSparedFreighter(const Ship* candidate) const;
    template <typename Test>
    Ship* findNearestShipFromPlayer(double& bearing, Test test) const;
    // Offers the search the ships that pass the test, in list order: in the
    // ship phase only those near enough the point to be the nearest, or
    // nearer than the squared distance given; else every one.
    template <typename Candidate, typename Test>
    void offerShips(NearestSearch<Candidate>& search, const ShpCoord& from, double farthestSquared,
                    Test test) const;
    // The ship phase's places of the ships: all of them noted at its start
    // or after a launch, one ship again once it has stepped, one forgotten
    // as it leaves.
    void noteShipPlaces();
    // The ship's grid id in the ship phase, or -1.
    int findShipPlace(const Ship* ship);
    void placeShipAgain(const Ship* ship);
    void forgetShipPlace(const Ship* ship);
    template <typename Test>
    Asteroid* findNearestAsteroidWhere(double& bearing, Test test) const;

    // ---- The frame, phase by phase ----
    void followPlayer();
    void moveScenery(double seconds);
    // A command ship come through the wormhole joins the play.
    void bringInArrivals(double seconds);
    void updatePowerups(int ms, double seconds);
    void updateCrystals(double seconds);
    void updateAsteroids(double seconds);
    void updateShips(int ms, double seconds);
    void firePlayerShots();
    void updateProjectiles(int ms, double seconds);
    void releaseWaves(int ms);
    void updateStatusPanel(int ms);
    void countDownLoss(int ms);
    void updateExplosions(double seconds);
    // The lose and win countdowns; true when the chapter ended this frame.
    bool endChapter(int ms);
    void checkObjective(int ms);

    // Power-ups.
    void pickUp(Powerup* powerup);
    void applyPowerup(PowerupKind kind);
    void addPowerup(Powerup* powerup);

    // Asteroids.
    // The player's ship ran into the rock.
    void rockHitsPlayer(std::list<Asteroid*>::iterator at);
    // The smaller rocks a broken one leaves, into play and onto the map.
    void addPieces(const Asteroid& asteroid, const Projectile* shot);
    void eraseAsteroid(std::list<Asteroid*>::iterator at);

    // Ships.
    // One ship's step; the iterator moves past the ship, or past the place
    // the ship was erased from.
    void stepShip(std::list<Ship*>::iterator& at, int ms, double seconds);
    void fireShip(Ship* ship);
    // The first rock the ship touches breaks and costs it a hull point.
    void collideWithAsteroid(Ship* ship);
    // Where each rock stands and how far it reaches, in list order, for the
    // ship and projectile phases, which move no rock: noted by the rock
    // phase.
    void forgetRockReaches();
    void noteRockReaches();
    // A rock at the end of the list joins the reaches.
    void noteRockReach(std::list<Asteroid*>::iterator at);
    // The rock of the reach leaves the reaches and the play.
    void eraseRock(int reachId);
    // The wreck's step of a ship whose hull is gone; true when nothing else
    // of its step is left (the iterator is past it).
    bool burnOut(std::list<Ship*>::iterator& at, int hullAtStart);
    // The next blast of a wreck burning out; true once its last has gone.
    bool blastWreck(Ship* ship);
    void endWreck(std::list<Ship*>::iterator& at);
    // The ship touched the player: a ram, a tow or a boarding; false when it
    // was not touching.
    bool touchPlayer(Ship* ship);
    bool isAnyShipInTow() const;
    void ram(Ship* ship);
    void applyEmp(Ship* ship);
    // A touch, a capture or the EMP; true for a captured satellite that
    // has faded out.
    bool meetPlayer(Ship* ship);
    // A ship destroyed in the ship phase, or a satellite gone; a wreck stays
    // in the list to burn out. The iterator is left on the next ship.
    void killInShipPhase(std::list<Ship*>::iterator& at, int hullAtStart);
    // A carrier ready to launch puts its new ship at the front of the list.
    void launchFrom(Ship* ship);
    // A towed ship touching a carrier is handed over; true once a disabled
    // ship has docked.
    bool hasDocked(Ship* ship);
    void removeShipIcon(const Ship* ship);
    // Deletes the ship and erases it; the iterator is left on the next one.
    // A disabled ship flying to it forgets it.
    void eraseShip(std::list<Ship*>::iterator& at);
    // An earth command ship or a jovian base ship: where towed ships go.
    static bool isCarrier(const Ship* ship);
    int countShipsOf(ShipCategory category) const;

    // Explosions.
    void explode(const ShpCoord& point, double drift, ExplosionSize size, bool emp);
    // A small blast where the player's ship was, once it is destroyed.
    void explodeDestroyedPlayer();

    // Projectiles.
    // What a shot hit: the blast's size, the drift and the place.
    struct ShotHit {
        ExplosionSize size = ExplosionSize::Small;
        double drift = 0;
        ShpCoord point;
    };
    // One projectile's step; the iterator moves past it or its place.
    void stepProjectile(std::list<Projectile*>::iterator& at, int ms, double seconds);
    // Whether the shot hit the first rock, ship or the player it touches;
    // the hit applied.
    bool hitAsteroid(const Projectile* shot, ShotHit& hit);
    bool hitShip(const Projectile* shot, ShotHit& hit);
    void hitRock(int reachId, const Projectile* shot, ShotHit& hit);
    void hitHull(std::list<Ship*>::iterator at, const Projectile* shot, ShotHit& hit);
    // Where each ship stands and how far its box reaches, in list order, for
    // the projectile phase, which moves no ship.
    void noteShipBoxes();
    bool hitPlayer(const Projectile* shot, ShotHit& hit);
    bool ignoresShots(const Ship* ship) const;
    void killByShot(std::list<Ship*>::iterator at, const Projectile* shot);
    void leaveObjectiveItem(const Ship* base);
    void leaveRemains(const Ship* ship);

    // Waves.
    int countFightingAliens() const;
    void enterWave(std::list<Ship*>& wave);
    void placeWaveShip(Ship* ship, double& xOffset, double& yOffset);
    // A centipede or millipede head enters half the play area above the
    // player with its segments behind it.
    void enterChain(Ship* head, double x, int segments);
    void addShipIcon(const Ship* ship);

    // Objective outcomes.
    void countDownWin(int ms) { winTimer += ms; }
    void winAtOnce() { winTimer = kImmediateWinMs; }
    void failChapter();

    // Points, raised by the multiplier.
    void score(int points) { chapterPoints += points * scoreMultiplier; }

    AppBase* application;       // not owned
    ChapterListener* listener;  // not owned; the screen running the chapter
    Difficulty difficulty;
    int chapter;
    int width;
    int height;
    int halfWidth;
    int halfHeight;
    WorldWrap wrap;
    ObjectiveKind objectiveKind = ObjectiveKind::DestroyAsteroids;
    Player* player;                      // not owned
    SectorMap* sectorMap = nullptr;      // owned
    StatusPanel* statusPanel = nullptr;  // owned
    ObjectiveArrow* arrow = nullptr;     // owned
    GphRect* backdrop = nullptr;         // owned; the nebula picture
    Starfield* starfield = nullptr;      // owned
    GphLight* light = nullptr;           // owned
    TileMap* tileMap = nullptr;          // owned; only over a planet's surface
    std::list<Planet*> planets;          // owned
    std::list<Asteroid*> asteroids;      // owned
    std::list<Ship*> ships;              // owned
    std::list<Projectile*> projectiles;  // owned
    std::list<Explosion*> explosions;    // running; they belong to the pools
    std::list<Powerup*> powerups;        // owned
    std::list<Cloud*> clouds;            // owned
    std::list<Crystal*> crystals;        // owned
    std::list<Web*> webs;                // owned
    Comet* comet = nullptr;              // owned
    Wormhole* wormhole = nullptr;        // owned
    // The ship and projectile phases' view of the rocks: in list order (a
    // broken rock's pieces last), with the grid of their squares by index.
    struct RockReach {
        Asteroid* rock;  // not owned
        std::list<Asteroid*>::iterator at;
        ShpCoord centre;
        double radius;
    };
    std::vector<RockReach> rockReaches;
    PlayAreaGrid rockGrid;
    // The projectile phase's view of the ships, with the grid of their
    // boxes by index.
    struct ShipBox {
        Ship* ship;  // not owned
        std::list<Ship*>::iterator at;
        double x;
        double y;
        double halfLength;
        double halfWidth;
    };
    std::vector<ShipBox> shipBoxes;
    PlayAreaGrid shipBoxGrid;
    // The ship phase's view of where the ships stand, for the target
    // queries: the ships in list order by grid id (null once gone), and the
    // id found last.
    std::vector<Ship*> placedShips;  // not owned
    std::size_t shipPlaceCursor = 0;
    PlayAreaGrid shipPlaceGrid;
    bool shipPlacesKept = false;
    std::map<int, std::list<Ship*>> waves;  // owned ships not yet in play
    int waveInterval = 0;
    int waveTimer = 0;
    int loseTimer = 0;
    int winTimer = 0;
    Powerup* objectiveItem = nullptr;  // not owned: it stands in the power-up list
    bool aliensTargetPlayerOnly = false;
    bool bossFight = false;
    bool nearlyWonWithOneRescueLeft = false;
    bool lastBaseLeavesItem = false;
    bool firstFireUpgradeOnly = false;
    int scoreMultiplier = 1;
    int chapterPoints = 0;
    int shotsFired = 0;
    int hits = 0;
    int timesHit = 0;
    // Reads the world through its objective view and aims the arrow.
    ObjectiveCheck* objectiveCheck = nullptr;  // owned
};
