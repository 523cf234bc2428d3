/*
 * Flies the player's ship through a sector's objective for automated campaign tests. takeOff makes
 * the ship very hard to kill, adds the wing guns and holds the fire key down. steer refills armour
 * and, by objective kind, makes one move. A move either sets heading and speed toward a point, or
 * places the ship beside a target with shootAt/standAt, facing it, at speed zero. Every distance
 * and bearing goes through imageOf, which measures from the ship under the world wrap.
 * describeWhatIsLeft summarises the remaining ships, waves, rocks and crystals.
 */
#include "ObjectivePilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

#include "Game/Campaign/GameWindow.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/DisabledShip.h"
#include "Game/Ships/Ship.h"

namespace {

// More armour than any battle takes in one frame.
const int kArmour = 100000;
// Fire level 1 is the nose gun; level 3 adds the wing guns.
const int kExtraFireLevels = 2;
// The fire binding the in-game screen gives the ship.
const char kFireKey = ' ';
// The gap between a target's edge and the ship standing off it.
const double kStandOff = 30;
// flyOnto never goes faster than this, however far the point is.
const double kCruiseSpeed = 400;
// Slow enough for a towed ship to follow the tail into a carrier.
const double kTowSpeed = 300;

// Structures keep their pictures upright: their axis is horizontal.
bool isUpright(const Ship& ship) {
    // shootAt uses axis 0 for these types instead of their heading.
    return isShipTypeOneOf(
        ship.getType(), {ShipType::AlienBase, ShipType::AlienComTower, ShipType::AlienSpaceStation,
                         ShipType::AlienConstructionBay1, ShipType::AlienConstructionBay2,
                         ShipType::AlienGeothermalPlant});
}

bool isAlien(const Ship& ship) {
    // Disabled ships count as neither Earth nor alien, so no isAlien target test ever picks them.
    return !ship.isEarthShip() && ship.getType() != ShipType::DisabledShip;
}

bool isCarrier(const Ship& ship) {
    return isShipTypeOneOf(ship.getType(), {ShipType::EarthCommandShip, ShipType::JovianBaseShip});
}

const DisabledShip* asDisabled(const Ship& ship) {
    // The dynamic_cast only runs after the type check, so any other type gives nullptr.
    return ship.getType() == ShipType::DisabledShip ? dynamic_cast<const DisabledShip*>(&ship)
                                                    : nullptr;
}

// A disabled ship the player's beam can take and no carrier has yet.
bool isTowable(const Ship& ship) {
    // Jovian disabled ships, ones a carrier already holds, and docked ones are all left out.
    const DisabledShip* disabled = asDisabled(ship);
    return disabled != nullptr && !disabled->isJovian() && !disabled->hasCarrier() &&
           !disabled->isDocked();
}

ShipTest typeIs(ShipType type) {
    return [type](const Ship& ship) { return ship.getType() == type; };
}

ShipTest alienOtherThan(ShipType spared) {
    return [spared](const Ship& ship) { return isAlien(ship) && ship.getType() != spared; };
}

}  // namespace

// frameSeconds is the frame length in seconds. With 20 ms it is 0.02, which flyOnto uses to cap
// speed.
ObjectivePilot::ObjectivePilot(GameWindow& game, int frameMs)
    : game(game), frameSeconds(frameMs / 1000.0) {}

void ObjectivePilot::takeOff() {
    Player& ship = *game.getPlayer();
    ship.setMaxArmor(kArmour);
    ship.setArmor(kArmour);
    ship.setAtomic(true);
    ship.addFireLevel(kExtraFireLevels);
    // The fire key is pressed here and never released in this file, so the guns keep firing while
    // steer moves the ship.
    game.onKeyDown(kFireKey);
}

