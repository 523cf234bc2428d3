/*
 * Tests GphObject through GphRect and a game-style subclass, in a test window opened before each
 * test and cleared after it. The tests cover alpha limits and the view extents that placement
 * works out, either from the 800 by 600 screen or from a perspective camera at the object's depth.
 * They also check what copies, assignment and clone keep: the type, an owned or shared texture,
 * and a centre of their own. GphObject::setCamera is static state shared by every object, so tests
 * that set a camera change it for all of them.
 */
#include "Base/Gph/GphObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Gph/GphViewportPerspective.h"
#include "Base/Gph/GphWindow.h"
#include "support/LogCapture.h"
#include "support/TestWindow.h"

namespace {

// A game-style rectangle subclass, as the particles and stars are.
class Particle : public GphRect {
public:
    // A 6 by 4 rectangle with no centre and no texture, which it does not own.
    Particle() : GphRect(6, 4, nullptr, nullptr, false, GphObjectType::Rect) {}
    // Adds 1, so a draw that went through the subclass can be told apart.
    int draw() override { return GphRect::draw() + 1; }
};

class GphObjectTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(TestWindow::open(), nullptr); }
    void TearDown() override {
        // Clears only while a window is left to clear.
        if (GphWindow::getInstance() != nullptr) {
            TestWindow::clear();
        }
    }
    LogCapture log;
};

TEST_F(GphObjectTest, AlphaIsLimitedToZeroToOne) {
    GphRect rect(1, 1, nullptr, nullptr, false, GphObjectType::Rect);
    // Pairs of the value set and the value read back: above 1 gives 1, below 0 gives 0, and 0.5
    // stays.
    const float cases[][2] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}};
    for (const auto& c : cases) {
        rect.setAlpha(c[0]);
        EXPECT_EQ(rect.getAlpha(), c[1]);
    }
}

TEST_F(GphObjectTest, OrthographicExtentsAreTheScreenSetOnceAtFirstPlacement) {
    GphRect rect(1, 1, nullptr, nullptr, false, GphObjectType::Rect);
    // The extents are 0 until the object is first placed; setCoord then sets them to the 800 by
    // 600 screen, and a later move does not change them.
    EXPECT_EQ(rect.getViewLength(), 0.0);
    rect.setCoord(ShpCoord(10, 20, 0));
    EXPECT_EQ(rect.getViewLength(), 800.0);
    EXPECT_EQ(rect.getViewWidth(), 600.0);
    EXPECT_EQ(rect.getHalfViewLength(), 400.0);
    EXPECT_EQ(rect.getHalfViewWidth(), 300.0);
    rect.move(0, 0, -5);
    EXPECT_EQ(rect.getViewLength(), 800.0);
    EXPECT_EQ(*rect.getCoord(), ShpCoord(10, 20, -5));
}

TEST_F(GphObjectTest, PerspectiveExtentsFollowTheDepth) {
    GphCamera camera;
    GphViewportPerspective viewport(0, 0, 800, 600, 1.0, 10000.0, 60.0);
    camera.setViewport(&viewport);
    GphObject::setCamera(&camera);

    const ShpCoord deep(0, 0, -100);
    GphRect rect(1, 1, &deep, nullptr, false, GphObjectType::Rect);
    // With depth 100 and a 60-degree field, 1.5 * 100 * tan(60°) is 259.807, and the length 346.41
    // is that times 800 / 600.
    EXPECT_EQ(rect.getViewWidth(), 259.0);   // trunc(259.807...), no + 1
    EXPECT_EQ(rect.getViewLength(), 347.0);  // trunc(346.41...) + 1
    EXPECT_EQ(rect.getHalfViewLength(), 173.5);
    // A move sideways keeps the depth and so the extents.
    rect.move(10, 0, 0);
    EXPECT_EQ(rect.getViewLength(), 347.0);
    // z goes from -100 to -50, so the depth is 50; the move after it makes the depth 55.
    rect.move(0, 0, 50);  // depth 50
    EXPECT_EQ(rect.getViewWidth(), std::trunc(1.5 * 50 * std::tan(M_PI / 3)));
    rect.move(0, 0, -5);
    EXPECT_EQ(rect.getViewWidth(), std::trunc(1.5 * 55 * std::tan(M_PI / 3)));
}

TEST_F(GphObjectTest, ExtentsSetForTheScreenFollowASwitchToPerspective) {
    const ShpCoord deep(0, 0, -100);
    GphRect rect(1, 1, &deep, nullptr, false, GphObjectType::Rect);
    rect.setCoord(deep);
    EXPECT_EQ(rect.getViewLength(), 800.0);
    GphCamera camera;
    GphViewportPerspective viewport(0, 0, 800, 600, 1.0, 10000.0, 60.0);
    camera.setViewport(&viewport);
    GphObject::setCamera(&camera);
    // Placing again after the camera is set recomputes the screen extents for the perspective
    // camera.
    rect.setCoord(deep);
    EXPECT_EQ(rect.getViewLength(), 347.0);
    // Half of the 259 width.
    EXPECT_EQ(rect.getHalfViewWidth(), 129.5);
}

