#include "Game/Ships/EarthCommandShip.h"

#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Sector.h"
#include "Game/Ships/EarthShip.h"

namespace {
const int kEasy = 0;
// The top-speed offset steps on by this much per ship and starts again at
// 0 when it reaches the limit.
const double kSpeedOffsetStep = 2;
const double kSpeedOffsetLimit = 20;
const double kEasySpeedOffsetStep = 1;
const double kEasySpeedOffsetLimit = 10;
const double kEscortTurnDeg = 45;
const double kEscortSpeed = 100;
const int kDamagedPictures = 19;
}  // namespace

double EarthCommandShip::speedOffset = 0;

EarthCommandShip::EarthCommandShip(Player* player, Sector* sector, double x, double y, bool attacks,
                                   bool launchesEscorts)
    : Ship(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs, kEarthSide,
           ShipType::EarthCommandShip),
      launchesEscorts(launchesEscorts),
      attacks(attacks) {
    takeSpeedFromOffset();
    finishConstruction(x, y, kLength, kWidth);
}

void EarthCommandShip::takeSpeedFromOffset() {
    const bool easy = getPlayer()->getDifficulty() == kEasy;
    setMaxSpeed((easy ? kEasyMaxSpeed : kMaxSpeed) + speedOffset);
    speedOffset += easy ? kEasySpeedOffsetStep : kSpeedOffsetStep;
    if (speedOffset >= (easy ? kEasySpeedOffsetLimit : kSpeedOffsetLimit)) {
        speedOffset = 0;
    }
}

void EarthCommandShip::loadImages() {
    addFrames(
        damagePictureNames("earthcommandship.png", "earthcommandship_damaged", kDamagedPictures),
        static_cast<int>(kLength), static_cast<int>(kWidth));
}

void EarthCommandShip::update(int ms, double) {
    updateLaunchState(ms);
}

void EarthCommandShip::updateLaunchState(int ms) {
    if (launching) {
        launchTimerMs += ms;
    } else if (launchesEscorts && getSector()->countEscortShips() == 0) {
        launching = true;
    }
}

void EarthCommandShip::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getGraphicCoord());
}

bool EarthCommandShip::isReadyToLaunch() const {
    return launching && launchTimerMs >= kLaunchIntervalMs;
}

Ship* EarthCommandShip::launchEscort() {
    auto* escort = new EarthShip(getPlayer(), getSector(), getX(), getY());
    escort->setHeading(getHeading() + kEscortTurnDeg);
    escort->setSpeed(kEscortSpeed);
    if (++launchCount >= kEscortsPerLaunch) {
        launching = false;
        launchCount = 0;
    }
    launchTimerMs = 0;
    return escort;
}
