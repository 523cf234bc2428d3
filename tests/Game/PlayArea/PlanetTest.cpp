// Planets: a lit, textured sphere turning about its pole, with or without a
// half-transparent ring in two halves, drawn at its image nearest the ship.

#include "Game/PlayArea/Planet.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "Base/Gph/GphDisk.h"
#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphSphere.h"
#include "support/PlayAreaTest.h"

namespace {

const char* const kSurface = "saturn_cartoony2.png";
const char* const kRing = "saturn_rings.png";

class PlanetTest : public PlayAreaTest {
protected:
    std::unique_ptr<Planet> plain(int x, int y, int tiltAngle, int tiltX, int tiltY, int tiltZ,
                                  double spin = 5) {
        return std::make_unique<Planet>(player.get(), x, y, 100, tiltAngle, tiltX, tiltY, tiltZ, 20,
                                        spin, kSurface);
    }
    std::unique_ptr<Planet> ringed(int x, int y, double spin = 5) {
        return std::make_unique<Planet>(player.get(), x, y, 100, 270, 1, 0, 0, 20, spin, kSurface,
                                        kRing, 180, 120, 80);
    }
    // The scene light of the chapters, far to the upper right and before
    // the screen, with lighting on as the play area draws planets.
    void drawLit(Planet& planet) {
        const float position[] = {0, 0, 0, 1};
        const float specular[] = {1, 1, 1, 1};
        const ShpCoord place(100000, 25000, 100000);
        GphLight light(&place, GL_LIGHT0, position, nullptr, nullptr, specular, nullptr, -1, -1);
        window->enableLighting();
        light.draw();
        planet.draw();
        window->disableLighting();
        light.deactivate();
        light.draw();
    }
    // A cleared window with the camera on the player at the centre.
    void freshFrame() {
        TestWindow::clear();
        lookAt(2500, 2500);
    }
    static int sum(const TestWindow::Pixel& pixel) { return pixel.red + pixel.green + pixel.blue; }
};

TEST_F(PlanetTest, ALitRingedPlanetShowsBetweenTheHalvesOfItsRing) {
    std::unique_ptr<Planet> planet = ringed(2500, 2500);
    EXPECT_EQ(planet->getZ(), -2000);
    EXPECT_EQ(planet->getRadius(), 100);
    drawLit(*planet);

    // The sphere fills its disc, lit more on the side of the light.
    const int centreX = screenX(2500);
    const int centreY = screenY(2500);
    EXPECT_GT(sum(TestWindow::readPixel(centreX, centreY)), 60);
    EXPECT_GT(sum(TestWindow::readPixel(centreX + 60, centreY)),
              sum(TestWindow::readPixel(centreX - 60, centreY)));
    // The ring, tilted 80 degrees about x, shows left and right of it as a
    // flat band between 120 and 180 from the centre.
    EXPECT_GT(TestWindow::countLitPixels(centreX - 175, centreY - 5, 50, 10), 100);
    EXPECT_GT(TestWindow::countLitPixels(centreX + 125, centreY - 5, 50, 10), 100);
    EXPECT_EQ(TestWindow::countLitPixels(centreX + 190, centreY - 50, 50, 100), 0);
    EXPECT_EQ(TestWindow::countLitPixels(centreX - 110, centreY + 110, 220, 50), 0);

    // Tilted 80 degrees about x, the ring's front half passes over the
    // upper part of the sphere and its back half hides behind the lower
    // part: against the same planet with a ring of no size, only the upper
    // crossing differs.
    const TestWindow::Pixel upper = TestWindow::readPixel(centreX, centreY + 25);
    const TestWindow::Pixel lower = TestWindow::readPixel(centreX, centreY - 25);
    freshFrame();
    Planet noRing(player.get(), 2500, 2500, 100, 270, 1, 0, 0, 20, 5, kSurface, kRing, 0, 0, 80);
    drawLit(noRing);
    EXPECT_NE(sum(upper), sum(TestWindow::readPixel(centreX, centreY + 25)));
    EXPECT_EQ(sum(lower), sum(TestWindow::readPixel(centreX, centreY - 25)));
    EXPECT_EQ(TestWindow::countLitPixels(centreX - 175, centreY - 5, 50, 10), 0);
}

TEST_F(PlanetTest, ATiltAboutAnAxisOfZeroLengthLeavesThePlanetUntilted) {
    std::unique_ptr<Planet> zeroAxis = plain(2500, 2500, -40, 0, 0, 0);
    drawLit(*zeroAxis);
    std::vector<TestWindow::Pixel> seen;
    for (int dx = -90; dx <= 90; dx += 15) {
        seen.push_back(TestWindow::readPixel(screenX(2500 + dx), screenY(2500 + dx / 2)));
    }
    EXPECT_GT(TestWindow::countLitPixels(screenX(2400), screenY(2400), 200, 200), 25000);

    freshFrame();
    std::unique_ptr<Planet> untilted = plain(2500, 2500, 0, 1, 0, 0);
    drawLit(*untilted);
    size_t index = 0;
    for (int dx = -90; dx <= 90; dx += 15) {
        const TestWindow::Pixel pixel =
            TestWindow::readPixel(screenX(2500 + dx), screenY(2500 + dx / 2));
        EXPECT_EQ(sum(pixel), sum(seen[index++])) << dx;
    }
}

TEST_F(PlanetTest, TheStartAngleTurnsOnlyTheSphereAndTheSpinTurnsAll) {
    std::unique_ptr<Planet> planet = ringed(1000, 1000);
    EXPECT_DOUBLE_EQ(planet->getSphere().getAngle(), 20);
    ASSERT_NE(planet->getBackRing(), nullptr);
    ASSERT_NE(planet->getFrontRing(), nullptr);
    EXPECT_DOUBLE_EQ(planet->getBackRing()->getAngle(), 0);
    EXPECT_DOUBLE_EQ(planet->getFrontRing()->getAngle(), 0);
    EXPECT_DOUBLE_EQ(planet->getBackRing()->getStartAngle(), 180);
    EXPECT_DOUBLE_EQ(planet->getFrontRing()->getStartAngle(), 0);
    EXPECT_FLOAT_EQ(planet->getFrontRing()->getAlpha(), 0.5f);
    planet->rotate(2);
    EXPECT_DOUBLE_EQ(planet->getSphere().getAngle(), 30);
    EXPECT_DOUBLE_EQ(planet->getBackRing()->getAngle(), 10);
    EXPECT_DOUBLE_EQ(planet->getFrontRing()->getAngle(), 10);

    std::unique_ptr<Planet> backward = plain(1000, 1000, 270, 1, 0, 0, -3);
    EXPECT_EQ(backward->getZ(), -1000);
    EXPECT_EQ(backward->getBackRing(), nullptr);
    EXPECT_EQ(backward->getFrontRing(), nullptr);
    backward->rotate(2);
    EXPECT_DOUBLE_EQ(backward->getSphere().getAngle(), 14);
}

TEST_F(PlanetTest, APlanetAcrossTheEdgeIsDrawnOnTheShipsSide) {
    std::unique_ptr<Planet> planet = ringed(100, 2500);
    player->setPosition(4900, 2500, -10);
    lookAt(4900, 2500);
    EXPECT_TRUE(planet->isInView());
    drawLit(*planet);
    const int imageX = screenX(5100);
    EXPECT_GT(sum(TestWindow::readPixel(imageX, screenY(2500))), 60);
    EXPECT_GT(TestWindow::countLitPixels(imageX - 175, screenY(2500) - 5, 50, 10), 100);
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, imageX - 200, TestWindow::kHeight), 0);
    // Drawing leaves every part where it is kept.
    EXPECT_EQ(planet->getCoord(), ShpCoord(100, 2500, -2000));
    EXPECT_EQ(*planet->getFrontRing()->getCoord(), ShpCoord(100, 2500, -2000));
    EXPECT_EQ(*planet->getBackRing()->getCoord(), ShpCoord(100, 2500, -2000));
}

}  // namespace
