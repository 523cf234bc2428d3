/*
 * Exercises Sprite, which keeps its own position, size, anchor and shown flag and places a
 * borrowed graphic from them. The anchor decides which point of the sprite the position names, and
 * the graphic's centre is moved to match. A GphRect graphic is also resized, as a square when
 * asked. Sprites write and read a one-line <SPRITE> record, and copying clones the graphic so a
 * copy does not depend on the original's. CountingSprite records calls of the virtual setPosition,
 * to show which setters and readers go through it.
 */
#include "Base/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Shp/ShpCoord.h"
#include "support/DrawingTest.h"
#include "support/TestWindow.h"

namespace {

// A graphic that is not a rectangle: a sprite sized with it keeps it as it
// is. It counts its draws.
class Marker : public GphObject {
public:
    Marker() : GphObject(GphObjectType::Undefined) {}
    bool isInView() const override { return true; }
    int draw() override {
        ++draws;
        return 0;
    }
    int draws = 0;
};

// Counts the calls of the virtual position setter.
class CountingSprite : public Sprite {
public:
    int positionCalls = 0;
    // Calls through to Sprite so the position still takes effect; the only addition is the count.
    void setPosition(double newX, double newY, double newZ) override {
        ++positionCalls;
        Sprite::setPosition(newX, newY, newZ);
    }
};

// Graphics need the window's camera before their centre is set.
class SpriteTest : public DrawingTest {
protected:
    // Checks the graphic's centre, the point where the sprite placed its graphic.
    static void expectCentre(const Sprite& sprite, double x, double y, double z) {
        const ShpCoord& centre = sprite.getGraphicCoord();
        EXPECT_DOUBLE_EQ(centre.getX(), x);
        EXPECT_DOUBLE_EQ(centre.getY(), y);
        EXPECT_DOUBLE_EQ(centre.getZ(), z);
    }

    // Sprites destroyed in the loops leave this rectangle intact, so it is reused from case to
    // case.
    GphRect rect{GphObjectType::Rect};
};

// One anchor, with the expected graphic centre and the expected left, right, top and bottom edges.
struct AnchorCase {
    int anchor;
    double centreX, centreY;
    double left, right, top, bottom;
};

// Position (100, 200, -5), width (vertical) 40, length (horizontal) 60.
TEST_F(SpriteTest, AnchorTablePlacesTheGraphicAndTheEdges) {
    // y grows upwards, so top is the larger y. For TopLeft the position is the top-left corner:
    // centre x is 100 + 60/2 = 130 and centre y is 200 - 40/2 = 180. The edges run from 100 to 160
    // across and from 200 down to 160.
    const AnchorCase cases[] = {
        {SpriteAnchor::TopLeft, 130, 180, 100, 160, 200, 160},
        {SpriteAnchor::BottomLeft, 130, 220, 100, 160, 240, 200},
        {SpriteAnchor::BottomRight, 70, 220, 40, 100, 240, 200},
        {SpriteAnchor::TopRight, 70, 180, 40, 100, 200, 160},
        {SpriteAnchor::Center, 100, 200, 70, 130, 220, 180},
        {SpriteAnchor::LeftCenter, 130, 200, 100, 160, 220, 180},
        {SpriteAnchor::RightCenter, 70, 200, 40, 100, 220, 180},
        {SpriteAnchor::TopCenter, 100, 180, 70, 130, 200, 160},
        {SpriteAnchor::BottomCenter, 100, 220, 70, 130, 240, 200},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.anchor);
        Sprite sprite;
        sprite.setGraphic(&rect);
        sprite.setAnchor(c.anchor);
        sprite.setSize(40, 60, false);
        sprite.setPosition(100, 200, -5);
        expectCentre(sprite, c.centreX, c.centreY, -5);
        EXPECT_DOUBLE_EQ(sprite.getLeft(), c.left);
        EXPECT_DOUBLE_EQ(sprite.getRight(), c.right);
        EXPECT_DOUBLE_EQ(sprite.getTop(), c.top);
        EXPECT_DOUBLE_EQ(sprite.getBottom(), c.bottom);
        // With the square flag off, the rectangle takes the sprite's sides as they are.
        EXPECT_DOUBLE_EQ(rect.getLength(), 60);
        EXPECT_DOUBLE_EQ(rect.getWidth(), 40);
    }
}