void ObjectivePilot::steer() {
    Sector& sector = *game.getSector();
    Player& ship = *game.getPlayer();
    // Armour is refilled on every steer, on top of the large maximum, so no battle wears the ship
    // down.
    ship.setArmor(ship.getMaxArmor());
    // The find calls below write a bearing here. steer does not read it afterwards.
    double bearing = 0;
    using K = ObjectiveKind;
    switch (sector.getObjectiveKind()) {
        case K::DestroyAsteroids:
            if (const Asteroid* rock = sector.findNearestAsteroid(bearing)) {
                shootAt(*rock);
            }
            break;
        case K::DestroyEnemies:
        case K::DefendCommandShip:
            if (!shootNearest(isAlien)) {
                holdStill();
            }
            break;
        case K::RescueDisabledShips:
        case K::RescueDisabledShipsAlt:
        case K::RescueThenDestroyEnemies:
            rescue();
            break;
        case K::TouchCometAfterEnemies:
            touchComet();
            break;
        case K::BoardFreighter:
            boardFreighter();
            break;
        case K::ReachPlanet:
            // The ship flies to the first planet's centre coordinate, not its graphic coordinate.
            flyOnto(sector.getPlanets().front()->getCoord());
            break;
        case K::CaptureSatellites:
            if (const Ship* satellite = sector.findNearestUncapturedSatellite(bearing)) {
                flyOnto(satellite->getGraphicCoord());
            } else {
                holdStill();
            }
            break;
        case K::DestroyBasesCollectItem:
            // Once the objective item exists, the ship collects it. Until then, it shoots the
            // remaining alien bases.
            if (const Powerup* item = sector.getObjectiveItem()) {
                flyOnto(item->getGraphicCoord());
            } else if (!shootNearest(typeIs(ShipType::AlienBase))) {
                holdStill();
            }
            break;
        case K::DestroyStationThenEnterWormhole:
            // The wormhole is only approached once no living space station is left.
            if (!shootNearest(typeIs(ShipType::AlienSpaceStation))) {
                flyOnto(sector.getWormhole()->getGraphicCoord());
            }
            break;
        case K::DestroyAsteroidBasesThenDock:
            dock();
            break;
        case K::CollectCrystals:
            if (const Crystal* crystal = sector.findNearestCrystal(bearing)) {
                flyOnto(crystal->getGraphicCoord());
            } else {
                holdStill();
            }
            break;
        case K::DestroyEnemiesSpareFreighters:
            if (!shootNearest(alienOtherThan(ShipType::AlienFreighter))) {
                holdStill();
            }
            break;
        case K::ProtectSpaceStation:
        case K::DestroyEnemiesSpareStation:
            if (!shootNearest(alienOtherThan(ShipType::AlienSpaceStation))) {
                holdStill();
            }
            break;
        case K::DestroyComTowersAndPlants:
            if (!shootNearest([](const Ship& ship) {
                    return isShipTypeOneOf(
                        ship.getType(), {ShipType::AlienComTower, ShipType::AlienGeothermalPlant});
                })) {
                holdStill();
            }
            break;
    }
}

std::string ObjectivePilot::describeWhatIsLeft() const {
    Sector& sector = *game.getSector();
    // Keys are type numbers, so the output lists types in ascending order. Each entry is a ship
    // count and the sum of their hulls.
    std::map<int, std::pair<int, int>> shipsByType;  // count and hull, by type
    for (const Ship* ship : sector.getShips()) {
        std::pair<int, int>& entry = shipsByType[static_cast<int>(ship->getType())];
        ++entry.first;
        entry.second += ship->getHull();
    }
    std::ostringstream text;
    text << "objective " << static_cast<int>(sector.getObjectiveKind())
         << "; ships (type x count, hull):";
    for (const auto& [type, entry] : shipsByType) {
        text << " " << type << "x" << entry.first << "," << entry.second;
    }
    text << "; waves " << sector.getWaves().size() << "; rocks " << sector.getAsteroids().size()
         << "; crystals " << sector.getCrystals().size();
    return text.str();
}

// ---- The objectives that need more than a shot ----

