/*
 * A small ground gun base: the structure base gets its stats, each update only aims at the target,
 * and its single gun is at its picture's centre.
 */
#include "Game/Ships/AlienBase.h"

AlienBase::AlienBase(Player* player, PlayAreaView* playArea, double x, double y)
    : GunStructure(player, playArea, kPoints, kHull, kFireIntervalMs, ShipType::AlienBase) {
    finishStructure(x, y, kLength, kWidth, kHardFireIntervalMs);
}

void AlienBase::loadImages() {
    loadPicture("alienbase.png", static_cast<int>(kLength), static_cast<int>(kWidth));
}

void AlienBase::update(int ms, double seconds) {
    aimAtTarget(ms, seconds);
}

void AlienBase::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getGraphicCoord());
}