TEST_F(SpriteTest, AnchorOutsideTheTableLeavesTheGraphicAndUsesCentreEdges) {
    Sprite sprite;
    sprite.setGraphic(&rect);
    sprite.setSize(40, 60, false);
    sprite.setPosition(100, 200, 0);
    // 9 is outside the table, so the graphic stays where the last position put it.
    sprite.setAnchor(9);
    sprite.setPosition(300, 400, 0);
    expectCentre(sprite, 100, 200, 0);
    // The edges are still taken round the position as a centre: 300 ± 30 across and 400 ± 20 up
    // and down.
    EXPECT_DOUBLE_EQ(sprite.getLeft(), 270);
    EXPECT_DOUBLE_EQ(sprite.getRight(), 330);
    EXPECT_DOUBLE_EQ(sprite.getTop(), 420);
    EXPECT_DOUBLE_EQ(sprite.getBottom(), 380);
}

TEST_F(SpriteTest, FullScreenTopLeftSprite) {
    Sprite sprite;
    sprite.setGraphic(&rect);
    sprite.setAnchor(SpriteAnchor::TopLeft);
    sprite.setPosition(0, 600, 0);
    // The size is set after the position and still moves the graphic. The corner (0, 600), with
    // 800 across and 600 down, puts the centre at (400, 300).
    sprite.setSize(600, 800, true);
    EXPECT_DOUBLE_EQ(sprite.getLeft(), 0);
    EXPECT_DOUBLE_EQ(sprite.getRight(), 800);
    EXPECT_DOUBLE_EQ(sprite.getTop(), 600);
    EXPECT_DOUBLE_EQ(sprite.getBottom(), 0);
    expectCentre(sprite, 400, 300, 0);
    // A square graphic takes the larger side; the sprite keeps its own.
    EXPECT_DOUBLE_EQ(rect.getLength(), 800);
    EXPECT_DOUBLE_EQ(rect.getWidth(), 800);
    EXPECT_DOUBLE_EQ(sprite.getWidth(), 600);
    EXPECT_DOUBLE_EQ(sprite.getLength(), 800);
    EXPECT_DOUBLE_EQ(sprite.getHalfWidth(), 300);
    EXPECT_DOUBLE_EQ(sprite.getHalfLength(), 400);
}

TEST_F(SpriteTest, SquareGraphicSides) {
    Sprite sprite;
    sprite.setGraphic(&rect);
    sprite.setSize(50, 50, true);
    EXPECT_DOUBLE_EQ(rect.getLength(), 50);
    EXPECT_DOUBLE_EQ(rect.getWidth(), 50);
    sprite.setSize(90, 30, true);
    // Sides of 90 and 30 give 90 on both sides of the rectangle.
    EXPECT_DOUBLE_EQ(rect.getLength(), 90);
    EXPECT_DOUBLE_EQ(rect.getWidth(), 90);
}

TEST_F(SpriteTest, SizingAGraphicThatIsNotARectangleSizesTheSpriteOnly) {
    Marker marker;
    Sprite sprite;
    sprite.setGraphic(&marker);
    sprite.setAnchor(SpriteAnchor::BottomLeft);
    sprite.setPosition(10, 20, 3);
    sprite.setSize(40, 60, true);
    EXPECT_DOUBLE_EQ(sprite.getWidth(), 40);
    EXPECT_DOUBLE_EQ(sprite.getLength(), 60);
    // The sprite is still sized and its graphic placed: the bottom-left corner (10, 20) plus half
    // of 60 and half of 40 gives (40, 40).
    expectCentre(sprite, 40, 40, 3);
}

TEST_F(SpriteTest, MoveKeepsThePlacedPosition) {
    Sprite sprite;
    sprite.setGraphic(&rect);
    sprite.setAnchor(SpriteAnchor::TopLeft);
    sprite.setSize(40, 60, false);
    sprite.setPosition(100, 200, 0);
    // move shifts the position and the graphic but keeps the position last given to setPosition,
    // which restorePosition goes back to.
    sprite.move(5, 0, 0);
    EXPECT_DOUBLE_EQ(sprite.getX(), 105);
    expectCentre(sprite, 135, 180, 0);
    sprite.restorePosition();
    EXPECT_DOUBLE_EQ(sprite.getX(), 100);
    expectCentre(sprite, 130, 180, 0);
}

TEST_F(SpriteTest, CoordinateSettersPlaceTheGraphicWithoutTheVirtualSetter) {
    CountingSprite sprite;
    sprite.setGraphic(&rect);
    sprite.setSize(10, 10, false);
    // The default anchor puts the graphic's centre on the position, as these checks show.
    sprite.setPositionCoord(ShpCoord(1, 2, 3));
    expectCentre(sprite, 1, 2, 3);
    sprite.setX(7);
    sprite.setY(8);
    sprite.setZ(-9);
    expectCentre(sprite, 7, 8, -9);
    // None of these setters goes through the virtual setPosition, so an override of it is never
    // told of them.
    EXPECT_EQ(sprite.positionCalls, 0);
}

