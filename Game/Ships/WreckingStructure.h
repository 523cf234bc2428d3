#pragma once

#include <list>
#include <string>
#include <vector>

#include "Game/Ships/HullOffset.h"
#include "Game/Ships/WreckingShip.h"

// The behaviour the alien structures that are only targets share; each
// class gives its numbers and its layout. Such a structure never moves,
// turns or fires, and the player's ship never touches it; it smokes once its
// hull has fallen below a mark, takes shots only inside an inner box, and
// with its hull gone breaks up in four blasts.
class WreckingStructure : public WreckingShip {
public:
    bool collidesWithPlayer(const Player* player) const override;
    // Inside the box, then strictly inside the inner box.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // A structure has no guns.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    // Numbers every structure shares, though nothing turns, moves or fires
    // one.
    static constexpr double kTurnRateDegPerS = 50;
    static constexpr double kMaxSpeed = 100;
    static constexpr int kFireIntervalMs = 1000;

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
    WreckingStructure(Player* player, PlayAreaView* playArea, double x, double y,
                      const ShipConstants& constants, ShipType type, const Layout& layout);

    void loadImages() override;

private:
    bool liesInInnerBox(const ShpCoord& point) const;

    const Layout& layout;
    int lastHull;
};
