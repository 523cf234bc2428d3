// The player's record inside the saved game, through Player::read (its
// PlayerRecord values, then its sprite record). The reader takes a record
// whole or refuses it and leaves the ship as it was. Two ships that differ
// in every saved value read the same input: a record taken makes them the
// same, a refused one leaves each as it was; a record taken writes back and
// reads again into a new ship the same. The ships are made in a folder of
// their own without pictures or sounds, as nothing here draws or plays.

#include <unistd.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "Base/UserPaths.h"
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "Game/PlayAreaCore/ControlAction.h"
#include "Game/PlayAreaCore/Player.h"

namespace {

const int kMinFireLevel = 1;
const int kMaxFireLevel = 3;

// Works from a folder of this process without the game's files.
void enterEmptyFolder() {
    static bool entered = false;
    if (!entered) {
        entered = true;
        FUZZ_CHECK(chdir(fuzz::privateFolder().c_str()) == 0, "cannot enter the private folder");
        UserPaths::getInstance()->setBaseFolder("./");
    }
}

std::unique_ptr<Player> freshShip() {
    return std::make_unique<Player>(nullptr, Difficulty::Normal);
}

// A ship whose every saved value differs from a fresh one's.
std::unique_ptr<Player> changedShip() {
    auto ship = std::make_unique<Player>(nullptr, Difficulty::Hard);
    ship->setScore(4321);
    ship->setMaxArmor(9);
    ship->setArmor(2);
    ship->setLives(7);
    ship->setShield(3);
    ship->addFireLevel(2);
    ship->setPlasmaCannon(true);
    ship->setAtomic(true);
    ship->setHeatseeking(true);
    ship->setConcussion(true);
    ship->setSpray(true);
    ship->setStarburst(true);
    ship->setHeading(123.5);
    ship->accelerate(0.25);
    ship->setBinding(ControlAction::ToggleArrow, {'Q', -1, -1});
    ship->onKeyDown('Q');
    ship->setShipImage(3);
    ship->setPosition(-75.5, 1e6, -3);
    ship->setSize(12, 80, false);
    ship->hide();
    return ship;
}

// Everything the record holds, as the ship writes it, and what reading it
// sets besides.
struct ShipState {
    std::string record;
    double shieldAlpha;

    bool operator==(const ShipState& other) const {
        return record == other.record && shieldAlpha == other.shieldAlpha;
    }
};

ShipState stateOf(const Player& ship) {
    std::ostringstream out;
    FUZZ_CHECK(ship.write(out) == 0, "the ship's record was not written");
    return {out.str(), ship.getShieldAlpha()};
}

// The values the game relies on.
void checkUsable(const Player& ship) {
    FUZZ_CHECK(ship.getScore() >= 0, "a negative score");
    FUZZ_CHECK(ship.getMaxArmor() >= 1, "no armour capacity");
    FUZZ_CHECK(ship.getArmor() >= 0 && ship.getArmor() <= ship.getMaxArmor(),
               "armour outside its capacity");
    FUZZ_CHECK(ship.getLives() >= 0, "negative lives");
    FUZZ_CHECK(ship.getShield() >= 0, "a negative shield");
    FUZZ_CHECK(ship.getFireLevel() >= kMinFireLevel && ship.getFireLevel() <= kMaxFireLevel,
               "an unknown fire level");
    for (const double value : {ship.getHeading(), ship.getSpeed(), ship.getX(), ship.getY(),
                               ship.getZ(), ship.getWidth(), ship.getLength()}) {
        FUZZ_CHECK(std::isfinite(value), "a motion, place or size value that is not a number");
    }
}

}  // namespace

void fuzzOneInput(const std::string& input) {
    enterEmptyFolder();
    std::unique_ptr<Player> a = freshShip();
    std::unique_ptr<Player> b = changedShip();
    const ShipState aBefore = stateOf(*a);
    const ShipState bBefore = stateOf(*b);
    std::istringstream aIn(input);
    std::istringstream bIn(input);
    const int result = a->read(aIn);
    FUZZ_CHECK(result == 0 || result == -1, "the result is neither 0 nor -1");
    FUZZ_CHECK(b->read(bIn) == result, "the result depends on the ship read into");
    if (result != 0) {
        FUZZ_CHECK(stateOf(*a) == aBefore && stateOf(*b) == bBefore,
                   "a refused record changed the ship");
        return;
    }
    const ShipState taken = stateOf(*a);
    FUZZ_CHECK(stateOf(*b) == taken, "a value was not taken from the record");
    checkUsable(*a);

    // Written, the record reads back whole into a new ship the same.
    std::istringstream writtenIn(taken.record);
    std::unique_ptr<Player> again = changedShip();
    FUZZ_CHECK(again->read(writtenIn) == 0, "the written record was refused");
    FUZZ_CHECK(stateOf(*again) == taken, "the record read back differs");
    std::string rest;
    FUZZ_CHECK(!(writtenIn >> rest), "the written record was not read to its end");
}

std::vector<FuzzSeed> fuzzSeeds() {
    enterEmptyFolder();
    std::unique_ptr<Player> fresh = freshShip();
    std::unique_ptr<Player> changed = changedShip();
    std::unique_ptr<Player> easy = std::make_unique<Player>(nullptr, Difficulty::Easy);
    easy->setScore(2147483647);
    easy->setShield(0);
    easy->setHeading(-0.000123456789);
    easy->setSpeed(1e300);
    easy->setPosition(0.1, -2.5e-300, 7);
    return {
        {"fresh-ship", stateOf(*fresh).record},
        {"every-value-changed", stateOf(*changed).record},
        {"edge-values", stateOf(*easy).record},
    };
}
