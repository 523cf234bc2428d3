// One whole frame of the graphics family, as the play area draws it: a lit,
// textured planet with its two half rings, a textured rectangle, a particle
// burst and a head-up billboard, with the camera away from the origin.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphBillboard.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphDisk.h"
#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphParticleSystem.h"
#include "Base/Gph/GphPoint.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphSphere.h"
#include "Base/Gph/GphWindow.h"
#include "GphTestPictures.h"
#include "support/TestWindow.h"

namespace {

// The camera, and the world point shown at a pixel of the 800 by 600
// screen around it.
const double kCameraX = 1000;
const double kCameraY = 2000;
ShpCoord worldAt(double pixelX, double pixelY, double z) {
    return ShpCoord(kCameraX - 400 + pixelX, kCameraY - 300 + pixelY, z);
}

// Eight yellow points flying out from a centre at 40 units a second along
// the four axes and the four diagonals.
class Burst : public GphParticleSystem {
public:
    static const int kStart = 30;
    static const int kSpeed = 40;

    explicit Burst(const ShpCoord& centre) {
        const float yellow[3] = {1, 1, 0};
        for (const Direction& direction : kDirections) {
            const ShpCoord start(centre.getX() + direction.dx * kStart,
                                 centre.getY() + direction.dy * kStart, centre.getZ());
            addParticle(new GphPoint(&start, yellow, nullptr, false));
        }
    }
    void updateParticles(double seconds) override {
        int index = 0;
        for (GphObject* particle : particles) {
            const Direction& direction = kDirections[index++];
            particle->move(direction.dx * kSpeed * seconds, direction.dy * kSpeed * seconds, 0);
        }
    }

    struct Direction {
        int dx, dy;
    };
    static constexpr Direction kDirections[8] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                                 {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
};

TEST(GphSceneTest, OneFrameOfPlanetRingsRectangleBurstAndBillboard) {
    GphWindow* window = TestWindow::open();
    ASSERT_NE(window, nullptr);
    TestWindow::clear();
    GphTestPictures pictures;
    pictures.write("planet.png", 16, 16, 24, GphTestPictures::solid(255, 255, 255));
    pictures.write("rings.png", 16, 16, 24, GphTestPictures::solid(0, 255, 0));
    pictures.write("crate.png", 16, 16, 24, GphTestPictures::solid(255, 0, 0));
    pictures.write("panel.png", 16, 16, 24, GphTestPictures::solid(0, 0, 255));
    GphAnimatedTexture planetPicture("planet.png", false, true);
    GphAnimatedTexture ringPicture("rings.png", false, false);
    GphAnimatedTexture cratePicture("crate.png", false, false);
    GphAnimatedTexture panelPicture("panel.png", false, false);
    window->getCamera()->setPosition(ShpCoord(kCameraX, kCameraY, 0));

    // The planet at pixel (400, 250), lit from in front and to its right.
    const ShpCoord planetCentre = worldAt(400, 250, -500);
    const ShpCoord lightCentre = worldAt(400 + 100, 250, -200);
    const float atCentre[4] = {0, 0, 0, 1};
    const float white[4] = {1, 1, 1, 1};
    GphLight light(&lightCentre, GL_LIGHT0, atCentre, nullptr, white, white, nullptr, -1, -1);
    GphSphere planet(80, 20, 20, &planetCentre, &planetPicture, false);
    GphDisk upperRing(140, 100, 50, 2, 0, 180, &planetCentre, &ringPicture, false);
    GphDisk lowerRing(140, 100, 50, 2, 180, 180, &planetCentre, &ringPicture, false);
    upperRing.setAlpha(0.5f);
    lowerRing.setAlpha(0.5f);
    // A red crate at pixel (150, 450), the burst around pixel (650, 150), and
    // the blue panel pinned at pixel (650, 500).
    const ShpCoord crateCentre = worldAt(150, 450, -10);
    GphRect crate(100, 100, &crateCentre, &cratePicture, false, GphObjectType::Rect);
    Burst burst(worldAt(650, 150, -10));
    GphBillboard panel(250, 200, 100, 60, -10, &panelPicture, false);

    burst.update(0.5);  // each point now 50 units out
    window->enableLighting();
    EXPECT_EQ(light.draw(), 0);
    EXPECT_EQ(planet.draw(), 0);
    EXPECT_EQ(upperRing.draw(), 0);
    EXPECT_EQ(lowerRing.draw(), 0);
    window->disableLighting();
    glDisable(GL_LIGHT0);
    EXPECT_EQ(crate.draw(), 0);
    EXPECT_EQ(burst.draw(), 0);
    EXPECT_EQ(panel.draw(), 0);

    // The planet: shaded from its lit side to its dark one.
    const int middle = TestWindow::readPixel(400, 250).red;
    const int litLimb = TestWindow::readPixel(476, 250).red;
    const int darkLimb = TestWindow::readPixel(324, 250).red;
    EXPECT_GT(middle, 150);
    EXPECT_GT(middle, litLimb + 20);
    EXPECT_GT(litLimb, darkLimb + 20);
    EXPECT_EQ(TestWindow::readPixel(400, 250).green, middle);  // white picture: grey light
    // The rings on all four sides, green; the gap and the space beyond black.
    const int ringPoints[][2] = {{520, 250}, {280, 250}, {400, 370}, {400, 130}};
    for (const auto& point : ringPoints) {
        const TestWindow::Pixel ring = TestWindow::readPixel(point[0], point[1]);
        EXPECT_GT(ring.green, 60) << point[0] << "," << point[1];
        EXPECT_EQ(ring.red, 0) << point[0] << "," << point[1];
    }
    EXPECT_EQ(TestWindow::readPixel(490, 250).green, 0);
    EXPECT_EQ(TestWindow::readPixel(550, 250).green, 0);

    // The crate.
    const TestWindow::Pixel crateMiddle = TestWindow::readPixel(150, 450);
    EXPECT_EQ(crateMiddle.red, 255);
    EXPECT_EQ(crateMiddle.green, 0);
    EXPECT_EQ(TestWindow::readPixel(105, 495).red, 255);
    EXPECT_EQ(TestWindow::readPixel(150, 505).red, 0);

    // The burst: every point at its new place, nothing left at the old ones.
    for (const Burst::Direction& direction : Burst::kDirections) {
        const int x = 650 + direction.dx * 50;
        const int y = 150 + direction.dy * 50;
        const TestWindow::Pixel spark = TestWindow::readPixel(x, y);
        EXPECT_EQ(spark.red, 255) << x << "," << y;
        EXPECT_EQ(spark.green, 255) << x << "," << y;
        EXPECT_EQ(spark.blue, 0) << x << "," << y;
        EXPECT_EQ(TestWindow::readPixel(650 + direction.dx * 30, 150 + direction.dy * 30).red, 0);
    }
    EXPECT_EQ(TestWindow::readPixel(650, 150).red, 0);

    // The panel, at its offset from the camera.
    EXPECT_EQ(TestWindow::readPixel(650, 500).blue, 255);
    EXPECT_EQ(TestWindow::readPixel(605, 525).blue, 255);
    EXPECT_EQ(TestWindow::readPixel(650, 535).blue, 0);
    EXPECT_EQ(*panel.getCoord(), ShpCoord(kCameraX + 250, kCameraY + 200, -10));

    TestWindow::clear();
}

}  // namespace
