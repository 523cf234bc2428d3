#pragma once

#include <cstddef>
#include <map>

class GphBillboard;
class Player;
class Sector;
class Sprite;

// The minimap in the top right of the screen: a square on which the player
// sits in the middle and every ship, power-up and crystal of the play area
// is marked by a small icon at the offset of its image nearest the player,
// scaled so the whole play area fits into 100 by 100 units. Icons are
// pinned to the camera and clipped to the square; each object has at most
// one icon, kept under its address until it is removed.
class SectorMap {
public:
    explicit SectorMap(const Sector* sector);
    ~SectorMap();
    SectorMap(const SectorMap&) = delete;
    SectorMap& operator=(const SectorMap&) = delete;

    // The player's icon, fixed at the middle of the map, in front.
    void setPlayer(const Player* player);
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

    // Places every icon at its object's image nearest the player.
    void update();
    // The background, the icons clipped to it, the player and the frame.
    void draw();
    // Deletes every icon and forgets the player.
    void clear();

    // The object's icon in whichever map holds it, or null.
    const GphBillboard* findIcon(const Sprite* object) const;
    // Icons of objects, the player's not counted.
    std::size_t getIconCount() const;

private:
    using SpriteIcons = std::map<const Sprite*, GphBillboard*>;

    // A new icon of the picture and size where the object stands on a map
    // of the whole play area.
    GphBillboard* makeIcon(const char* picture, double side, const Sprite* object) const;
    void addShip(SpriteIcons& icons, const char* picture, const Sprite* ship, double side);
    // Puts the icon at the offset of the point's image nearest the player.
    void place(GphBillboard* icon, double x, double y) const;
    static bool eraseIcon(SpriteIcons& icons, const Sprite* object);
    static void deleteIcons(SpriteIcons& icons);
    static void drawIcons(const SpriteIcons& icons);

    double scale;
    GphBillboard* background;            // owned
    GphBillboard* frame;                 // owned
    SpriteIcons enemyIcons;              // owned icons
    SpriteIcons allyIcons;               // owned icons
    SpriteIcons jovianIcons;             // owned icons
    SpriteIcons powerupIcons;            // owned icons
    const Player* player = nullptr;      // not owned
    GphBillboard* playerIcon = nullptr;  // owned
};
