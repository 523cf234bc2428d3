#pragma once

#include <cstddef>
#include <vector>

#include "Game/PlayArea/IconList.h"

class Asteroid;
class Comet;
class GphBillboard;
class GphTexture;
class Planet;
class Player;
class Sector;
class Sprite;

// The minimap in the top right of the screen: a square on which the player
// sits in the middle and every planet, asteroid, ship, power-up and crystal
// and the comet of the play area are marked by a small icon at the offset of its image nearest the
// player, scaled so the whole play area fits into 100 by 100 units. Icons are pinned to the camera
// and clipped to the square; each object has at most one icon, kept under its address until it is
// removed.
class SectorMap {
public:
    explicit SectorMap(const Sector* sector);
    ~SectorMap();
    SectorMap(const SectorMap&) = delete;
    SectorMap& operator=(const SectorMap&) = delete;

    // The player's icon, fixed at the middle of the map, in front.
    void setPlayer(const Player* player);
    // A planet as big as it is; a rock (as an enemy when it is an asteroid
    // base, or a drifting rock while those are shown as enemies); the comet.
    // Placed at once.
    void addPlanet(const Planet* planet);
    void addAsteroid(const Asteroid* asteroid);
    void setComet(const Comet* newComet);
    // Whether rocks added from now on that neither orbit nor are bases are
    // marked as enemies; they are not at first.
    void showDriftingRocksAsEnemies(bool on) { driftingRocksAsEnemies = on; }
    bool showsDriftingRocksAsEnemies() const { return driftingRocksAsEnemies; }
    // An alien ship, an earth-side ship, a jovian ship: bigger for the big
    // ships. The new icon shows the object on a map of the whole play area
    // until the next update.
    void addEnemy(const Sprite* ship);
    void addAlly(const Sprite* ship);
    void addJovian(const Sprite* ship);
    // A power-up or a crystal.
    void addPowerup(const Sprite* pickup);
    // Removes the ship's icon from whichever ship map holds it; nothing
    // when it has none.
    void removeShip(const Sprite* ship);
    void removePowerup(const Sprite* pickup);
    void removeAsteroid(const Asteroid* asteroid);

    // Places every icon at its object's image nearest the player.
    void update();
    // The background, the icons clipped to it, the player and the frame.
    void draw();
    // Deletes every icon and forgets the player.
    void clear();

    // The object's icon in whichever map holds it, or null.
    const GphBillboard* findIcon(const Sprite* object) const;
    const GphBillboard* findIcon(const Planet* planet) const;
    const GphBillboard* findIcon(const Asteroid* asteroid) const;
    const GphBillboard* getCometIcon() const { return cometIcon; }
    // Icons of objects, the player's not counted.
    std::size_t getIconCount() const;

private:
    using SpriteIcons = IconList<Sprite>;
    using PlanetIcons = IconList<Planet>;
    using AsteroidIcons = IconList<Asteroid>;

    // Map units per unit of the play area, as wide as it is now.
    double scale() const;
    // A new icon of the picture and size where the object stands on a map
    // of the whole play area.
    GphBillboard* makeIcon(const char* picture, double side, const Sprite* object) const;
    void addShip(SpriteIcons& icons, const char* picture, const Sprite* ship, double side);
    // Puts the icon at the offset of the point's image nearest the player;
    // without a player it stays where it is.
    void place(GphBillboard* icon, double x, double y) const;
    // A new icon of the picture and size at the point's place on the map.
    GphBillboard* makePlacedIcon(const char* picture, double side, double x, double y) const;
    template <typename Icons>
    static bool eraseIcon(Icons& icons, const typename Icons::key_type object);
    template <typename Icons>
    static void deleteIcons(Icons& icons);
    template <typename Icons>
    void drawIcons(const Icons& icons);
    void addToBatch(const GphBillboard& icon);
    void drawBatch(const GphTexture* picture);
    // One axis of an icon cut to the map's square, with its picture
    // coordinates.
    struct Span {
        float low;
        float high;
        float pictureLow;
        float pictureHigh;
    };
    static Span clipToMap(double low, double high, double mapCentre, double pictureLow,
                          double pictureHigh);
    template <typename Icons>
    void placeIcons(Icons& icons) const;
    template <typename Icons>
    static const GphBillboard* findIn(const Icons& icons, const typename Icons::key_type object);

    GphBillboard* background;            // owned
    GphBillboard* frame;                 // owned
    const Sector* sector;                // not owned
    PlanetIcons planetIcons;             // owned icons
    const Comet* comet = nullptr;        // not owned
    GphBillboard* cometIcon = nullptr;   // owned
    AsteroidIcons asteroidIcons;         // owned icons
    SpriteIcons enemyIcons;              // owned icons
    SpriteIcons allyIcons;               // owned icons
    SpriteIcons jovianIcons;             // owned icons
    SpriteIcons powerupIcons;            // owned icons
    const Player* player = nullptr;      // not owned
    GphBillboard* playerIcon = nullptr;  // owned
    bool driftingRocksAsEnemies = false;
    // The corners of the icons of one picture waiting to be drawn together.
    std::vector<float> batch;
};
