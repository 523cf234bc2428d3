#pragma once

#include <list>
#include <map>

#include "Game/PlayArea/ObjectiveKind.h"

class Application;
class Asteroid;
class Cloud;
class Comet;
class Crystal;
class Explosion;
class GameWindow;
class GphLight;
class GphRect;
class Planet;
class Player;
class Projectile;
class Ship;
class Sprite;
class Starfield;
class TileMap;
class Web;
class Wormhole;

// The play area of one attempt at one chapter: its size, which it publishes
// to the wrap functions, the ships and projectiles it owns, the chapter's
// objective and counters, and the target queries ships and homing missiles
// ask. The chapter builder fills it as the constructor's last step. The
// player's ship belongs to the in-game screen.
class Sector {
public:
    // Nearest-object searches start from this squared distance, so nothing
    // farther than about 5000 units is found.
    static constexpr double kSearchBoundSquared = 25000001;

    // Sizes the play area by chapter, publishes it, then builds the chapter.
    Sector(Application* application, GameWindow* gameWindow, Player* player, int difficulty,
           int chapter);
    // Deletes everything it owns and gives its running explosions back to
    // their pools.
    ~Sector();
    Sector(const Sector&) = delete;
    Sector& operator=(const Sector&) = delete;

    int getChapter() const { return chapter; }
    int getDifficulty() const { return difficulty; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getHalfWidth() const { return halfWidth; }
    int getHalfHeight() const { return halfHeight; }
    Player* getPlayer() const { return player; }

    // The owned lists, walked from the front; new objects go at the back.
    std::list<Ship*>& getShips() { return ships; }
    std::list<Projectile*>& getProjectiles() { return projectiles; }
    // Reinforcement waves by number, lowest first; their ships are owned.
    std::map<int, std::list<Ship*>>& getWaves() { return waves; }
    std::list<Planet*>& getPlanets() { return planets; }
    std::list<Asteroid*>& getAsteroids() { return asteroids; }
    std::list<Cloud*>& getClouds() { return clouds; }
    std::list<Crystal*>& getCrystals() { return crystals; }
    std::list<Web*>& getWebs() { return webs; }
    // The explosions running now; they belong to the explosion pools, and
    // each is given back with Explosion::release.
    std::list<Explosion*>& getExplosions() { return explosions; }

    // The single pieces of scenery. Each setter takes ownership and deletes
    // the one it replaces; null leaves none.
    void setBackdrop(GphRect* picture);
    GphRect* getBackdrop() const { return backdrop; }
    void setStarfield(Starfield* field);
    Starfield* getStarfield() const { return starfield; }
    void setLight(GphLight* sceneLight);
    GphLight* getLight() const { return light; }
    void setTileMap(TileMap* map);
    TileMap* getTileMap() const { return tileMap; }
    void setComet(Comet* newComet);
    Comet* getComet() const { return comet; }
    void setWormhole(Wormhole* gate);
    Wormhole* getWormhole() const { return wormhole; }

    void setObjectiveKind(ObjectiveKind kind) { objectiveKind = kind; }
    ObjectiveKind getObjectiveKind() const { return objectiveKind; }
    void setAliensTargetPlayerOnly(bool on) { aliensTargetPlayerOnly = on; }
    bool getAliensTargetPlayerOnly() const { return aliensTargetPlayerOnly; }
    void setWaveInterval(int ms) { waveInterval = ms; }
    int getWaveInterval() const { return waveInterval; }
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
    Sprite* findNearestHostile(const Ship* asker, double& distance) const;
    // The nearest big ship of the other side, or, for an alien asker, the
    // player when he is nearer.
    Sprite* findNearestLargeTarget(const Ship* asker, double& distance) const;
    Ship* findNearestLargeShip(const Ship* asker, double& distance) const;
    // The nearest alien ship a heat-seeking missile may chase.
    Ship* findHomingTarget(const Sprite* asker, double& distance) const;
    Ship* findNearestDisabledShip(const Sprite* asker, double& distance) const;
    // Alien fighters (scouts, fighters, bombers, aces) of either side.
    int countAlienFighters() const;
    // Earth and jovian escorts of either side.
    int countEscortShips() const;

private:
    // Fills the play area with the chapter's content; the constructor's
    // last step.
    void buildChapter();
    void sizeByChapter();
    bool isHostileTarget(const Ship* asker, const Ship* candidate) const;
    bool isLargeTarget(const Ship* asker, const Ship* candidate) const;
    bool isHomingTarget(const Ship* candidate) const;
    // An alien freighter while boarding one is the objective.
    bool isSparedFreighter(const Ship* candidate) const;

    Application* application;  // not owned
    GameWindow* gameWindow;    // not owned; the screen that owns this sector
    int difficulty;
    int chapter;
    int width;
    int height;
    int halfWidth;
    int halfHeight;
    ObjectiveKind objectiveKind = ObjectiveKind::DestroyAsteroids;
    Player* player;                         // not owned
    GphRect* backdrop = nullptr;            // owned; the nebula picture
    Starfield* starfield = nullptr;         // owned
    GphLight* light = nullptr;              // owned
    TileMap* tileMap = nullptr;             // owned; only over a planet's surface
    std::list<Planet*> planets;             // owned
    std::list<Asteroid*> asteroids;         // owned
    std::list<Ship*> ships;                 // owned
    std::list<Projectile*> projectiles;     // owned
    std::list<Explosion*> explosions;       // running; they belong to the pools
    std::list<Cloud*> clouds;               // owned
    std::list<Crystal*> crystals;           // owned
    std::list<Web*> webs;                   // owned
    Comet* comet = nullptr;                 // owned
    Wormhole* wormhole = nullptr;           // owned
    std::map<int, std::list<Ship*>> waves;  // owned ships not yet in play
    int waveInterval = 0;
    bool aliensTargetPlayerOnly = false;
    int scoreMultiplier = 1;
    int chapterPoints = 0;
    int shotsFired = 0;
    int hits = 0;
    int timesHit = 0;
};
