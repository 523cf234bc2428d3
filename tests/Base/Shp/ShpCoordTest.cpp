/*
 * Checks ShpCoord's equality, distance, setters and getters, that read and write are virtual so a
 * subclass's own versions run through a ShpCoord reference, and that ShpRect copies keep their
 * four values in order.
 */
#include "Base/Shp/ShpCoord.h"

#include <gtest/gtest.h>

#include <sstream>

#include "Base/Shp/ShpRect.h"

TEST(ShpCoordTest, EqualityNeedsAllThreeCoordinates) {
    EXPECT_TRUE(ShpCoord(1, 2, 3) == ShpCoord(1, 2, 3));
    EXPECT_FALSE(ShpCoord(1, 2, 3) == ShpCoord(1, 2, 4));
    EXPECT_FALSE(ShpCoord(1, 2, 3) == ShpCoord(0, 2, 3));
}

TEST(ShpCoordTest, DistanceIsThreeDimensional) {
    // √(3² + 4² + 12²) = √169 = 13, the same in either direction.
    EXPECT_DOUBLE_EQ(ShpCoord(0, 0, 0).distance(ShpCoord(3, 4, 12)), 13.0);
    EXPECT_DOUBLE_EQ(ShpCoord(3, 4, 12).distance(ShpCoord(0, 0, 0)), 13.0);
}

TEST(ShpCoordTest, TranslateSetAndGet) {
    ShpCoord point(0, 0, 5);
    point.translate(1, -1, 0);
    EXPECT_TRUE(point == ShpCoord(1, -1, 5));
    point.set(7, 8, 9);
    double x, y, z;
    point.get(&x, &y, &z);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    EXPECT_EQ(z, 9);
    point.setY(-2);
    EXPECT_EQ(point.getY(), -2);
}

// A point class of the game may write and read itself its own way; the
// graphics write and read their centres through ShpCoord.
TEST(ShpCoordTest, ReadAndWriteBelongToTheClassOfThePoint) {
    // Overrides both stream methods with fixed results, so the base versions are seen never to
    // run.
    struct MarkedCoord : ShpCoord {
        int read(std::istream&) override { return 8; }
        int write(std::ostream&) const override { return 7; }
    };
    MarkedCoord marked;
    ShpCoord& point = marked;
    std::istringstream in("<X> 1 </X> </COORD>");
    std::ostringstream out;
    EXPECT_EQ(point.read(in), 8);
    EXPECT_EQ(point.write(out), 7);
    // Nothing was written, so the base write did not run.
    EXPECT_EQ(out.str(), "");
}

TEST(ShpRectTest, KeepsValuesInOrderAndCopies) {
    const ShpRect rect(1, -2, 3, 4);
    const ShpRect copy(rect);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(copy.get(i), rect.get(i));
    }
    // Index 1 holds the second constructor argument, and its negative sign survives the copy.
    EXPECT_EQ(copy.get(1), -2);
}
