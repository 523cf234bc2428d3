#pragma once

#include <algorithm>
#include <initializer_list>

// The type id of every ship class, by which the play area, the ship classes
// and the chapter builder tell ships apart.
enum class ShipType : int {
    EarthShip = 0,
    EarthCommandShip = 1,
    EarthStation = 2,
    AlienScoutShip = 3,
    AlienFighterShip = 4,
    AlienBomberShip = 5,
    AlienMotherShip = 6,
    AlienAce1 = 7,
    AlienAce2 = 8,
    AlienAce3 = 9,
    AlienAssaultShip = 10,
    Spider = 11,
    SmallSpider = 12,
    AlienCentipede = 13,
    AlienMillipede = 14,
    AlienSatellite1 = 15,
    AlienSatellite2 = 16,
    AlienMine = 17,
    AlienFreighter = 18,
    AlienCapitalShip2 = 19,
    AlienCapitalShip1 = 20,
    AlienCapitalShip3 = 21,
    AlienSpaceStation = 22,
    DisabledShip = 23,
    AlienBase = 24,
    JovianBaseShip = 25,
    JovianShip = 26,
    AlienConstructionBay1 = 27,
    AlienConstructionBay2 = 28,
    AlienComTower = 29,
    AlienGeothermalPlant = 30
};

inline bool isShipTypeOneOf(ShipType type, std::initializer_list<ShipType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}
