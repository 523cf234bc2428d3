/*
 * Builds test ships by class and manages them in the fixture's sector. makeRosterShip maps a
 * ShipType to a new instance of that class with the given player, sector and position.
 * RosterTest::place builds a ship through it, sets its heading, speed and age, and appends it to
 * the sector's ship list. discard and discardAll take ships out of that list again and delete
 * them. earthShotAt makes an earth-side ship projectile, and expectPointsAt compares coordinates
 * with expected x, y pairs.
 */
#include "RosterShips.h"

#include "Game/Ships/AlienAce1.h"
#include "Game/Ships/AlienAce2.h"
#include "Game/Ships/AlienAce3.h"
#include "Game/Ships/AlienAssaultShip.h"
#include "Game/Ships/AlienBase.h"
#include "Game/Ships/AlienBomberShip.h"
#include "Game/Ships/AlienCapitalShip1.h"
#include "Game/Ships/AlienCapitalShip2.h"
#include "Game/Ships/AlienCapitalShip3.h"
#include "Game/Ships/AlienCentipede.h"
#include "Game/Ships/AlienComTower.h"
#include "Game/Ships/AlienConstructionBay1.h"
#include "Game/Ships/AlienConstructionBay2.h"
#include "Game/Ships/AlienFighterShip.h"
#include "Game/Ships/AlienFreighter.h"
#include "Game/Ships/AlienGeothermalPlant.h"
#include "Game/Ships/AlienMillipede.h"
#include "Game/Ships/AlienMine.h"
#include "Game/Ships/AlienMotherShip.h"
#include "Game/Ships/AlienSatellite1.h"
#include "Game/Ships/AlienSatellite2.h"
#include "Game/Ships/AlienScoutShip.h"
#include "Game/Ships/AlienSpaceStation.h"
#include "Game/Ships/DisabledShip.h"
#include "Game/Ships/EarthCommandShip.h"
#include "Game/Ships/EarthShip.h"
#include "Game/Ships/EarthStation.h"
#include "Game/Ships/JovianBaseShip.h"
#include "Game/Ships/JovianShip.h"
#include "Game/Ships/SmallSpider.h"
#include "Game/Ships/Spider.h"

// The ship is made with new and the caller owns it. Some classes get fixed extra constructor
// arguments: false, false for the command and Jovian base ships, true, false for the disabled
// ship, two nulls for the centipede and millipede, and kDamagedLook for the space station.
Ship* makeRosterShip(ShipType type, Player* player, Sector* sector, double x, double y) {
    switch (type) {
        case ShipType::AlienScoutShip:
            return new AlienScoutShip(player, sector, x, y);
        case ShipType::AlienFighterShip:
            return new AlienFighterShip(player, sector, x, y);
        case ShipType::AlienBomberShip:
            return new AlienBomberShip(player, sector, x, y);
        case ShipType::AlienAce1:
            return new AlienAce1(player, sector, x, y);
        case ShipType::AlienAce2:
            return new AlienAce2(player, sector, x, y);
        case ShipType::AlienAce3:
            return new AlienAce3(player, sector, x, y);
        case ShipType::EarthShip:
            return new EarthShip(player, sector, x, y);
        case ShipType::JovianShip:
            return new JovianShip(player, sector, x, y);
        case ShipType::AlienMotherShip:
            return new AlienMotherShip(player, sector, x, y);
        case ShipType::EarthCommandShip:
            return new EarthCommandShip(player, sector, x, y, false, false);
        case ShipType::EarthStation:
            return new EarthStation(player, sector, x, y);
        case ShipType::DisabledShip:
            return new DisabledShip(player, sector, x, y, true, false);
        case ShipType::JovianBaseShip:
            return new JovianBaseShip(player, sector, x, y, false, false);
        case ShipType::SmallSpider:
            return new SmallSpider(player, sector, x, y);
        case ShipType::AlienFreighter:
            return new AlienFreighter(player, sector, x, y);
        case ShipType::AlienCapitalShip1:
            return new AlienCapitalShip1(player, sector, x, y);
        case ShipType::AlienCapitalShip2:
            return new AlienCapitalShip2(player, sector, x, y);
        case ShipType::AlienCapitalShip3:
            return new AlienCapitalShip3(player, sector, x, y);
        case ShipType::AlienSpaceStation:
            return new AlienSpaceStation(player, sector, AlienSpaceStation::kDamagedLook, x, y);
        case ShipType::AlienBase:
            return new AlienBase(player, sector, x, y);
        case ShipType::AlienComTower:
            return new AlienComTower(player, sector, x, y);
        case ShipType::AlienConstructionBay1:
            return new AlienConstructionBay1(player, sector, x, y);
        case ShipType::AlienConstructionBay2:
            return new AlienConstructionBay2(player, sector, x, y);
        case ShipType::AlienGeothermalPlant:
            return new AlienGeothermalPlant(player, sector, x, y);
        case ShipType::AlienAssaultShip:
            return new AlienAssaultShip(player, sector, x, y);
        case ShipType::AlienMine:
            return new AlienMine(player, sector, x, y);
        case ShipType::AlienCentipede:
            return new AlienCentipede(player, sector, x, y, nullptr, nullptr);
        case ShipType::AlienMillipede:
            return new AlienMillipede(player, sector, x, y, nullptr, nullptr);
        case ShipType::Spider:
            return new Spider(player, sector, x, y);
        case ShipType::AlienSatellite1:
            return new AlienSatellite1(player, sector, x, y);
        case ShipType::AlienSatellite2:
            return new AlienSatellite2(player, sector, x, y);
        // Any ShipType without a case yields null rather than a ship.
        default:
            return nullptr;
    }
}

// The settings are applied after construction, so they replace whatever the constructor chose. A
// small spider's random heading and its starting speed of 300 are overwritten with the values
// given. The sector's list then holds the pointer until discard or discardAll deletes it.
Ship* RosterTest::place(ShipType type, double x, double y, double heading, double speed,
                        int ageMs) {
    Ship* ship = makeRosterShip(type, player.get(), sector.get(), x, y);
    ship->setHeading(heading);
    ship->setSpeed(speed);
    ship->setAge(ageMs);
    sector->getShips().push_back(ship);
    return ship;
}

// Removing before deleting keeps the list from holding a freed pointer; list::remove drops every
// entry equal to the pointer.
void RosterTest::discard(Ship* ship) {
    sector->getShips().remove(ship);
    delete ship;
}

// The clear must follow the loop, since after it the list holds only freed pointers.
void RosterTest::discardAll() {
    for (Ship* ship : sector->getShips()) {
        delete ship;
    }
    sector->getShips().clear();
}

// Returns a new 8 by 8 earth-side ship projectile at the given place; the caller owns it.
Projectile* RosterTest::earthShotAt(double x, double y) {
    return new Projectile(player.get(), sector.get(), "bullet1.png", x, y, 8, 8,
                          Projectile::kEarthSide, Projectile::kShipShot);
}

// Asserting equal sizes first keeps the walk from running past the end of places. Each point is
// then checked in order: x and y within 1e-9 of its pair, z exactly -10.
void RosterTest::expectPointsAt(const std::vector<ShpCoord>& points,
                                const std::vector<std::array<double, 2>>& places) {
    ASSERT_EQ(points.size(), places.size());
    auto place = places.begin();
    for (const ShpCoord& point : points) {
        EXPECT_NEAR(point.getX(), (*place)[0], 1e-9);
        EXPECT_NEAR(point.getY(), (*place)[1], 1e-9);
        EXPECT_EQ(point.getZ(), -10);
        ++place;
    }
}
