/*
 * Tests the menu backdrop in the running application's window: where its stars are placed, how
 * each layer fades and drifts, how stars wrap around, how the earth turns, what a drawn frame
 * shows, and whether its pictures are freed. Each test moves stars with setCoord, then calls
 * update(milliseconds, seconds) or draws a frame. Frames are drawn on a cleared screen, and their
 * pixels are read back from the back buffer. The fixture starts the application with windowed
 * options before it makes the backdrop, and it destroys the backdrop before the base fixture tears
 * down.
 */
#include "Game/FrontEnd/MenuBackdrop.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Base/Gph/GphImage.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphSphere.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Shp/ShpCoord.h"
#include "FrontEndTest.h"

namespace {

// The first test checks this against getStars().size(), and with kStarsPerLayer it splits the
// stars into the four layers of kLayers.
const int kStarCount = 200;
const double kStarDepth = -10;
// Far left of the view, where a star is not drawn.
const ShpCoord kOutOfView(-100, 300, kStarDepth);

// The four layers of fifty stars, faintest first.
struct Layer {
    // Index of the first of fifty consecutive stars that share the layer's alpha and speed.
    int firstStar;
    float alpha;
    // Distance moved for each second passed to update. For example, 0.2 s moves a star of the last
    // layer 50 * 0.2 = 10 units.
    double unitsPerSecond;  // towards -x
};
const Layer kLayers[] = {
    {0, 0.0f, 12.5},
    {50, 0.25f, 25.0},
    {100, 0.5f, 37.5},
    {150, 0.75f, 50.0},
};
const int kStarsPerLayer = 50;

// Sum of the three colour bytes, from 0 to 765, used to compare how much light a star adds over
// the nebula.
int brightness(const ShownFrames::Rgb& colour) {
    return colour[0] + colour[1] + colour[2];
}

// How many live textures show the picture.
int texturesOf(const std::string& picture) {
    // The leading slash means only whole file names match, so "star.png" does not match a file
    // such as "bigstar.png".
    const std::string ending = "/" + picture;
    int count = 0;
    for (const GphTexture* texture : GphTexture::getTextures()) {
        const GphImage* image = texture->getImage();
        // A texture without an image compares as an empty name, which never matches.
        const std::string file = image != nullptr ? image->getFileName() : "";
        if (file.size() >= ending.size() &&
            file.compare(file.size() - ending.size(), ending.size(), ending) == 0) {
            ++count;
        }
    }
    return count;
}

// The backdrop made in the running application's window, whose camera looks
// at the 800 by 600 screen.
class MenuBackdropTest : public FrontEndTest {
protected:
    // The backdrop is made only after start(), once the application and its window are running.
    void SetUp() override {
        FrontEndTest::SetUp();
        storeWindowedOptions();
        start();
        backdrop = std::make_unique<MenuBackdrop>();
    }
    void TearDown() override {
        // The backdrop is released before the base fixture's teardown runs.
        backdrop.reset();
        FrontEndTest::TearDown();
    }

    // at() throws for an index outside 0 to 199, so a wrong index fails the test instead of
    // reading past the vector.
    GphRect& star(int index) const { return *backdrop->getStars().at(index); }
    double starX(int index) const { return star(index).getCoord()->getX(); }
    // The backdrop alone on a cleared screen.
    void drawBackdrop() {
        app->getWindow()->clear();
        backdrop->draw();
        // Waits until drawing has finished before any pixel is read.
        glFinish();
    }
    static ShownFrames::Rgb pixel(int x, int y) {
        ShownFrames::Rgb colour = {};
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // With a pack alignment of 1, the single RGB pixel fills exactly the three bytes of
        // colour.
        glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, colour.data());
        return colour;
    }

    std::unique_ptr<MenuBackdrop> backdrop;
};

TEST_F(MenuBackdropTest, StarsAreScatteredOverTheScreen) {
    const std::vector<GphRect*>& stars = backdrop->getStars();
    ASSERT_EQ(stars.size(), static_cast<size_t>(kStarCount));
    int atFirstPlace = 0;
    for (const GphRect* star : stars) {
        const ShpCoord& place = *star->getCoord();
        EXPECT_EQ(place.getX(), std::floor(place.getX()));
        EXPECT_EQ(place.getY(), std::floor(place.getY()));
        EXPECT_GE(place.getX(), 0);
        EXPECT_LT(place.getX(), 800);
        EXPECT_GE(place.getY(), 0);
        EXPECT_LT(place.getY(), 600);
        EXPECT_EQ(place.getZ(), kStarDepth);
        EXPECT_EQ(star->getLength(), 3);
        EXPECT_EQ(star->getWidth(), 3);
        // Counts the first star itself, so a result under 3 means at most one other star shares
        // its place.
        atFirstPlace += place == *stars.front()->getCoord();
    }
    EXPECT_LT(atFirstPlace, 3);
}

TEST_F(MenuBackdropTest, EachLayerKeepsItsAlphaAndDriftsLeftAtItsSpeed) {
    for (int index = 0; index < kStarCount; ++index) {
        // Stars are spaced 3 units apart, from x 100 to 697, so none leaves the view in 0.2 s.
        star(index).setCoord(ShpCoord(100 + 3 * index, 300, kStarDepth));
    }
    const double seconds = 0.2;
    // The milliseconds are not used.
    backdrop->update(9999, seconds);
    for (const Layer& layer : kLayers) {
        for (int index = layer.firstStar; index < layer.firstStar + kStarsPerLayer; ++index) {
            SCOPED_TRACE("star " + std::to_string(index));
            EXPECT_EQ(star(index).getAlpha(), layer.alpha);
            // For example, star 150 starts at 550 and moves 50 * 0.2 = 10, ending at 540.
            EXPECT_NEAR(starX(index), 100 + 3 * index - layer.unitsPerSecond * seconds, 1e-9);
            EXPECT_EQ(star(index).getCoord()->getY(), 300);
        }
    }
}

