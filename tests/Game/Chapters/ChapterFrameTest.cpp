// What every chapter starts from: the player at the centre with the camera
// on him, the backdrop over the screen, the ground of the ground chapters;
// the first waves as the play area releases them; and a chapter number
// outside the campaign.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "ChapterTest.h"
#include "Game/PlayArea/TileMap.h"
#include "support/LogCapture.h"
#include "support/TestMixer.h"

namespace {

const int kFrameMs = 16;

class ChapterFrameTest : public ChapterTest {
protected:
    // The tiles of the ground as small numbers, the same number for the
    // same picture, numbered in the order they first appear from the top
    // row down.
    std::vector<std::vector<int>> groundPattern() const {
        const TileMap* ground = sector->getTileMap();
        std::map<const GphAnimatedTexture*, int> numbers;
        std::vector<std::vector<int>> pattern;
        for (int row = ground->getRows() - 1; row >= 0; --row) {
            pattern.emplace_back();
            for (int col = 0; col < ground->getCols(); ++col) {
                const GphAnimatedTexture* tile = ground->getCell(row, col);
                const int next = static_cast<int>(numbers.size()) + 1;
                pattern.back().push_back(
                    tile == nullptr ? 0 : numbers.emplace(tile, next).first->second);
            }
        }
        return pattern;
    }
};

TEST_F(ChapterFrameTest, PlayerStartsAtTheCentreUnderTheCameraInFrontOfTheBackdrop) {
    const struct {
        int chapter;
        double centre;
    } cases[] = {{1, 1500}, {2, 2500}, {4, 3750}, {9, 3750}, {12, 5000}, {14, 5000}, {29, 2500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        build(c.chapter, Difficulty::Normal);
        EXPECT_EQ(player->getGraphicCoord(), ShpCoord(c.centre, c.centre, -10));
        EXPECT_EQ(*window->getCamera()->getPosition(), ShpCoord(c.centre, c.centre, 0));
        const GphRect* backdrop = sector->getBackdrop();
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(*backdrop->getCoord(), ShpCoord(c.centre, c.centre, -20));
        EXPECT_EQ(backdrop->getLength(), 800);
        EXPECT_EQ(backdrop->getWidth(), 600);
    }
}

TEST_F(ChapterFrameTest, GroundChaptersLayTheirWholeSurfaceAndMoveThePlayerByWholeUnits) {
    TestMixer mixer;
    // The pictures the rows use.
    const struct {
        int chapter;
        int tilePictures;
    } cases[] = {{13, 11}, {22, 14}, {29, 5}, {30, 5}, {47, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        LogCapture log;
        build(c.chapter, Difficulty::Normal);
        ASSERT_NE(sector->getTileMap(), nullptr);
        EXPECT_EQ(sector->getLight(), nullptr);
        std::set<int> pictures;
        for (const std::vector<int>& row : groundPattern()) {
            for (int tile : row) {
                EXPECT_NE(tile, 0);
                pictures.insert(tile);
            }
        }
        EXPECT_EQ(pictures.size(), static_cast<size_t>(c.tilePictures));
        EXPECT_EQ(log.count("ERROR"), 0);
        // Flown at an angle, the ship still stands on whole units.
        player->setHeading(30);
        player->setSpeed(100);
        for (int i = 0; i < 5; ++i) {
            player->update(7, 0.007);
            EXPECT_EQ(player->getX(), static_cast<int>(player->getX()));
            EXPECT_EQ(player->getY(), static_cast<int>(player->getY()));
        }
    }
}

TEST_F(ChapterFrameTest, SecondMossChapterDiffersFromTheFirstOnlyInThreeMiddleRows) {
    build(29, Difficulty::Normal);
    const std::vector<std::vector<int>> first = groundPattern();
    build(30, Difficulty::Normal);
    const std::vector<std::vector<int>> second = groundPattern();
    std::set<int> differingRows;
    for (int fromTop = 0; fromTop < 25; ++fromTop) {
        if (first[fromTop] != second[fromTop]) {
            differingRows.insert(24 - fromTop);
        }
    }
    EXPECT_EQ(differingRows, (std::set<int>{11, 12, 13}));
}

TEST_F(ChapterFrameTest, SpaceChaptersKeepSmoothMotion) {
    build(2, Difficulty::Normal);
    player->setHeading(30);
    player->setSpeed(100);
    player->update(7, 0.007);
    EXPECT_NE(player->getX(), static_cast<int>(player->getX()));
}

TEST_F(ChapterFrameTest, FirstWavesComeWhenTheirChaptersLetThem) {
    const struct {
        int chapter;
        int frames;
        size_t wavesLeft;
        size_t ships;
    } cases[] = {
        // Forty seconds until the first scout.
        {1, 1, 5, 0},
        // No ship at the start: the first wave at once.
        {9, 1, 3, 4},
        {24, 1, 2, 6},
        // Bases and satellites do not hold a wave back.
        {13, 1, 8, 14},
        {10, 1, 4, 12},
        // Three assault ships do.
        {14, 1, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        build(c.chapter, Difficulty::Normal);
        for (int i = 0; i < c.frames; ++i) {
            frame(kFrameMs);
        }
        EXPECT_EQ(sector->getWaves().size(), c.wavesLeft);
        EXPECT_EQ(sector->getShips().size(), c.ships);
    }
}

TEST_F(ChapterFrameTest, ChapterOutsideTheCampaignIsLoggedStaysEmptyAndIsNeverWon) {
    for (int chapter : {0, 49, -3}) {
        SCOPED_TRACE(chapter);
        LogCapture log;
        build(chapter, Difficulty::Normal);
        EXPECT_EQ(log.count("There is no chapter"), 1);
        EXPECT_EQ(player->getGraphicCoord(), ShpCoord(2500, 2500, -10));
        EXPECT_NE(sector->getStarfield(), nullptr);
        EXPECT_NE(sector->getLight(), nullptr);
        EXPECT_EQ(sector->getBackdrop(), nullptr);
        EXPECT_EQ(sector->getTileMap(), nullptr);
        EXPECT_TRUE(sector->getShips().empty());
        EXPECT_TRUE(sector->getWaves().empty());
        EXPECT_TRUE(sector->getPlanets().empty());
        EXPECT_TRUE(sector->getAsteroids().empty());
        for (int i = 0; i < 300; ++i) {
            frame(kFrameMs);
        }
        EXPECT_TRUE(ends.calls.empty());
        EXPECT_EQ(sector->getWinTimer(), 0);
    }
}

}  // namespace
