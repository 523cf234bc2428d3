// The wormhole: its turning pictures, the ships its maker makes that it
// brings in one at a time, the heart the player can enter, and drawing at
// the nearest image.

#include "Game/PlayArea/Wormhole.h"

#include <gtest/gtest.h>

#include <memory>

#include "Base/Gph/GphRect.h"
#include "Game/Ships/EarthCommandShip.h"
#include "support/PlayAreaTest.h"
#include "support/TestShip.h"

namespace {

class WormholeTest : public PlayAreaTest {
protected:
    // Command ships (200 by 160), made where the gate asks.
    Wormhole::ArrivalMaker commandShips() {
        return [this](double x, double y) -> Ship* {
            return new EarthCommandShip(player.get(), sector.get(), x, y, false, false);
        };
    }
    // Small test ships (40 by 30).
    Wormhole::ArrivalMaker testShips() {
        return [this](double x, double y) -> Ship* {
            return new TestShip(player.get(), sector.get(), ShipType::EarthShip, Ship::kEarthSide,
                                x, y);
        };
    }
    std::unique_ptr<Wormhole> gate(bool spawnsShips, int x = 2500, int y = 2500) {
        return std::make_unique<Wormhole>(player.get(), x, y,
                                          spawnsShips ? commandShips() : Wormhole::ArrivalMaker{});
    }
    // Steps the gate; true when a ship is coming through afterwards.
    static void step(Wormhole& wormhole, int frames, double seconds) {
        for (int frame = 0; frame < frames; ++frame) {
            wormhole.spawnShip(seconds);
        }
    }
    // The player's ship at (x, y) facing +x: its tail 20 behind the centre.
    void placePlayer(double x, double y) {
        player->setHeading(0);
        player->setPosition(x, y, -10);
        player->update(0, 0);
    }
};

TEST_F(WormholeTest, AGateWithoutShipsOnlyTurns) {
    std::unique_ptr<Wormhole> wormhole = gate(false);
    EXPECT_EQ(wormhole->getGraphicCoord(), ShpCoord(2500, 2500, -10));
    EXPECT_EQ(wormhole->getLength(), 200);
    EXPECT_EQ(wormhole->getWidth(), 200);
    step(*wormhole, 1, 1);
    EXPECT_DOUBLE_EQ(wormhole->getGraphic()->getOrientAngle(), 330);  // clockwise
    for (int frame = 0; frame < 400; ++frame) {
        wormhole->spawnShip(0.25);
        ASSERT_EQ(wormhole->takeArrival(), nullptr);
        ASSERT_EQ(wormhole->getArrival(), nullptr);
    }
    EXPECT_NEAR(wormhole->getGraphic()->getOrientAngle(), 210, 1e-6);  // 101 s: 3030 degrees
}

TEST_F(WormholeTest, CommandShipsGrowOutOfTheGateOneAtATime) {
    std::unique_ptr<Wormhole> wormhole = gate(true, 1200, 800);
    // The timer starts at 20: the first step passes it, the second brings
    // a ship in, shrunk to 1.25 by 1, without growing it yet.
    step(*wormhole, 1, 0.25);
    EXPECT_EQ(wormhole->getArrival(), nullptr);
    step(*wormhole, 1, 0.25);
    const Ship* coming = wormhole->getArrival();
    ASSERT_NE(coming, nullptr);
    EXPECT_EQ(coming->getGraphicCoord(), ShpCoord(1200, 800, -10));
    EXPECT_DOUBLE_EQ(coming->getLength(), 1.25);
    EXPECT_DOUBLE_EQ(coming->getWidth(), 1);

    // 31.25 long and 25 wide a second: 200 long after 6.36 s, then exactly
    // 200 by 160, handed over once.
    step(*wormhole, 63, 0.1);
    EXPECT_NEAR(coming->getLength(), 1.25 + 63 * 3.125, 1e-9);
    EXPECT_NEAR(coming->getWidth(), 1 + 63 * 2.5, 1e-9);
    EXPECT_EQ(wormhole->takeArrival(), nullptr);
    step(*wormhole, 1, 0.1);
    EXPECT_EQ(coming->getLength(), 200);
    EXPECT_EQ(coming->getWidth(), 160);
    EXPECT_EQ(dynamic_cast<const GphRect*>(coming->getGraphic())->getLength(), 200);

    // Waiting to be taken, it stays as it is and no timer runs.
    step(*wormhole, 200, 0.25);
    EXPECT_EQ(coming->getLength(), 200);
    std::unique_ptr<Ship> arrived(wormhole->takeArrival());
    EXPECT_EQ(arrived.get(), coming);
    EXPECT_EQ(wormhole->takeArrival(), nullptr);
    EXPECT_EQ(wormhole->getArrival(), nullptr);

    // The next comes 20 seconds after this one was taken.
    step(*wormhole, 81, 0.25);
    EXPECT_EQ(wormhole->getArrival(), nullptr);
    step(*wormhole, 1, 0.25);
    ASSERT_NE(wormhole->getArrival(), nullptr);
    EXPECT_NE(wormhole->getArrival(), coming);
    // The gate is deleted with this ship still coming through; it goes
    // with the gate (the leak checker would report it otherwise).
}

TEST_F(WormholeTest, ShipsGrowToTheSizeTheyWereMadeAtOrNoneComesWhenNoneIsMade) {
    const struct {
        const char* name;
        Wormhole::ArrivalMaker maker;
        int framesToGrow;  // of 0.1 s, from 1.25 long at 31.25 a second
        double length;
        double width;
    } cases[] = {
        {"command ship", commandShips(), 64, 200, 160},
        {"test ship", testShips(), 13, TestShip::kLength, TestShip::kWidth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wormhole wormhole(player.get(), 300, 400, c.maker);
        step(wormhole, 2, 0.25);
        step(wormhole, c.framesToGrow - 1, 0.1);
        EXPECT_EQ(wormhole.takeArrival(), nullptr);
        step(wormhole, 1, 0.1);
        std::unique_ptr<Ship> arrived(wormhole.takeArrival());
        ASSERT_NE(arrived, nullptr);
        EXPECT_EQ(arrived->getLength(), c.length);
        EXPECT_EQ(arrived->getWidth(), c.width);
        EXPECT_EQ(arrived->getGraphicCoord(), ShpCoord(300, 400, -10));
    }

    // A maker that makes nothing: nothing comes through, and it is asked
    // again 20 seconds later.
    int asked = 0;
    Wormhole empty(player.get(), 300, 400, [&asked](double, double) -> Ship* {
        ++asked;
        return nullptr;
    });
    step(empty, 2, 0.25);
    EXPECT_EQ(asked, 1);
    step(empty, 81, 0.25);
    EXPECT_EQ(empty.getArrival(), nullptr);
    EXPECT_EQ(empty.takeArrival(), nullptr);
    EXPECT_EQ(asked, 1);
    step(empty, 1, 0.25);
    EXPECT_EQ(asked, 2);
}

TEST_F(WormholeTest, ThePlayerEntersOnlyTheGatesHeart) {
    std::unique_ptr<Wormhole> wormhole = gate(false, 40, 2500);
    // Facing +x, the ship's hull points are its centre and its nose 20
    // ahead, its tail and wing roots 20 behind.
    placePlayer(40 + 80, 2500);  // nearest point 60 from the centre
    EXPECT_FALSE(wormhole->containsPlayer(player.get()));
    placePlayer(40 + 60, 2500);  // tail 40 from the centre
    EXPECT_TRUE(wormhole->containsPlayer(player.get()));
    placePlayer(40 - 50 + 5000, 2500);  // across the edge, nose 30 from the centre
    EXPECT_TRUE(wormhole->containsPlayer(player.get()));
    placePlayer(40 - 50 + 5000, 2500 + 50);  // on the heart's edge
    EXPECT_FALSE(wormhole->containsPlayer(player.get()));
}

TEST_F(WormholeTest, TheGateAndTheShipComingThroughAreDrawnNearThePlayer) {
    std::unique_ptr<Wormhole> wormhole = gate(true, 100, 2500);
    step(*wormhole, 2, 0.25);
    step(*wormhole, 64, 0.1);
    ASSERT_NE(wormhole->getArrival(), nullptr);
    player->setPosition(4800, 2500, -10);
    lookAt(4800, 2500);
    EXPECT_TRUE(wormhole->isInView());
    wormhole->draw();
    const int x = screenX(5100);
    const int y = screenY(2500);
    EXPECT_GT(TestWindow::countLitPixels(x - 100, y - 100, 200, 200), 20000);
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, x - 100, TestWindow::kHeight), 0);
    EXPECT_EQ(wormhole->getGraphicCoord(), ShpCoord(100, 2500, -10));

    // The ship alone, through the gate's drawing.
    TestWindow::clear();
    lookAt(4800, 2500);
    Wormhole without(player.get(), 100, 2500, nullptr);
    without.draw();
    const int gateOnly = TestWindow::countLitPixels(x - 100, y - 100, 200, 200);
    TestWindow::clear();
    lookAt(4800, 2500);
    wormhole->draw();
    EXPECT_GT(TestWindow::countLitPixels(x - 100, y - 100, 200, 200), gateOnly);
}

}  // namespace
