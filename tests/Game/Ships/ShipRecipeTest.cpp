// The recipe every ship class follows: construction, pictures and damage
// frames, and drawing at the image nearest the player.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "support/PlayAreaTest.h"

namespace {

// A ship class with a damage picture set, as the assault ship has: eleven
// frames of 120 by 105, frame 0 intact.
class FramedShip : public Ship {
public:
    static constexpr int kPoints = 500;
    static constexpr int kHull = 20;
    static constexpr double kTurnRateDegPerS = 80;
    static constexpr double kMaxSpeed = 250;
    static constexpr int kFireIntervalMs = 350;
    static constexpr double kLength = 120;
    static constexpr double kWidth = 105;
    // Counts only the damaged pictures: with the intact one the texture holds eleven frames.
    static constexpr int kDamagePictures = 10;

    FramedShip(Player* player, Sector* sector, double x, double y)
        : Ship(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
               kAlienSide, ShipType::AlienAssaultShip) {
        // Centres the ship on (x, y): the construction test shows left at x minus 60 and top at y
        // plus 52.5, half of each side.
        finishConstruction(x, y, kLength, kWidth);
    }

    // The frame for the hull, as the assault ship's table gives it.
    bool updatePicture() {
        // The frame shown is the number of limits above the hull: 19 is below only 20, giving
        // frame 1; 16 is below 20, 19 and 18, giving 3; 3 is below all ten, giving the last frame.
        static const std::vector<int> kHullLimits = {20, 19, 18, 16, 14, 12, 10, 8, 6, 4};
        // Returns true only when the frame moves, and the frame never moves back: a hull that
        // rises to 18 after 15 keeps frame 4.
        return showDamageFrameForHull(kHullLimits);
    }
    void getGunPositions(std::list<ShpCoord>&) const override {}

    using Ship::damagePictureNames;
    using Ship::getShipRect;
    using Ship::getShownFrame;
    using Ship::showFrame;

protected:
    void loadImages() override {
        // The intact picture comes first as frame 0, then the damaged ones in order, each cut at
        // 120 by 105.
        addFrames(
            damagePictureNames("enemyassaultship.png", "enemyassaultship_damaged", kDamagePictures),
            static_cast<int>(kLength), static_cast<int>(kWidth));
    }
};

// The window's pixels of a rectangle, for comparing two pictures.
std::vector<unsigned char> readBlock(int x, int y, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 3));
    // Waits for the earlier draws to finish so the read sees them.
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

class ShipRecipeTest : public PlayAreaTest {};

TEST_F(ShipRecipeTest, ConstructionPlacesAndSizesTheShipOverItsFirstPicture) {
    FramedShip made(player.get(), sector.get(), 2400, 2450);
    EXPECT_EQ(made.getAnchor(), SpriteAnchor::Center);
    EXPECT_EQ(made.getGraphicCoord(), ShpCoord(2400, 2450, -10));
    EXPECT_EQ(made.getX(), 2400);
    EXPECT_EQ(made.getZ(), -10);
    EXPECT_EQ(made.getLength(), 120);
    EXPECT_EQ(made.getWidth(), 105);
    // 2340 is 2400 minus half of 120; 2502.5 is 2450 plus half of 105, so the top is the larger y.
    EXPECT_EQ(made.getLeft(), 2340);
    EXPECT_EQ(made.getTop(), 2502.5);
    // The graphic is square, the larger side: the picture is not squeezed.
    EXPECT_EQ(made.getShipRect()->getLength(), 120);
    EXPECT_EQ(made.getShipRect()->getWidth(), 105);
    ASSERT_NE(made.getGraphicTexture(), nullptr);
    EXPECT_EQ(made.getGraphicTexture()->getFrameCount(), 11u);
    EXPECT_EQ(made.getShownFrame(), 0u);
    EXPECT_EQ(made.getHull(), 20);
    EXPECT_EQ(made.getSpeed(), 0);
    EXPECT_EQ(made.getHeading(), 0);
    EXPECT_TRUE(made.isActive());
    EXPECT_EQ(made.getAge(), 0);
}