TEST_F(GphObjectTest, PerspectiveExtentsFollowAChangedProjectionAtTheSameDepth) {
    GphCamera camera;
    GphViewportPerspective viewport(0, 0, 800, 600, 1.0, 10000.0, 60.0);
    GphViewportPerspective narrow(0, 0, 800, 600, 1.0, 10000.0, 30.0);
    camera.setViewport(&viewport);
    GphObject::setCamera(&camera);
    const ShpCoord deep(0, 0, -100);
    GphRect rect(1, 1, &deep, nullptr, false, GphObjectType::Rect);
    const double depth = 100;
    auto extent = [depth](double degrees) { return 1.5 * depth * std::tan(degrees * M_PI / 180); };

    // The field is changed in place, and the next setCoord at the same depth picks the change up.
    viewport.setFieldOfView(45.0);
    rect.setCoord(deep);
    EXPECT_EQ(rect.getViewWidth(), std::trunc(extent(45)));
    viewport.setRect(0, 0, 600, 800);  // taller than wide: the length is the extent
    rect.setCoord(deep);
    EXPECT_EQ(rect.getViewLength(), std::trunc(extent(45)) + 1);
    // Swapping the camera's viewport counts as a changed projection too.
    camera.setViewport(&narrow);
    rect.setCoord(deep);
    EXPECT_EQ(rect.getViewWidth(), std::trunc(extent(30)));
}

TEST_F(GphObjectTest, CloneOfAGameRectangleIsAPlainRectangleWithItsState) {
    GphAnimatedTexture texture;
    Particle particle;
    particle.setTexture(&texture);
    particle.setCoord(ShpCoord(1, 2, 3));
    particle.setTopRightColor(0.5f, 0.25f, 0.125f);
    particle.setAlternateDiagonal(true);
    particle.setOrientation(30, 0, 0, 1);
    particle.setAngle(15);
    particle.setAxis(1, 0, 0);
    particle.setAlpha(0.4f);

    std::unique_ptr<GphObject> copy(particle.clone());
    auto* rect = dynamic_cast<GphRect*>(copy.get());
    ASSERT_NE(rect, nullptr);
    // The clone is a plain GphRect, not a Particle, while the checks below show it keeps the
    // state.
    EXPECT_EQ(dynamic_cast<Particle*>(copy.get()), nullptr);
    EXPECT_EQ(rect->getType(), GphObjectType::Rect);
    EXPECT_EQ(rect->getLength(), 6.0);
    EXPECT_EQ(rect->getHalfWidth(), 2.0);
    EXPECT_EQ(rect->getTopRightColor()[1], 0.25f);
    EXPECT_TRUE(rect->getAlternateDiagonal());
    EXPECT_EQ(rect->getNormal()[2], 1.0f);
    EXPECT_EQ(rect->getOrientAngle(), 30.0);
    EXPECT_EQ(rect->getAngle(), 15.0);
    EXPECT_EQ(rect->getAlpha(), 0.4f);
    EXPECT_EQ(*rect->getCoord(), ShpCoord(1, 2, 3));
    // Equal centres at different addresses: the clone has a centre of its own.
    EXPECT_NE(rect->getCoord(), particle.getCoord());
    // A texture the particle does not own is shared, not copied.
    EXPECT_EQ(rect->getTexture(), &texture);
    EXPECT_EQ(rect->getViewLength(), 800.0);
}

TEST_F(GphObjectTest, UnsupportedTypesCloneToNull) {
    GphRect object(1, 1, nullptr, nullptr, false, GphObjectType::Object);
    EXPECT_EQ(object.clone(), nullptr);
    // Only one message after the first failed clone.
    EXPECT_EQ(log.count("ERROR! Unsupported object type!"), 1);
    GphRect undefined(1, 1, nullptr, nullptr, false, GphObjectType::Undefined);
    EXPECT_EQ(undefined.clone(), nullptr);
    GphRect outside(1, 1, nullptr, nullptr, false, static_cast<GphObjectType>(42));
    EXPECT_EQ(outside.clone(), nullptr);
    // After three failed clones the count is only 2, so one of the last two gives null without
    // this message.
    EXPECT_EQ(log.count("ERROR! Unsupported object type!"), 2);
}

