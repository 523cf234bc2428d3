#pragma once

#include <list>

#include "Game/Ships/PursuitShip.h"
#include "Game/Ships/ShipConstants.h"

// An alien fighter: the scouts, fighters and bombers, the three aces and
// the small spiders. It flies the pursuit step with its nose gun or its two
// wing guns; an ace also shows its damaged picture from the first hit on
// and sits out its collision cooldown. The classes differ only in their
// design.
class AlienFighter : public PursuitShip {
public:
    enum class Guns { Nose, Wings };
    // What makes a fighter class, in the order its file gives it.
    struct Design {
        ShipConstants constants;  // points, hull, turn rate, top speed, fire interval, size
        double easyMaxSpeed;
        int hardFireIntervalMs;
        FighterTraits traits;  // targets, nose and wing distances
        Guns guns;
        const char* picture;
        // The ace's damaged picture; null for a fighter without one.
        const char* damagedPicture;
    };

    void update(int ms, double seconds) override;
    // The nose gun, or the left then the right wing gun, as the last update
    // placed them.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    // Built whole at (x, y) from the design, which must outlive the ship.
    AlienFighter(Player* player, PlayAreaView* playArea, double x, double y, ShipType type,
                 const Design& design);

    void loadImages() override;

private:
    const Design& design;
};
