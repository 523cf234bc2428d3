/*
 * Turns two gate pictures in opposite directions and, given a maker, cycles through ships: wait
 * out the interval, make one at the gate, grow it toward its made size, hold it until takeArrival
 * hands it over. spawnShip drives each step. Drawing and view tests move the pictures to their
 * image nearest the player and restore them.
 */
#include "Game/PlayArea/Wormhole.h"

#include <utility>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/OverlayDepth.h"
#include "Game/PlayArea/Touching.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/Ship.h"

namespace {
const char* const kBackPictureFile = "wormhole_a.png";
const char* const kFrontPictureFile = "wormhole_b.png";
const double kTurnDegPerS = 30;
const double kFullTurnDeg = 360;
// A ship comes through at 1.25 by 1 and grows to its full size.
const double kArrivalStartLength = 1.25;
const double kArrivalStartWidth = 1;
const double kArrivalWidthGrowthPerS = 25;
// Length grows 1.25 times as fast as width, keeping the starting proportion.
const double kArrivalLengthGrowthPerS = kArrivalWidthGrowthPerS * 1.25;
const bool kNotSquare = false;
// Only the gate's heart, the box shrunk by this on every side, takes the
// player in.
const double kHeartInset = 50;

GphRect* makePicture(const char* file, const ShpCoord& centre) {
    const int side = static_cast<int>(Wormhole::kSide);
    auto* texture = NEW_OR_EXIT(GphAnimatedTexture(file, true, 0, 0, side, side, false));
    return NEW_OR_EXIT(
        GphRect(Wormhole::kSide, Wormhole::kSide, &centre, texture, true, GphObjectType::Rect));
}
}  // namespace

Wormhole::Wormhole(Player* player, int x, int y, ArrivalMaker makeArrival)
    : player(player),
      backPicture(makePicture(kBackPictureFile, ShpCoord(x, y, kOverlayDepth))),
      frontPicture(makePicture(kFrontPictureFile, ShpCoord(x, y, kOverlayDepth))),
      makeArrival(std::move(makeArrival)),
      spawnTimerS(spawnsShips() ? kSpawnIntervalS : 0) {
    setAnchor(SpriteAnchor::Center);
    setGraphic(backPicture);
    setSize(kSide, kSide, kNotSquare);
    setPosition(x, y, kOverlayDepth);
}

Wormhole::~Wormhole() {
    // A ship still coming through never reached the play area.
    delete arrival;
    arrival = nullptr;
    delete frontPicture;
    frontPicture = nullptr;
    // Cleared before the back picture is deleted so the sprite never refers to a freed graphic.
    setGraphic(nullptr);
    delete backPicture;
    backPicture = nullptr;
}

void Wormhole::spawnShip(double seconds) {
    turnPictures(seconds);
    // While a ship is waiting to be taken, nothing grows and the timer stands still.
    if (!spawnsShips() || arrivalReady) {
        return;
    }
    if (arrival != nullptr) {
        growArrival(seconds);
    } else if (spawnTimerS > kSpawnIntervalS) {
        bringInShip();
    } else {
        spawnTimerS += seconds;
    }
}

void Wormhole::turnPictures(double seconds) {
    // Back turns clockwise and front counter-clockwise, 30 degrees a second each, wrapped by one
    // turn at most: 10 less 15 gives 355.
    double back = backPicture->getOrientAngle() - kTurnDegPerS * seconds;
    if (back < 0) {
        back += kFullTurnDeg;
    }
    double front = frontPicture->getOrientAngle() + kTurnDegPerS * seconds;
    if (front >= kFullTurnDeg) {
        front -= kFullTurnDeg;
    }
    backPicture->setOrientation(back, 0, 0, 1);
    frontPicture->setOrientation(front, 0, 0, 1);
}

void Wormhole::bringInShip() {
    // Reset before the maker runs, so a null ship means waiting a whole interval again.
    spawnTimerS = 0;
    arrival = makeArrival(getX(), getY());
    if (arrival == nullptr) {
        return;
    }
    // The made size is kept as the target before the ship shrinks to 1 wide and 1.25 long.
    arrivalLength = arrival->getLength();
    arrivalWidth = arrival->getWidth();
    arrival->setSize(kArrivalStartWidth, kArrivalStartLength, kNotSquare);
}

void Wormhole::growArrival(double seconds) {
    const double length = arrival->getLength() + kArrivalLengthGrowthPerS * seconds;
    const double width = arrival->getWidth() + kArrivalWidthGrowthPerS * seconds;
    // Finishing is judged by length alone, and the made size is then set exactly. Example: a ship
    // 50 long grows for (50 - 1.25) / 31.25 = 1.56 s.
    if (length >= arrivalLength) {
        arrival->setSize(arrivalWidth, arrivalLength, kNotSquare);
        arrivalReady = true;
    } else {
        arrival->setSize(width, length, kNotSquare);
    }
}

Ship* Wormhole::takeArrival() {
    if (!arrivalReady) {
        return nullptr;
    }
    // Cleared so the destructor no longer deletes the ship and the timer runs again.
    arrivalReady = false;
    Ship* ship = arrival;
    arrival = nullptr;
    return ship;
}

bool Wormhole::containsPlayer(const Player* ship) const {
    // An inset of 50 on the 200 side leaves the inner 100 by 100 square; the wrap comes from the
    // gate's player, the points from the ship given.
    return anyPointInsideBox(player->getWrap(), ship->getCollisionPoints(), *this, kHeartInset);
}

void Wormhole::draw() {
    {
        const ShpCoord& reference = player->getGraphicCoord();
        NearestImage backImage(player->getWrap(), *backPicture, reference);
        NearestImage frontImage(player->getWrap(), *frontPicture, reference);
        backPicture->draw();
        frontPicture->draw();
    }
    if (arrival != nullptr) {
        arrival->draw();
    }
}

bool Wormhole::isInView() const {
    // Only the back picture is tested; its coordinate is restored on return.
    NearestImage image(player->getWrap(), *backPicture, player->getGraphicCoord());
    return backPicture->isInView();
}