void ObjectivePilot::rescue() {
    // In order: with a ship in tow, the pilot flies through the nearest carrier at tow speed.
    // Otherwise it flies onto a towable ship, shoots aliens if none are left, and holds still when
    // nothing applies.
    if (shipInTow() != nullptr) {
        if (const Ship* carrier = nearestShip(isCarrier)) {
            flyThrough(carrier->getGraphicCoord());
        }
    } else if (const Ship* stranded = nearestShip(isTowable)) {
        flyOnto(stranded->getGraphicCoord());
    } else if (!shootNearest(isAlien)) {
        holdStill();  // the jovian crafts are fetched by their base ship
    }
}

void ObjectivePilot::boardFreighter() {
    Sector& sector = *game.getSector();
    const Ship* freighter = nearestShip(typeIs(ShipType::AlienFreighter));
    // The ship boards only when the freighter is the sector's last ship and no waves remain. Until
    // then, it shoots every other alien.
    if (sector.getShips().size() == 1 && sector.getWaves().empty() && freighter != nullptr) {
        flyOnto(freighter->getGraphicCoord());
    } else if (!shootNearest(alienOtherThan(ShipType::AlienFreighter))) {
        holdStill();
    }
}

void ObjectivePilot::touchComet() {
    Sector& sector = *game.getSector();
    // The comet is touched only after every ship and wave is gone.
    if (sector.getShips().empty() && sector.getWaves().empty()) {
        flyOnto(sector.getComet()->getGraphicCoord());
    } else if (!shootNearest(isAlien)) {
        holdStill();
    }
}

void ObjectivePilot::dock() {
    double bearing = 0;
    // Asteroid bases are shot first. Once none are left, the ship flies onto the nearest space
    // station to dock.
    if (const Asteroid* base = game.getSector()->findNearestAsteroidBase(bearing)) {
        shootAt(*base);
    } else if (const Ship* station = nearestShip(typeIs(ShipType::AlienSpaceStation))) {
        flyOnto(station->getGraphicCoord());
    }
}

DisabledShip* ObjectivePilot::shipInTow() const {
    // This returns the first disabled ship in the sector's order that is in tow and not yet held
    // by a carrier.
    for (Ship* ship : game.getSector()->getShips()) {
        if (ship->getType() == ShipType::DisabledShip) {
            auto* disabled = dynamic_cast<DisabledShip*>(ship);
            if (disabled->isInTow() && !disabled->hasCarrier()) {
                return disabled;
            }
        }
    }
    return nullptr;
}

// ---- Targets ----

Ship* ObjectivePilot::nearestShip(const ShipTest& test) const {
    Ship* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    for (Ship* ship : game.getSector()->getShips()) {
        // Ships with no hull left are skipped, so wrecks are never chosen. The strict comparison
        // keeps the earlier ship on a tie.
        if (ship->getHull() <= 0 || !test(*ship)) {
            continue;
        }
        const double distance = distanceTo(ship->getGraphicCoord());
        if (distance < best) {
            best = distance;
            nearest = ship;
        }
    }
    return nearest;
}

ShpCoord ObjectivePilot::imageOf(const ShpCoord& point) const {
    const Player& ship = *game.getPlayer();
    ShpCoord image;
    // The wrap's offset gives point's image as seen from the ship, so a target just across the
    // world's edge counts as near.
    ship.getWrap().offset(ship.getGraphicCoord(), point, image);
    return image;
}

double ObjectivePilot::distanceTo(const ShpCoord& point) const {
    const ShpCoord& from = game.getPlayer()->getGraphicCoord();
    const ShpCoord image = imageOf(point);
    return std::hypot(image.getX() - from.getX(), image.getY() - from.getY());
}

// ---- Moves ----

bool ObjectivePilot::shootNearest(const ShipTest& test) {
    const Ship* target = nearestShip(test);
    if (target == nullptr) {
        return false;
    }
    const Ship* station = nearestShip(typeIs(ShipType::AlienSpaceStation));
    // If a station exists and this test would not shoot it, its position goes to shootAt so the
    // stand point keeps it out of the line of fire.
    const bool spareStation =
        target->getType() != ShipType::AlienSpaceStation && station != nullptr && !test(*station);
    shootAt(*target, spareStation ? &station->getGraphicCoord() : nullptr);
    return true;
}

