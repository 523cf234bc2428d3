#include "RosterShips.h"

#include "Game/Ships/AlienAce1.h"
#include "Game/Ships/AlienAce2.h"
#include "Game/Ships/AlienAce3.h"
#include "Game/Ships/AlienBomberShip.h"
#include "Game/Ships/AlienFighterShip.h"
#include "Game/Ships/AlienMotherShip.h"
#include "Game/Ships/AlienScoutShip.h"
#include "Game/Ships/DisabledShip.h"
#include "Game/Ships/EarthCommandShip.h"
#include "Game/Ships/EarthShip.h"
#include "Game/Ships/EarthStation.h"
#include "Game/Ships/JovianBaseShip.h"
#include "Game/Ships/JovianShip.h"
#include "Game/Ships/SmallSpider.h"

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
        default:
            return nullptr;
    }
}

Ship* RosterTest::place(ShipType type, double x, double y, double heading, double speed,
                        int ageMs) {
    Ship* ship = makeRosterShip(type, player.get(), sector.get(), x, y);
    ship->setHeading(heading);
    ship->setSpeed(speed);
    ship->setAge(ageMs);
    sector->getShips().push_back(ship);
    return ship;
}
