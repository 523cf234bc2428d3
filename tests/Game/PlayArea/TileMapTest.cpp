// The tiled ground: rows read from text, refused rows, and the cells drawn
// around the camera, across the play area's edges, covering the whole view.

#include "Game/PlayArea/TileMap.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/LogCapture.h"
#include "support/PlayAreaTest.h"
#include "support/ScratchFolder.h"

namespace {

// Two plain tile sheets of 200 by 200 pixels in a private folder: red and
// green.
class TileSheets {
public:
    TileSheets() {
        write(red(), 255, 0, 0);
        write(green(), 0, 255, 0);
    }
    std::string red() const { return folder.path() + "/red.png"; }
    std::string green() const { return folder.path() + "/green.png"; }

private:
    static void write(const std::string& path, BYTE r, BYTE g, BYTE b) {
        FIBITMAP* bitmap = FreeImage_Allocate(200, 200, 24);
        for (int y = 0; y < 200; ++y) {
            BYTE* pixel = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < 200; ++x, pixel += 3) {
                pixel[FI_RGBA_RED] = r;
                pixel[FI_RGBA_GREEN] = g;
                pixel[FI_RGBA_BLUE] = b;
            }
        }
        FreeImage_Save(FIF_PNG, bitmap, path.c_str(), 0);
        FreeImage_Unload(bitmap);
    }
    ScratchFolder folder;
};

const int kRed = 1;
const int kGreen = 2;

// A row of the same id in every one of 25 columns.
std::string rowOf(int id) {
    std::string text;
    for (int col = 0; col < 25; ++col) {
        text += " " + std::to_string(id);
    }
    return text;
}

class TileMapTest : public PlayAreaTest {
protected:
    std::unique_ptr<TileMap> ground(int rows, int cols) {
        auto map = std::make_unique<TileMap>(window, player.get(), rows, cols);
        map->addTile(kRed, sheets.red(), false, 0, 0, 200, 200, false);
        map->addTile(kGreen, sheets.green(), false, 0, 0, 200, 200, false);
        return map;
    }
    // A 25 by 25 map of red, the size of the play area.
    std::unique_ptr<TileMap> redGround() {
        std::unique_ptr<TileMap> map = ground(25, 25);
        for (int row = 0; row < 25; ++row) {
            EXPECT_EQ(map->setRow(row, rowOf(kRed)), 0);
        }
        return map;
    }
    // The player and the camera at a point, the frame cleared.
    void standAt(double x, double y) {
        TestWindow::clear();
        player->setPosition(x, y, -10);
        lookAt(x, y);
    }
    TileSheets sheets;
};

TEST_F(TileMapTest, ARowSetsTheCellsOfItsRegisteredIdsFromTheLeft) {
    std::unique_ptr<TileMap> map = ground(2, 3);
    EXPECT_EQ(map->setRow(1, "0 0 2"), 0);
    EXPECT_EQ(map->getCell(1, 0), nullptr);
    EXPECT_EQ(map->getCell(1, 1), nullptr);
    const GphAnimatedTexture* green = map->getCell(1, 2);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(map->getCell(0, 2), nullptr);

    // 0 and an id that is not registered leave a cell as it was; the
    // unknown id is logged.
    LogCapture log;
    EXPECT_EQ(map->setRow(1, "1 7 0"), 0);
    EXPECT_TRUE(log.contains("Unknown tile id 7"));
    const GphAnimatedTexture* red = map->getCell(1, 0);
    ASSERT_NE(red, nullptr);
    EXPECT_NE(red, green);
    EXPECT_EQ(map->getCell(1, 1), nullptr);
    EXPECT_EQ(map->getCell(1, 2), green);

    // The chapters' way of writing a row: right-aligned in fields of three.
    EXPECT_EQ(map->setRow(0, "  2  0  1"), 0);
    EXPECT_EQ(map->getCell(0, 0), green);
    EXPECT_EQ(map->getCell(0, 2), red);

    // An id registered again keeps its first picture.
    map->addTile(kRed, sheets.green(), false, 0, 0, 200, 200, false);
    EXPECT_EQ(map->setRow(0, "1 1 1"), 0);
    EXPECT_EQ(map->getCell(0, 1), red);
}

TEST_F(TileMapTest, ARowOutsideTheMapOrCutShortIsRefusedWholeAndLogged) {
    std::unique_ptr<TileMap> map = ground(2, 3);
    ASSERT_EQ(map->setRow(0, "1 1 1"), 0);
    const GphAnimatedTexture* red = map->getCell(0, 0);
    const struct {
        int row;
        const char* text;
        const char* logged;
    } refused[] = {{2, "2 2 2", "outside the map"},
                   {-1, "2 2 2", "outside the map"},
                   {0, "2 2", "fewer than 3"},
                   {0, "2 x 2", "fewer than 3"},
                   {0, "", "fewer than 3"}};
    for (const auto& row : refused) {
        SCOPED_TRACE(row.text);
        LogCapture log;
        EXPECT_EQ(map->setRow(row.row, row.text), -1);
        EXPECT_TRUE(log.contains(row.logged));
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(map->getCell(0, col), red);
            EXPECT_EQ(map->getCell(1, col), nullptr);
        }
    }
}

TEST_F(TileMapTest, TheGroundCoversTheWholeViewWhereverTheCameraStands) {
    std::unique_ptr<TileMap> map = redGround();
    EXPECT_EQ(map->getVisibleCols(), 2);
    EXPECT_EQ(map->getVisibleRows(), 3);
    const double places[] = {0,    1,    99,   150,  200,  399,  2500, 4601,
                             4650, 4799, 4800, 4801, 4950, 4999, 5000};
    for (double x : places) {
        for (double y : places) {
            SCOPED_TRACE(testing::Message() << "camera at " << x << ", " << y);
            standAt(x, y);
            map->draw();
            ASSERT_EQ(TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight),
                      TestWindow::kWidth * TestWindow::kHeight);
        }
    }
}

TEST_F(TileMapTest, CellsAcrossTheEdgesAreDrawnBesideTheCamera) {
    std::unique_ptr<TileMap> map = redGround();
    map->setRow(0, rowOf(kGreen));  // the bottom row
    std::string lastColumnGreen = rowOf(kRed);
    lastColumnGreen.replace(lastColumnGreen.size() - 1, 1, std::to_string(kGreen));
    map->setRow(12, lastColumnGreen);

    // In column 0 the last column shows left of x 0.
    standAt(100, 2500);
    map->draw();
    const TestWindow::Pixel left = TestWindow::readPixel(screenX(-100), screenY(2500));
    EXPECT_EQ(left.green, 255);
    EXPECT_EQ(left.red, 0);
    const TestWindow::Pixel here = TestWindow::readPixel(screenX(100), screenY(2500));
    EXPECT_EQ(here.red, 255);

    // In the top row the bottom row shows above y 5000.
    standAt(2500, 4900);
    map->draw();
    const TestWindow::Pixel above = TestWindow::readPixel(screenX(2500), screenY(5100));
    EXPECT_EQ(above.green, 255);
    EXPECT_EQ(TestWindow::readPixel(screenX(2500), screenY(4900)).red, 255);
}

TEST_F(TileMapTest, EmptyCellsAndAMapWithoutCellsDrawNothing) {
    std::unique_ptr<TileMap> map = ground(25, 25);
    standAt(2500, 2500);
    map->draw();
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight), 0);
    TileMap none(window, player.get(), 0, 0);
    none.draw();
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight), 0);
}

}  // namespace