TEST_F(SpriteTest, WithoutGraphic) {
    Sprite sprite;
    // With no graphic the sprite is never in view and reports alpha 1. setAlpha and draw do
    // nothing, yet the size is still kept.
    EXPECT_FALSE(sprite.isInView());
    EXPECT_DOUBLE_EQ(sprite.getAlpha(), 1.0);
    EXPECT_EQ(sprite.getGraphicTexture(), nullptr);
    sprite.setSize(10, 20, true);
    sprite.setAlpha(0.5f);
    sprite.draw();
    EXPECT_DOUBLE_EQ(sprite.getHalfLength(), 10);
}

TEST_F(SpriteTest, AlphaAndViewGoToTheGraphic) {
    Sprite sprite;
    sprite.setGraphic(&rect);
    sprite.setSize(10, 10, false);
    sprite.setPosition(400, 300, 0);
    sprite.setAlpha(0.25f);
    EXPECT_FLOAT_EQ(rect.getAlpha(), 0.25f);
    EXPECT_DOUBLE_EQ(sprite.getAlpha(), 0.25);
    // isInView asks the graphic, and at x 5000 the graphic lies out of view.
    EXPECT_TRUE(sprite.isInView());
    sprite.setPosition(5000, 300, 0);
    EXPECT_FALSE(sprite.isInView());
}

TEST_F(SpriteTest, DrawsItsGraphicWhetherShownOrNot) {
    Marker marker;
    Sprite sprite;
    sprite.setGraphic(&marker);
    // draw ignores the shown flag; hiding only changes what isShown reports.
    sprite.draw();
    sprite.hide();
    EXPECT_FALSE(sprite.isShown());
    sprite.draw();
    EXPECT_EQ(marker.draws, 2);
    sprite.show();
    EXPECT_TRUE(sprite.isShown());
}

TEST_F(SpriteTest, WritesTheRecordLine) {
    Sprite sprite;
    sprite.setSize(40, 60, true);
    sprite.setPosition(100, -250.5, 0);
    std::ostringstream out;
    EXPECT_EQ(sprite.write(out), 0);
    // The fields between the tags are x, y, z, width, length and shown (1 or 0), on one line per
    // sprite.
    EXPECT_EQ(out.str(), "<SPRITE> 100 -250.5 0 40 60 1 </SPRITE>\n");
    sprite.setShown(false);
    sprite.setPosition(1.0 / 3, 1234567, -0.000125);
    out.str("");
    sprite.write(out);
    // Default stream formatting keeps six significant digits, so 1/3 becomes 0.333333 and 1234567
    // becomes 1.23457e+06.
    EXPECT_EQ(out.str(), "<SPRITE> 0.333333 1.23457e+06 -0.000125 40 60 0 </SPRITE>\n");
}

TEST_F(SpriteTest, RecordRoundTrip) {
    Sprite written;
    written.setSize(40, 60, true);
    written.setPosition(100, -250.5, 0);
    std::stringstream file;
    ASSERT_EQ(written.write(file), 0);
    // A word after the record shows that read stops right after the closing tag.
    file << "next";

    CountingSprite read;
    read.setGraphic(&rect);
    read.setSize(40, 60, false);
    // Hidden beforehand, so only reading the 1 can show it again.
    read.setShown(false);
    std::string open;
    // read expects the opening tag to be consumed already, as the enclosing reader would do.
    file >> open;
    ASSERT_EQ(open, "<SPRITE>");
    ASSERT_EQ(read.read(file), 0);
    // read places the sprite through exactly one call of the virtual setPosition.
    EXPECT_EQ(read.positionCalls, 1);
    EXPECT_DOUBLE_EQ(read.getX(), 100);
    EXPECT_DOUBLE_EQ(read.getY(), -250.5);
    EXPECT_DOUBLE_EQ(read.getZ(), 0);
    EXPECT_DOUBLE_EQ(read.getWidth(), 40);
    EXPECT_DOUBLE_EQ(read.getLength(), 60);
    EXPECT_TRUE(read.isShown());
    expectCentre(read, 100, -250.5, 0);
    std::string rest;
    file >> rest;
    EXPECT_EQ(rest, "next");
}

