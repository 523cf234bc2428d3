// The web: its hit points, its motion, the friendly shots that hit it and
// the ships it catches.

#include "Game/PlayArea/Web.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Base/Gph/GphObject.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "support/PlayAreaTest.h"

namespace {

class WebTest : public PlayAreaTest {
protected:
    // An 8 by 8 ship shot with the given side.
    std::unique_ptr<Projectile> shotAt(double x, double y, bool earthSide) {
        return std::make_unique<Projectile>(player.get(), sector.get(), "bullet1.png", x, y, 8, 8,
                                            earthSide, Projectile::kShipShot);
    }
    void placePlayer(double x, double y) {
        player->setHeading(0);
        player->setPosition(x, y, -10);
        // A zero-length update after the move, so the player is checked where it was placed,
        // without travelling.
        player->update(0, 0);
    }
};

TEST_F(WebTest, HitPointsNeverFallBelowZero) {
    Web web(player.get(), 1000, 1000);
    // A new web has 15 hit points; a change of -20 stops at 0 instead of going negative.
    EXPECT_EQ(web.getHitPoints(), 15);
    web.changeHitPoints(-20);
    EXPECT_EQ(web.getHitPoints(), 0);
    web.setHitPoints(3);
    web.changeHitPoints(2);
    EXPECT_EQ(web.getHitPoints(), 5);
}

TEST_F(WebTest, AWebMovesAlongItsHeadingAndWraps) {
    Web web(player.get(), 1000, 4990);
    EXPECT_EQ(web.getLength(), 64);
    web.setHeading(90);
    EXPECT_DOUBLE_EQ(web.getGraphic()->getOrientAngle(), 90);
    // With no speed set, three seconds of update leave the web where it was.
    web.update(3);
    EXPECT_EQ(web.getGraphicCoord(), ShpCoord(1000, 4990, -10));  // no speed yet
    web.setSpeed(100);
    // 100 units a second for half a second is 50 units along heading 90, in +y: 4990 + 50 = 5040
    // wraps to 40.
    web.update(0.5);
    EXPECT_NEAR(web.getX(), 1000, 1e-9);
    EXPECT_NEAR(web.getY(), 40, 1e-9);
    EXPECT_NEAR(web.getHeadingRadians(), M_PI / 2, 1e-12);
}

TEST_F(WebTest, OnlyFriendlyShotsHitItEdgesIncluded) {
    Web web(player.get(), 1000, 1000);  // its box: 968 .. 1032
    // Length 64 gives half a side of 32, and shots on either edge count.
    EXPECT_TRUE(web.isHitBy(shotAt(968, 1000, Projectile::kEarthSide).get()));
    EXPECT_TRUE(web.isHitBy(shotAt(1032, 1032, Projectile::kEarthSide).get()));
    EXPECT_FALSE(web.isHitBy(shotAt(967.5, 1000, Projectile::kEarthSide).get()));
    EXPECT_FALSE(web.isHitBy(shotAt(1000, 1000, Projectile::kAlienSide).get()));
    Web nearEdge(player.get(), 4990, 1000);
    // The box reaches 4958 .. 5022, so across the edge a shot at x 10 lies at 5010, inside it.
    EXPECT_TRUE(nearEdge.isHitBy(shotAt(10, 1000, Projectile::kEarthSide).get()));
}

TEST_F(WebTest, ItCatchesThePlayerAndEarthShipsStrictlyInsideItsBox) {
    Web web(player.get(), 1000, 1000);
    // At heading 0 the nose is 20 units ahead, so 948 puts it on 968. Only the point one unit
    // further, at 969, is strictly inside.
    placePlayer(968 - 20, 1000);  // nose on the left edge
    EXPECT_FALSE(web.touchesPlayer(player.get()));
    placePlayer(968 - 19, 1000);
    EXPECT_TRUE(web.touchesPlayer(player.get()));
    // A destroyed player is never caught.
    player->setDestroyed(true);
    EXPECT_FALSE(web.touchesPlayer(player.get()));

    TestShip* earth = addShip(ShipType::EarthShip, Ship::kEarthSide, 1000, 1000);
    TestShip* alien = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 1000, 1000);
    EXPECT_TRUE(web.touchesShip(earth));
    EXPECT_FALSE(web.touchesShip(alien));
    // Placed 15 above the top edge, its lower wing rests on 1032 and is not strictly inside.
    earth->placeAt(1000, 1032 + 15);  // its lower wing on the top edge
    EXPECT_FALSE(web.touchesShip(earth));
}

}  // namespace