// Sanitizers catch a double delete, a use after free or a leak here.
TEST_F(GphObjectTest, CopiesOfAnOwnerTakeTheirOwnPictureAndOutliveIt) {
    auto* texture = new GphAnimatedTexture();
    texture->addFrame(new GphTexture());
    texture->addFrame(new GphTexture());
    texture->setCurrentFrame(1);
    // The rectangle owns the texture because true is passed.
    auto owner = std::make_unique<GphRect>(2, 2, nullptr, texture, true, GphObjectType::Rect);
    // The copy, the clone and the assigned object each get their own texture with both frames and
    // the current frame.
    const GphRect copy(*owner);
    std::unique_ptr<GphObject> clone(owner->clone());
    GphRect assigned(1, 1, nullptr, nullptr, false, GphObjectType::Rect);
    assigned = *owner;
    const GphObject* const copies[] = {&copy, clone.get(), &assigned};
    for (const GphObject* each : copies) {
        ASSERT_NE(each->getTexture(), nullptr);
        EXPECT_NE(each->getTexture(), texture);
        EXPECT_EQ(each->getTexture()->getFrameCount(), 2u);
        EXPECT_EQ(each->getTexture()->getCurrentFrame(), 1u);
    }
    // Destroying the owner frees its texture and leaves the copies' textures intact.
    owner.reset();
    EXPECT_EQ(clone->getTexture()->getFrameCount(), 2u);
    EXPECT_EQ(assigned.getTexture()->getFrameCount(), 2u);
}

// The centre is part of each graphic: moving the original, or a copy
// through the pointer it hands out, leaves every other where it was.
TEST_F(GphObjectTest, EveryCopyKeepsACentreOfItsOwn) {
    const ShpCoord start(1, 2, 3);
    GphRect original(2, 2, &start, nullptr, false, GphObjectType::Rect);
    GphRect copy(original);
    std::unique_ptr<GphObject> clone(original.clone());
    GphRect assigned(1, 1, nullptr, nullptr, false, GphObjectType::Rect);
    assigned = original;
    GphObject* const copies[] = {&copy, clone.get(), &assigned};

    // getCoord hands out a pointer that can be written through, straight into the original's
    // centre.
    original.getCoord()->setX(50);
    original.move(0, 10, 0);
    for (const GphObject* each : copies) {
        EXPECT_EQ(*each->getCoord(), start);
    }
    for (GphObject* each : copies) {
        each->getCoord()->set(-7, -8, -9);
        // The original stands at x 50 from setX and at y 2 + 10 from the move.
        EXPECT_EQ(*original.getCoord(), ShpCoord(50, 12, 3));
        each->setCoord(start);
    }
    copy.move(4, 0, 0);
    EXPECT_EQ(*assigned.getCoord(), start);
    EXPECT_EQ(*clone->getCoord(), start);
}

TEST_F(GphObjectTest, CopiesShareAPictureThatBelongsToSomeoneElse) {
    GphAnimatedTexture texture;
    GphRect user(2, 2, nullptr, &texture, false, GphObjectType::Rect);
    {
        const GphRect copy(user);
        EXPECT_EQ(copy.getTexture(), &texture);
        std::unique_ptr<GphObject> clone(user.clone());
        EXPECT_EQ(clone->getTexture(), &texture);
    }
    EXPECT_EQ(user.getTexture(), &texture);

    // An owner given a picture that is not its own lets its own go; an
    // owner given a graphic that shares its own picture keeps owning it.
    auto* owned = new GphAnimatedTexture();
    GphRect owner(1, 1, nullptr, owned, true, GphObjectType::Rect);
    const GphRect sharer(1, 1, nullptr, owned, false, GphObjectType::Rect);
    owner = sharer;
    // The sharer's picture is the owner's own, so the owner keeps it.
    EXPECT_EQ(owner.getTexture(), owned);
    // Assigning a graphic that has another picture lets the owned one go and shares user's.
    owner = user;
    EXPECT_EQ(owner.getTexture(), &texture);
}

// Once the window (and with it the camera) is gone, objects still asked
// about their view see nothing.
TEST_F(GphObjectTest, WithoutACameraNothingIsInView) {
    GphRect rect(10, 10, nullptr, nullptr, false, GphObjectType::Rect);
    GphCamera* windowCamera = GphObject::getCamera();
    GphObject::setCamera(nullptr);
    const bool inView = rect.isInView();
    // The window's camera is put back before the check, so the other objects never see a null
    // camera after this test.
    GphObject::setCamera(windowCamera);
    EXPECT_FALSE(inView);
}

TEST_F(GphObjectTest, OrientationAndSpinAccessors) {
    GphRect rect(1, 1, nullptr, nullptr, false, GphObjectType::Rect);
    rect.setOrientation(90, 0, 0, 1);
    double angle = 0, x = 0, y = 0, z = 0;
    rect.getOrientation(angle, x, y, z);
    EXPECT_EQ(angle, 90.0);
    EXPECT_EQ(z, 1.0);
    // 90 degrees is π / 2 radians.
    EXPECT_DOUBLE_EQ(rect.getOrientAngleRadians(), M_PI / 2);
    rect.setAngle(10);
    // rotate adds to the angle set before: 10 + 5 = 15.
    rect.rotate(5);
    EXPECT_EQ(rect.getAngle(), 15.0);
}

}  // namespace