TEST_F(SpriteTest, ShownOnlyForTheValueOne) {
    for (const char* value : {"0", "2", "-1"}) {
        Sprite sprite;
        // The fields come in order x, y, z, width, length and shown, then the closing tag.
        std::istringstream in(std::string("1 2 3 4 5 ") + value + " </SPRITE>");
        EXPECT_EQ(sprite.read(in), 0);
        EXPECT_FALSE(sprite.isShown()) << value;
    }
}

TEST_F(SpriteTest, BrokenRecordsReportFailureAndChangeNothing) {
    const char* const records[] = {
        "100 -250.5 0 40 60 1",  // no closing tag
        "100 -250.5 0 40",       // cut short
        "100 -250.5 zero 40 60 1 </SPRITE>",
        "",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        Sprite sprite;
        sprite.setGraphic(&rect);
        sprite.setSize(10, 20, false);
        sprite.setPosition(7, 8, 9);
        std::istringstream in(record);
        // Each broken record makes read return -1, and the sprite keeps every earlier value,
        // including its graphic's centre.
        EXPECT_EQ(sprite.read(in), -1);
        EXPECT_DOUBLE_EQ(sprite.getX(), 7);
        EXPECT_DOUBLE_EQ(sprite.getY(), 8);
        EXPECT_DOUBLE_EQ(sprite.getWidth(), 10);
        EXPECT_DOUBLE_EQ(sprite.getLength(), 20);
        EXPECT_TRUE(sprite.isShown());
        expectCentre(sprite, 7, 8, 9);
    }
}

TEST_F(SpriteTest, WritingToAFailedStreamIsReported) {
    Sprite sprite;
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    // write reports a failed stream with -1.
    EXPECT_EQ(sprite.write(out), -1);
}

TEST_F(SpriteTest, CopyClonesTheGraphic) {
    rect.setAlpha(0.5f);
    Sprite original;
    original.setTag(7);
    original.setGraphic(&rect);
    original.setAnchor(SpriteAnchor::TopLeft);
    original.setSize(40, 60, false);
    original.setPosition(100, 200, -1);
    original.move(1, 1, 0);
    original.setShown(false);

    // The copy gets a clone of the graphic rather than the same pointer, along with the tag, the
    // anchor, the shown flag, the moved position, the alpha and the saved position that
    // restorePosition returns to.
    Sprite copy(original);
    ASSERT_NE(copy.getGraphic(), nullptr);
    EXPECT_NE(copy.getGraphic(), &rect);
    EXPECT_EQ(copy.getTag(), 7);
    EXPECT_EQ(copy.getAnchor(), SpriteAnchor::TopLeft);
    EXPECT_FALSE(copy.isShown());
    EXPECT_DOUBLE_EQ(copy.getX(), 101);
    // The right edge is the moved x of 101 plus the length of 60.
    EXPECT_DOUBLE_EQ(copy.getRight(), 161);
    EXPECT_DOUBLE_EQ(copy.getAlpha(), 0.5);
    // With the TopLeft anchor the centre is 101 + 30 = 131 across and 201 - 20 = 181 up.
    expectCentre(copy, 131, 181, -1);
    copy.restorePosition();
    EXPECT_DOUBLE_EQ(copy.getX(), 100);

    // Assigning again replaces the clone; a sprite without graphic copies none.
    copy = original;
    copy = Sprite();
    EXPECT_EQ(copy.getGraphic(), nullptr);
    // Self-assignment keeps the sprite without a graphic.
    copy = copy;
    EXPECT_EQ(copy.getGraphic(), nullptr);
}

// A sprite copied from one whose graphic owns its picture keeps showing the
// picture after the original and its picture are gone.
TEST_F(SpriteTest, ACopyOutlivesThePictureItsOriginalOwned) {
    const ShpCoord centre(400, 300, -10);
    auto* picture = new GphAnimatedTexture("player.png", true, 0, 0, 40, 30, false);
    // The rectangle is given the picture with its owning flag set, so deleting the rectangle takes
    // the picture with it.
    auto* owning = new GphRect(40, 30, &centre, picture, true, GphObjectType::Rect);
    auto original = std::make_unique<Sprite>();
    original->setGraphic(owning);
    original->setSize(30, 40, false);
    original->setPosition(400, 300, -10);

    Sprite copy(*original);
    // The clone carries its own picture, not the original's.
    EXPECT_NE(copy.getGraphicTexture(), picture);
    original.reset();
    delete owning;

    copy.draw();
    // Lit pixels in the 40 by 30 area centred on (400, 300) show that the copy still draws its
    // picture.
    EXPECT_GT(TestWindow::countLitPixels(380, 285, 40, 30), 0);
}

}  // namespace