void ObjectivePilot::shootAt(const Ship& target, const ShpCoord* spared) {
    const ShpCoord centre = imageOf(target.getGraphicCoord());
    const double axisDeg = isUpright(target) ? 0 : target.getHeading();
    // Half-length 40 and half-width 25 give a reach of 70. The two candidate stands are 70 ahead
    // of and 70 behind the centre along the axis.
    const double reach = std::max(target.getHalfLength(), target.getHalfWidth()) + kStandOff;
    const ShpCoord ahead = offsetAlongHeading(centre, axisDeg, reach, 0);
    const ShpCoord behind = offsetAlongHeading(centre, axisDeg, -reach, 0);
    // The shots fly on past the target, away from where the ship stands.
    bool standAhead = distanceTo(ahead) <= distanceTo(behind);
    if (spared != nullptr) {
        const ShpCoord sparedImage = imageOf(*spared);
        // Shots travel from the stand through the target and beyond. Standing on the spared
        // station's side sends them away from it.
        standAhead =
            std::hypot(ahead.getX() - sparedImage.getX(), ahead.getY() - sparedImage.getY()) <=
            std::hypot(behind.getX() - sparedImage.getX(), behind.getY() - sparedImage.getY());
    }
    const ShpCoord& stand = standAhead ? ahead : behind;
    standAt(stand.getX(), stand.getY(), centre);
}

void ObjectivePilot::shootAt(const Asteroid& rock) {
    const ShpCoord& from = game.getPlayer()->getGraphicCoord();
    const ShpCoord centre = imageOf(rock.getCoord());
    // This is the bearing from the rock to the ship, so the stand point lies on the ship's side,
    // the collision radius plus 30 out.
    const double awayDeg = bearingDeg(from.getX() - centre.getX(), from.getY() - centre.getY());
    const ShpCoord stand =
        offsetAlongHeading(centre, awayDeg, rock.getCollisionRadius() + kStandOff, 0);
    standAt(stand.getX(), stand.getY(), centre);
}

void ObjectivePilot::standAt(double x, double y, const ShpCoord& aim) {
    Player& ship = *game.getPlayer();
    // At speed zero the ship stays where it is placed. The heading aims it at the target, and the
    // wrap brings the stand point back into world coordinates before the move.
    ship.setSpeed(0);
    ship.setHeading(bearingDeg(aim.getX() - x, aim.getY() - y));
    double wrappedX = 0;
    double wrappedY = 0;
    ship.getWrap().xy(x, y, wrappedX, wrappedY);
    ship.setPosition(wrappedX, wrappedY, ship.getZ());
}

void ObjectivePilot::flyOnto(const ShpCoord& point) {
    Player& ship = *game.getPlayer();
    const ShpCoord& from = ship.getGraphicCoord();
    const ShpCoord image = imageOf(point);
    ship.setHeading(bearingDeg(image.getX() - from.getX(), image.getY() - from.getY()));
    // The speed is capped at the distance divided by the frame time. With 0.02 s frames, a point 5
    // away gives speed 250 instead of 400, so a near point is reached without overshooting.
    ship.setSpeed(std::min(kCruiseSpeed, distanceTo(point) / frameSeconds));
}

void ObjectivePilot::flyThrough(const ShpCoord& point) {
    Player& ship = *game.getPlayer();
    const ShpCoord& from = ship.getGraphicCoord();
    const ShpCoord image = imageOf(point);
    ship.setHeading(bearingDeg(image.getX() - from.getX(), image.getY() - from.getY()));
    // The fixed tow speed does not slow near the carrier, so the ship passes through it with the
    // towed ship following.
    ship.setSpeed(kTowSpeed);
}

void ObjectivePilot::holdStill() {
    game.getPlayer()->setSpeed(0);
}