TEST_F(ShipRecipeTest, DamagePictureNamesFollowTheIntactOne) {
    // Damaged names take the prefix, a number from 1 to the count and .png; the intact name is
    // kept as given.
    const std::vector<std::string> names =
        FramedShip::damagePictureNames("mothership_a.png", "mothership_damaged", 3);
    const std::vector<std::string> expected = {"mothership_a.png", "mothership_damaged1.png",
                                               "mothership_damaged2.png",
                                               "mothership_damaged3.png"};
    EXPECT_EQ(names, expected);
}

TEST_F(ShipRecipeTest, TheDamageFrameFollowsTheHullOnlyWhenItFalls) {
    FramedShip made(player.get(), sector.get(), 0, 0);
    EXPECT_FALSE(made.updatePicture());  // intact
    EXPECT_EQ(made.getShownFrame(), 0u);
    const struct {
        int hull;
        bool changed;
        unsigned int frame;
    } steps[] = {{19, true, 1}, {19, false, 1}, {18, true, 2}, {17, true, 3}, {16, true, 3},
                 {15, true, 4}, {18, false, 4}, {4, true, 9},  {3, true, 10}, {0, true, 10}};
    // The steps run in order on one ship, so each expects the frame the step before left.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.hull);
        made.setHull(step.hull);
        EXPECT_EQ(made.updatePicture(), step.changed);
        EXPECT_EQ(made.getShownFrame(), step.frame);
    }

    FramedShip jumped(player.get(), sector.get(), 0, 0);
    // A fall of 17 in one change goes straight to the last frame without showing the ones between.
    jumped.changeHull(-17);  // 20 to 3 at once
    EXPECT_TRUE(jumped.updatePicture());
    EXPECT_EQ(jumped.getShownFrame(), 10u);
}

TEST_F(ShipRecipeTest, DrawsAtTheImageNearestThePlayerAndShowsTheChosenFrame) {
    // With the player at 4990 the ship at 80 has an image 90 to the right at 5080, nearer than the
    // one 4910 to the left.
    player->setPosition(4990, 2500, -10);
    lookAt(4990, 2500);
    FramedShip made(player.get(), sector.get(), 80, 2500);  // seen at 5080
    made.draw();
    EXPECT_EQ(made.getGraphicCoord(), ShpCoord(80, 2500, -10));
    // The picture's lower left corner: 60, half of 120, left of the centre and 52, half of 105
    // rounded down, below it.
    const int left = screenX(5080) - 60;
    const int bottom = screenY(2500) - 52;
    // A box two pixels wider than the picture on each side, 124 by 109.
    const int lit = TestWindow::countLitPixels(left - 2, bottom - 2, 124, 109);
    EXPECT_GT(lit, 1000);
    // Every lit pixel in the window lies in that box, so nothing else, such as a second image, was
    // drawn.
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight), lit);
    EXPECT_TRUE(made.isInView());
    const std::vector<unsigned char> intact = readBlock(left, bottom, 120, 105);

    TestWindow::clear();
    lookAt(4990, 2500);
    // Frame 10, the last damage picture, must change the same block.
    made.showFrame(10);
    made.draw();
    EXPECT_NE(readBlock(left, bottom, 120, 105), intact);

    // Out of view from the far side of the play area.
    player->setPosition(2500, 2500, -10);
    // From 2500 the ship's nearest image is 2420 away, too far to be in view.
    lookAt(2500, 2500);
    EXPECT_FALSE(made.isInView());
}

// A turn about an axis of zero length is no turn: the picture stays upright.
TEST_F(ShipRecipeTest, ARotationAboutAZeroAxisIsSkipped) {
    FramedShip made(player.get(), sector.get(), 2500, 2500);
    made.draw();
    const std::vector<unsigned char> upright = readBlock(340, 247, 120, 105);

    TestWindow::clear();
    lookAt(2500, 2500);
    // An angle of 30 about the axis (0, 0, 0) must leave the block as it was upright.
    made.getShipRect()->setOrientation(30, 0, 0, 0);
    made.draw();
    EXPECT_EQ(readBlock(340, 247, 120, 105), upright);

    TestWindow::clear();
    lookAt(2500, 2500);
    // A real turn does change the block, which shows the check above can catch a rotation.
    made.setHeading(30);
    made.draw();
    EXPECT_NE(readBlock(340, 247, 120, 105), upright);
}

}  // namespace
