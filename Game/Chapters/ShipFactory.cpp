/*
 * Turns one point of a chapter's ship row into a live ship: makeShip switches on the row's type,
 * builds the matching class with new and hands back the raw pointer. Classes whose constructors
 * take only the player, the play area and a position go through the placed template. The rest are
 * constructed inline with extra values from the row: attack and escort flags, a station variant,
 * or the disabled ship's two flags. SmallSpider, and any type value without a case, is logged and
 * yields nullptr.
 */
#include "Game/Chapters/ShipFactory.h"

#include "Base/Log.h"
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
#include "Game/Ships/Spider.h"

namespace {

// A ship of the classes made from a position alone.
template <typename ShipClass>
Ship* placed(const PlanPoint& at, Player* player, PlayAreaView* playArea) {
    // Forwards player, play area and the point's x and y to the constructor in that order. It only
    // fits classes whose constructors take exactly those four values; nothing here keeps or
    // deletes the returned object.
    return new ShipClass(player, playArea, at.x, at.y);
}

}  // namespace

// Called with one point of a row at a time, since the point supplies only the position. From the
// row, only type, attacks, launchesEscorts, variant, earthSide and jovian are read here.
Ship* makeShip(const ShipRow& row, const PlanPoint& at, Player* player, PlayAreaView* playArea) {
    switch (row.type) {
        case ShipType::EarthShip:
            return placed<EarthShip>(at, player, playArea);
        case ShipType::EarthCommandShip:
            // The two row flags follow the position, in the same order as for JovianBaseShip
            // below.
            return new EarthCommandShip(player, playArea, at.x, at.y, row.attacks,
                                        row.launchesEscorts);
        case ShipType::EarthStation:
            return placed<EarthStation>(at, player, playArea);
        case ShipType::AlienScoutShip:
            return placed<AlienScoutShip>(at, player, playArea);
        case ShipType::AlienFighterShip:
            return placed<AlienFighterShip>(at, player, playArea);
        case ShipType::AlienBomberShip:
            return placed<AlienBomberShip>(at, player, playArea);
        case ShipType::AlienMotherShip:
            return placed<AlienMotherShip>(at, player, playArea);
        case ShipType::AlienAce1:
            return placed<AlienAce1>(at, player, playArea);
        case ShipType::AlienAce2:
            return placed<AlienAce2>(at, player, playArea);
        case ShipType::AlienAce3:
            return placed<AlienAce3>(at, player, playArea);
        case ShipType::AlienAssaultShip:
            return placed<AlienAssaultShip>(at, player, playArea);
        case ShipType::Spider:
            return placed<Spider>(at, player, playArea);
        case ShipType::AlienCentipede:
            // Both centipede kinds receive two nullptr arguments after the position; no row
            // setting is passed to them here.
            return new AlienCentipede(player, playArea, at.x, at.y, nullptr, nullptr);
        case ShipType::AlienMillipede:
            return new AlienMillipede(player, playArea, at.x, at.y, nullptr, nullptr);
        case ShipType::AlienSatellite1:
            return placed<AlienSatellite1>(at, player, playArea);
        case ShipType::AlienSatellite2:
            return placed<AlienSatellite2>(at, player, playArea);
        case ShipType::AlienMine:
            return placed<AlienMine>(at, player, playArea);
        case ShipType::AlienFreighter:
            return placed<AlienFreighter>(at, player, playArea);
        case ShipType::AlienCapitalShip2:
            return placed<AlienCapitalShip2>(at, player, playArea);
        case ShipType::AlienCapitalShip1:
            return placed<AlienCapitalShip1>(at, player, playArea);
        case ShipType::AlienCapitalShip3:
            return placed<AlienCapitalShip3>(at, player, playArea);
        case ShipType::AlienSpaceStation:
            // The station variant comes before the coordinates in this constructor, unlike every
            // other case, so keep that order when editing.
            return new AlienSpaceStation(player, playArea, row.variant, at.x, at.y);
        case ShipType::DisabledShip:
            // The disabled ship takes the row's earthSide and jovian flags after its position.
            return new DisabledShip(player, playArea, at.x, at.y, row.earthSide, row.jovian);
        case ShipType::AlienBase:
            return placed<AlienBase>(at, player, playArea);
        case ShipType::JovianBaseShip:
            return new JovianBaseShip(player, playArea, at.x, at.y, row.attacks,
                                      row.launchesEscorts);
        case ShipType::JovianShip:
            return placed<JovianShip>(at, player, playArea);
        case ShipType::AlienConstructionBay1:
            return placed<AlienConstructionBay1>(at, player, playArea);
        case ShipType::AlienConstructionBay2:
            return placed<AlienConstructionBay2>(at, player, playArea);
        case ShipType::AlienComTower:
            return placed<AlienComTower>(at, player, playArea);
        case ShipType::AlienGeothermalPlant:
            return placed<AlienGeothermalPlant>(at, player, playArea);
        // SmallSpider has a case only to break out of the switch; it falls through to the log line
        // and null return below.
        case ShipType::SmallSpider:
            break;
    }
    // Also reached by any type value outside the listed cases. The type is logged as its integer
    // value and nullptr is returned, so callers must test the result before using it.
    LOG("ERROR! Chapters place no ship of type ", static_cast<int>(row.type));
    return nullptr;
}
