#include "Base/Gph/GphModelMatrix.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "support/TestWindow.h"

namespace {

using Turn = GphModelMatrix::Turn;

// An offset from the camera with an orientation and a spin.
struct Placement {
    const char* what;
    float dx;
    float dy;
    float dz;
    Turn orientation;
    Turn spin;
};

// The matrix the driver makes of the placement with its own translate and
// rotate calls, each turn skipped when its axis is zero.
void driverMatrix(const Placement& placement, float* matrix) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(placement.dx, placement.dy, placement.dz);
    for (const Turn& turn : {placement.orientation, placement.spin}) {
        if (turn.x != 0 || turn.y != 0 || turn.z != 0) {
            glRotatef(turn.degrees, turn.x, turn.y, turn.z);
        }
    }
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
}

// The same numbers as the driver's own calls, so that a picture drawn with
// the matrix has the very pixels it had; one matrix goes through all the
// cases in turn, so that turns kept from the case before never stand in
// for changed ones.
TEST(GphModelMatrixTest, HoldsTheNumbersOfTheDriversTranslateAndRotate) {
    ASSERT_NE(TestWindow::open(), nullptr);
    const Turn none = {0, 0, 0, 0};
    const Placement cases[] = {
        {"offset alone", 123.4f, -56.7f, -10, none, none},
        {"heading about z", -310.25f, 77.5f, 0, {37.5f, 0, 0, 1}, none},
        {"same heading, moved", 12.5f, -8.75f, -3, {37.5f, 0, 0, 1}, none},
        {"heading about -z", 1.5f, 2.5f, 0, {-123.75f, 0, 0, -1}, none},
        {"tilt about x, spin about a slanted axis",
         640.5f,
         -0.5f,
         -2,
         {20, 1, 0, 0},
         {1234.567f, 0.3f, 0.7f, 0.2f}},
        {"tilt about -x, spin about y", -1, 1, 0, {200, -1, 0, 0}, {45, 0, 1, 0}},
        {"spin about -y", 0, 0, 0, none, {-91, 0, -0.5f, 0}},
        {"tilt about a slanted axis, spin about z",
         5000,
         4999.5f,
         -20,
         {15, 0.2f, 0.9f, 0.1f},
         {359.9f, 0, 0, 1}},
        {"zero angle about a slanted axis", 7, 8, 9, {0, 0.5f, 0.5f, 0}, none},
        {"an axis too short to turn about", 7, 8, 9, {30, 1e-5f, 1e-5f, 0}, none},
        {"heading about z once more", 3, 4, 0, {37.5f, 0, 0, 1}, none},
    };
    GphModelMatrix model;
    for (const Placement& placement : cases) {
        SCOPED_TRACE(placement.what);
        float expected[GphModelMatrix::kEntries];
        driverMatrix(placement, expected);
        const float* composed = model.compose(placement.dx, placement.dy, placement.dz,
                                              placement.orientation, placement.spin);
        for (int entry = 0; entry < GphModelMatrix::kEntries; ++entry) {
            EXPECT_EQ(composed[entry], expected[entry]) << "entry " << entry;
        }
    }
}

}  // namespace
