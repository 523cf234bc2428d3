#pragma once

#include <vector>

#include "Game/Ships/DamageSmoke.h"
#include "Game/Ships/HullOffset.h"
#include "Game/Ships/Ship.h"
#include "Game/Ships/ShipConstants.h"
#include "Game/Ships/WreckSequence.h"

// The base of the big alien ships and structures that break up in a series
// of blasts when their hull is gone (the capital ships, the construction
// bays, the geothermal plant): built from their class's numbers, they trail
// smoke once damaged and draw it as their second layer.
class WreckingShip : public Ship, public WreckSequence {
public:
    // The smoke.
    void drawExtra() override;

    bool isSmoking() const { return smoke.isSmoking(); }
    WreckSequence* getWreckSequence() override { return this; }

protected:
    // The blast points must outlive the ship (the class's static table).
    WreckingShip(Player* player, PlayAreaView* playArea, const ShipConstants& constants,
                 ShipType type, const std::vector<HullOffset>& blastPoints, int blastsInSequence);

    // Places and sizes the ship from its numbers, over its pictures.
    void finishWreckingShip(double x, double y);
    const ShipConstants& getConstants() const { return constants; }
    // Starts the smoke trail, once.
    void startSmoke();
    // Steps the trail, when there is one.
    void updateSmoke(double seconds);

private:
    const ShipConstants constants;
    DamageSmoke smoke;  // from the first loss of hull
};
