// The parallax starfield: four layers of stars scattered over the view,
// following their share of the camera's motion, coming back at the far
// edge when they leave the view, and jumping with the camera across the
// play area's seam.

#include "Game/PlayArea/Starfield.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Base/Gph/GphViewport.h"
#include "Game/PlayArea/Star.h"
#include "support/LogCapture.h"
#include "support/PlayAreaTest.h"

namespace {

class StarfieldTest : public PlayAreaTest {
protected:
    // A starfield around the player at (x, y), the camera on him.
    std::unique_ptr<Starfield> field(double x, double y) {
        player->setPosition(x, y, -10);
        lookAt(x, y);
        return std::make_unique<Starfield>(sector.get(), window, player.get());
    }
    static std::vector<Star*> starsOf(Starfield& starfield) {
        std::vector<Star*> stars;
        for (GphObject* object : starfield.getParticles()) {
            stars.push_back(dynamic_cast<Star*>(object));
        }
        return stars;
    }
    static std::vector<ShpCoord> placesOf(Starfield& starfield) {
        std::vector<ShpCoord> places;
        for (Star* star : starsOf(starfield)) {
            places.push_back(*star->getCoord());
        }
        return places;
    }
};

TEST_F(StarfieldTest, TwoHundredStarsInFourLayersOverTheViewAroundThePlayer) {
    LogCapture log;
    std::unique_ptr<Starfield> starfield = field(1000, 2000);
    EXPECT_TRUE(log.contains("Generating starfield..."));
    const std::vector<Star*> stars = starsOf(*starfield);
    ASSERT_EQ(stars.size(), 200u);
    const double depths[] = {1.0, 0.75, 0.5, 0.25};
    int shown = 0;
    for (size_t index = 0; index < stars.size(); ++index) {
        ASSERT_NE(stars[index], nullptr);
        const double depth = depths[index / 50];
        EXPECT_EQ(stars[index]->getDepth(), depth);
        EXPECT_FLOAT_EQ(stars[index]->getAlpha(), static_cast<float>(1 - depth));
        EXPECT_EQ(stars[index]->getLength(), 3);
        const ShpCoord& at = *stars[index]->getCoord();
        EXPECT_GE(at.getX(), 600);
        EXPECT_LT(at.getX(), 1400);
        EXPECT_GE(at.getY(), 1700);
        EXPECT_LT(at.getY(), 2300);
        EXPECT_EQ(at.getZ(), -10);
        // A picture this faint is not drawn.
        shown += stars[index]->getAlpha() >= 0.005f ? 1 : 0;
    }
    EXPECT_EQ(shown, 150);
    starfield->draw();
    EXPECT_GT(TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight), 150);
}

TEST_F(StarfieldTest, StarsInViewFollowTheirLayersShareOfTheCamerasMove) {
    std::unique_ptr<Starfield> starfield = field(2500, 2500);
    const std::vector<ShpCoord> before = placesOf(*starfield);
    starfield->update(0.016);
    EXPECT_EQ(placesOf(*starfield), before);

    lookAt(2508, 2500);
    starfield->update(0.016);
    const std::vector<ShpCoord> after = placesOf(*starfield);
    const double moves[] = {8, 6, 4, 2};
    for (size_t index = 0; index < after.size(); ++index) {
        if (before[index].getX() < 2500 - 380) {
            continue;  // may have left the view on the left
        }
        EXPECT_DOUBLE_EQ(after[index].getX(), before[index].getX() + moves[index / 50]) << index;
        EXPECT_DOUBLE_EQ(after[index].getY(), before[index].getY());
    }
}

TEST_F(StarfieldTest, AStarThatLeavesTheViewComesBackAtTheOppositeEdge) {
    std::unique_ptr<Starfield> starfield = field(2500, 2500);
    // A near star (the last layer follows a quarter of the camera's move)
    // just inside the left edge.
    Star* star = starsOf(*starfield).back();
    star->setCoord(ShpCoord(2101, 2450, -10));
    lookAt(2540, 2500);
    starfield->update(0.016);
    const GphViewport* view = window->getViewport();
    EXPECT_EQ(*star->getCoord(), ShpCoord(view->getRight(), 2450, -10));
    // Below the view it comes back at the top, at the same x.
    star->setCoord(ShpCoord(2600, 2500 - 320, -10));
    starfield->update(0.016);
    EXPECT_EQ(*star->getCoord(), ShpCoord(2600, view->getTop(), -10));
}

TEST_F(StarfieldTest, StarsJumpWithTheCameraAcrossTheSeam) {
    std::unique_ptr<Starfield> starfield = field(4990, 2500);
    const std::vector<ShpCoord> before = placesOf(*starfield);
    // The player flew 15 units right, across the edge: the camera jumps
    // from 4990 to 5.
    lookAt(5, 2500);
    starfield->update(0.016);
    const std::vector<ShpCoord> after = placesOf(*starfield);
    const double depths[] = {1.0, 0.75, 0.5, 0.25};
    for (size_t index = 0; index < after.size(); ++index) {
        const double depth = depths[index / 50];
        // Seen from the camera each star moved back by its share of 15.
        const double seenBefore = before[index].getX() - 4990;
        const double seenAfter = after[index].getX() - 5;
        EXPECT_NEAR(seenAfter, seenBefore - 15 + 15 * depth, 1e-9) << index;
        EXPECT_EQ(after[index].getY(), before[index].getY());
    }
}

}  // namespace
