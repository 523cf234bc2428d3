#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Game/Ships/HullOffset.h"
#include "Game/Ships/Ship.h"
#include "Game/Ships/ShipConstants.h"
#include "Game/Ships/WreckSequence.h"

class Smoke;

// The behaviour the alien structures that are only targets share; each
// class gives its numbers and its layout. Such a structure never moves,
// turns or fires, and the player's ship never touches it; it smokes once its
// hull has fallen below a mark, takes shots only inside an inner box, and
// with its hull gone breaks up in four blasts.
class WreckingStructure : public Ship, public WreckSequence {
public:
    ~WreckingStructure() override;

    bool collidesWithPlayer(const Player* player) const override;
    // Inside the box, then strictly inside the inner box.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // The smoke.
    void drawExtra() override;
    // A structure has no guns.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    bool isSmoking() const { return smoke != nullptr; }

protected:
    // What tells the structures apart.
    struct Layout {
        std::string picture;
        bool transparency;
        // The smoke starts once the hull has fallen below this.
        int smokeBelowHull;
        // The inner box, from the centre: to the left and right along x, and
        // up and down along y.
        double innerLeft;
        double innerRight;
        double innerHalfHeight;
        // Where the wreck's blasts go, by step.
        std::vector<HullOffset> blastPoints;
    };

    // The layout must outlive the structure (the class's static table).
    WreckingStructure(Player* player, Sector* sector, double x, double y,
                      const ShipConstants& constants, ShipType type, const Layout& layout);

    void loadImages() override;

private:
    bool liesInInnerBox(const ShpCoord& point) const;

    const Layout& layout;
    const ShipConstants constants;
    std::unique_ptr<Smoke> smoke;  // made once the hull falls below the mark
    int lastHull;
};