TEST_F(MenuBackdropTest, AStarThatLeavesTheViewComesBack800UnitsToTheRight) {
    struct Case {
        const char* name;
        int star;
        double x;
        double seconds;
        double expectedX;
    };
    // Traced: star 150 moves 5, to -2, and wraps to 798. Star 49 moves 1.25, to -0.25, and stays.
    // So the cutoff lies between -2 and -0.25. The last case shows a star wraps even when it does
    // not move.
    const Case cases[] = {
        {"fastest, out past the left edge", 150, 3.0, 0.1, 798.0},
        {"fastest, still touching the screen", 199, 6.5, 0.1, 1.5},
        {"slowest, out past the left edge", 0, 0.0, 1.0, 787.5},
        {"slowest, half off the screen", 49, 1.0, 0.1, -0.25},
        {"already far out", 120, -100.0, 0.0, 700.0},
    };
    // The cases run in turn on one backdrop; each sets only its own star before update.
    for (const Case& c : cases) {
        star(c.star).setCoord(ShpCoord(c.x, 300, kStarDepth));
        backdrop->update(0, c.seconds);
        EXPECT_NEAR(starX(c.star), c.expectedX, 1e-9) << c.name;
    }
}

TEST_F(MenuBackdropTest, TheEarthTurnsOneDegreeASecondAboutItsPole) {
    const GphSphere& earth = backdrop->getEarth();
    EXPECT_EQ(earth.getRadius(), 150);
    int slices = 0;
    int stacks = 0;
    earth.getSegments(slices, stacks);
    EXPECT_EQ(slices, 40);
    EXPECT_EQ(stacks, 40);
    EXPECT_EQ(*earth.getCoord(), ShpCoord(100, 100, -1000));
    double tilt = 0;
    double x = 0;
    double y = 0;
    double z = 0;
    earth.getOrientation(tilt, x, y, z);
    EXPECT_EQ(tilt, 270);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
    EXPECT_EQ(earth.getAngle(), 70);

    // 2.5 seconds add 2.5 degrees to the starting 70.
    backdrop->update(0, 2.5);
    EXPECT_DOUBLE_EQ(earth.getAngle(), 72.5);
    // The large millisecond count changes nothing; only the 0.5 seconds turn the earth, to 73.
    backdrop->update(100000, 0.5);
    EXPECT_DOUBLE_EQ(earth.getAngle(), 73);
    EXPECT_EQ(*earth.getCoord(), ShpCoord(100, 100, -1000)) << "it turns where it stands";
}

TEST_F(MenuBackdropTest, TheNebulaFillsTheScreenBehindTheStars) {
    for (GphRect* star : backdrop->getStars()) {
        star->setCoord(kOutOfView);
    }
    // With every star out of view, only the nebula is drawn.
    drawBackdrop();
    // The picture is stretched over the screen.
    struct Point {
        int x, y;
    };
    for (const Point& p : {Point{10, 10}, Point{400, 300}, Point{790, 590}, Point{120, 480}}) {
        // Maps a screen pixel's centre onto the 1024-square picture stretched over 800 by 600. For
        // example, (400, 300) gives (512, 512).
        const int pictureX = static_cast<int>((p.x + 0.5) * 1024 / 800);
        const int pictureY = static_cast<int>((p.y + 0.5) * 1024 / 600);
        EXPECT_TRUE(
            sameColour(pixel(p.x, p.y), picturePixel("nebula_faint1.png", pictureX, pictureY)))
            << "at (" << p.x << ", " << p.y << ")";
    }

    // One star of each layer side by side: each brighter layer adds as
    // much light again over the nebula, and the faintest adds none.
    std::vector<int> nebula;
    for (int layer = 0; layer < 4; ++layer) {
        // The nebula's brightness is taken at each spot before the star is placed there. Spots 10
        // units apart keep the 3-unit stars from overlapping.
        nebula.push_back(brightness(pixel(400 + 10 * layer, 300)));
        star(kLayers[layer].firstStar).setCoord(ShpCoord(400 + 10 * layer, 300, kStarDepth));
    }
    drawBackdrop();
    std::vector<int> added;
    for (int layer = 0; layer < 4; ++layer) {
        added.push_back(brightness(pixel(400 + 10 * layer, 300)) - nebula[layer]);
    }
    EXPECT_NEAR(added[0], 0, 3);
    EXPECT_GT(added[1], 30);
    // Alphas of 0.25, 0.5 and 0.75 should add one, two and three times as much light. The
    // tolerance allows 15% of the first amount plus 6 for byte rounding.
    EXPECT_NEAR(added[2], 2 * added[1], 0.15 * added[1] + 6);
    EXPECT_NEAR(added[3], 3 * added[1], 0.15 * added[1] + 6);
}

TEST_F(MenuBackdropTest, EveryPictureGoesWithTheBackdrop) {
    const char* const pictures[] = {"nebula_faint1.png", "star.png", "earth.png"};
    for (const char* picture : pictures) {
        EXPECT_GT(texturesOf(picture), 0) << picture;
    }
    // Destroying the backdrop must leave no texture showing any of its pictures.
    backdrop.reset();
    for (const char* picture : pictures) {
        EXPECT_EQ(texturesOf(picture), 0) << picture;
    }
}

}  // namespace
