/*
 * Checks the particle system in a drawing window. Particles are added as raw pointers that the
 * system then owns. View checks, drawing, update and move fan out over the particle list in the
 * order the particles were added. The tests also trace how removal and replacement treat
 * ownership, and how copying and assignment rebuild the list. Each test builds its own
 * DriftingSystem, so update counts and particle lists never carry over.
 */
#include "Base/Gph/GphParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "Base/Gph/GphPoint.h"
#include "Base/Gph/GphRect.h"
#include "support/DrawingTest.h"
#include "support/TestWindow.h"

namespace {

const double kDepth = -10;

// A particle as the game makes them: a rectangle subclass.
class Spark : public GphRect {
public:
    // Spark is a 4 by 4 untextured rectangle subclass; the copy test uses it to show that copies
    // come back as plain GphRect rather than Spark.
    Spark(double x, double y) : GphRect(4, 4, nullptr, nullptr, false, GphObjectType::Rect) {
        setCoord(ShpCoord(x, y, kDepth));
    }
};

// A system that counts its updates and moves every particle to the right.
class DriftingSystem : public GphParticleSystem {
public:
    // The UpdateAndMove test shows the system's update reaches this hook: update(0.5) moves each
    // particle 50 units right, so x 100 becomes 150.
    void updateParticles(double seconds) override {
        ++updates;
        move(seconds * 100, 0, 0);
    }
    int updates = 0;
};

// A particle whose draw fails.
class BrokenPoint : public GphPoint {
public:
    // Returning -1 lets the drawing test check that the system passes on a particle's failure and
    // draws nothing after it.
    int draw() override { return -1; }
};

class GphParticleSystemTest : public DrawingTest {
protected:
    // The caller owns the new point; tests hand it to addParticle or, in the removal test, keep it
    // in a unique_ptr.
    static GphPoint* point(double x, double y) {
        const ShpCoord centre(x, y, kDepth);
        return new GphPoint(&centre, nullptr, nullptr, false);
    }
};

TEST_F(GphParticleSystemTest, EmptySystemIsNotInViewAndDrawsNothing) {
    DriftingSystem system;
    // An empty system has no particle to be in view, so isInView is false and draw returns 0.
    EXPECT_FALSE(system.isInView());
    EXPECT_EQ(system.draw(), 0);
    EXPECT_EQ(TestWindow::readPixel(400, 300).red, 0);
}

TEST_F(GphParticleSystemTest, InViewWhenAnyParticleIsAndDrawsThemAll) {
    DriftingSystem system;
    // Alone, the point at x 5000 leaves the system out of view; any one visible particle makes the
    // whole system in view.
    system.addParticle(point(5000, 300));
    EXPECT_FALSE(system.isInView());
    system.addParticle(point(200, 300));
    system.addParticle(point(600, 300));
    EXPECT_TRUE(system.isInView());
    EXPECT_EQ(system.draw(), 0);
    EXPECT_EQ(TestWindow::readPixel(200, 300).red, 255);
    EXPECT_EQ(TestWindow::readPixel(600, 300).red, 255);
}

TEST_F(GphParticleSystemTest, DrawStopsAtTheFirstFailure) {
    DriftingSystem system;
    // BrokenPoint goes first, so the black pixel at (600, 300) shows the draw loop stopped at the
    // failure rather than skipping it.
    system.addParticle(new BrokenPoint());
    system.addParticle(point(600, 300));
    EXPECT_EQ(system.draw(), -1);
    EXPECT_EQ(TestWindow::readPixel(600, 300).red, 0);
}

TEST_F(GphParticleSystemTest, UpdateAndMoveReachEveryParticle) {
    DriftingSystem system;
    GphPoint* first = point(100, 100);
    system.addParticle(first);
    system.addParticle(point(200, 100));
    system.update(0.5);
    EXPECT_EQ(system.updates, 1);
    EXPECT_EQ(first->getCoord()->getX(), 150);
    system.move(0, 10, 0);
    // move also reaches every particle: the last point's y goes from 100 to 110.
    EXPECT_EQ(system.getParticles().back()->getCoord()->getY(), 110);
}

TEST_F(GphParticleSystemTest, RemoveTakesTheFirstEntryBackWithoutDeleting) {
    DriftingSystem system;
    std::unique_ptr<GphPoint> twice(point(1, 1));
    // The same pointer added twice gives two entries. Each removeParticle takes out only the first
    // match and never deletes it, so the unique_ptr still owns a live point at the end.
    system.addParticle(twice.get());
    system.addParticle(twice.get());
    system.removeParticle(twice.get());
    EXPECT_EQ(system.getParticleCount(), 1u);
    EXPECT_TRUE(system.hasParticle(twice.get()));
    system.removeParticle(twice.get());
    EXPECT_FALSE(system.hasParticle(twice.get()));
    system.removeParticle(twice.get());       // absent: nothing happens
    EXPECT_EQ(twice->getCoord()->getX(), 1);  // still alive
}

TEST_F(GphParticleSystemTest, CopiesAreDeepAndGameParticlesBecomePlainRectangles) {
    DriftingSystem system;
    system.addParticle(new Spark(10, 20));
    system.addParticle(new Spark(30, 40));
    // The copy builds new particles instead of sharing pointers. They come back as GphRect
    // whatever subclass was added, with coordinates and order kept.
    DriftingSystem copy(system);
    ASSERT_EQ(copy.getParticleCount(), 2u);
    for (GphObject* particle : copy.getParticles()) {
        EXPECT_FALSE(system.hasParticle(particle));
        EXPECT_EQ(typeid(*particle), typeid(GphRect));
    }
    EXPECT_EQ(copy.getParticles().back()->getCoord()->getX(), 30);

    DriftingSystem assigned;
    assigned.addParticle(point(1, 1));  // deleted by the assignment
    // Assignment replaces the target's own particle with copies of the source's. Self-assignment
    // keeps both copies. Clearing the source afterwards shows the copies are independent.
    assigned = system;
    assigned = assigned;
    system.clearParticles();
    EXPECT_EQ(system.getParticleCount(), 0u);
    ASSERT_EQ(assigned.getParticleCount(), 2u);
    EXPECT_EQ(assigned.getParticles().front()->getCoord()->getY(), 20);
}

TEST_F(GphParticleSystemTest, SetParticlesReplacesAndTakesOwnership) {
    DriftingSystem system;
    system.addParticle(point(1, 1));
    // setParticles drops the existing particle and takes the new list in order, so the front is
    // the point at x 2.
    system.setParticles({point(2, 2), point(3, 3)});
    EXPECT_EQ(system.getParticleCount(), 2u);
    EXPECT_EQ(system.getParticles().front()->getCoord()->getX(), 2);
}

}  // namespace
