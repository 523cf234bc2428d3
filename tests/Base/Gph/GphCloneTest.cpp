// The clone of every graphic type: an equal graphic of the same class that
// lives on its own.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphBillboard.h"
#include "Base/Gph/GphCone.h"
#include "Base/Gph/GphDisk.h"
#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphPoint.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphSphere.h"
#include "GphTestPictures.h"
#include "support/DrawingTest.h"

namespace {

// Serialises an object through its write method and checks that it returns 0, so two graphics can
// be compared as strings.
std::string written(const GphObject& object) {
    std::ostringstream out;
    EXPECT_EQ(object.write(out), 0);
    return out.str();
}

// Gives each test the drawing window and one 8 by 8 blue texture that the textured graphics point
// to.
class GphCloneTest : public DrawingTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DrawingTest::SetUp());
        pictures.write("blue.png", 8, 8, 24, GphTestPictures::solid(0, 0, 255));
        picture = std::make_unique<GphAnimatedTexture>("blue.png", false, false);
    }
    GphTestPictures pictures;
    std::unique_ptr<GphAnimatedTexture> picture;
};

TEST_F(GphCloneTest, CloneOfEveryTypeIsAnEqualIndependentGraphic) {
    const ShpCoord centre(400, 300, -500);
    const float colour[4] = {0.5f, 0.25f, 1, 1};
    std::vector<std::unique_ptr<GphObject>> originals;
    // The corner colour and alternate diagonal give the rect non-default fields that the written
    // text must also match.
    auto rect =
        std::make_unique<GphRect>(30, 20, &centre, picture.get(), false, GphObjectType::Rect);
    rect->setBottomLeftColor(1, 0, 0);
    rect->setAlternateDiagonal(true);
    originals.push_back(std::move(rect));
    originals.push_back(std::make_unique<GphBillboard>(5, 6, 30, 20, -10, picture.get(), false));
    originals.push_back(std::make_unique<GphSphere>(50, 12, 8, &centre, picture.get(), false));
    originals.push_back(
        std::make_unique<GphDisk>(90, 60, 30, 2, 0, 180, &centre, picture.get(), false));
    originals.push_back(std::make_unique<GphCone>(10, 40, 60, 12, 3, &centre, nullptr, false));
    originals.push_back(std::make_unique<GphLight>(&centre, GL_LIGHT1, colour, colour, colour,
                                                   colour, colour, 2, 45));
    originals.push_back(std::make_unique<GphPoint>(&centre, colour, nullptr, false));

    for (std::unique_ptr<GphObject>& original : originals) {
        SCOPED_TRACE(typeid(*original).name());
        // Orientation and alpha are set on each original before it is written, so the comparison
        // covers them as well.
        original->setOrientation(30, 0, 0, 1);
        original->setAlpha(0.75f);
        const std::string before = written(*original);

        std::unique_ptr<GphObject> clone(original->clone());
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone.get(), original.get());
        EXPECT_EQ(typeid(*clone), typeid(*original));
        EXPECT_EQ(clone->getType(), original->getType());
        EXPECT_EQ(written(*clone), before);
        EXPECT_EQ(clone->getTexture(), original->getTexture());  // shared, not owned

        // Changing the clone leaves the original alone, and the clone
        // outlives it.
        clone->move(1, 2, 3);
        clone->setAlpha(0.5f);
        clone->rotate(10);
        EXPECT_EQ(written(*original), before);
        // Destroying the original before drawing shows that the clone's draw needs nothing the
        // original held.
        original.reset();
        EXPECT_EQ(clone->draw(), 0);
    }
    // Switches off GL_LIGHT1, used by the light graphic, so later drawing tests start without it.
    glDisable(GL_LIGHT1);
}

}  // namespace
