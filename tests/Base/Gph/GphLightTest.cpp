/*
 * Tests GphLight against the OpenGL light state of the window that DrawingTest provides. Each
 * light is drawn into GL_LIGHT0, and its effect is read back with glGetLightfv and glGetFloatv.
 * SetUp switches the light off and presets a spot cut-off and exponent, so a test can tell whether
 * a draw sent values of its own. TearDown puts back OpenGL's defaults for the drawing tests that
 * run later.
 */
#include "Base/Gph/GphLight.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "support/DrawingTest.h"

namespace {

const float kWhite[4] = {1, 1, 1, 1};
// A fourth value of 1 makes a position a point rather than a direction.
const float kAtCentre[4] = {0, 0, 0, 1};
// A cut-off and an exponent no light here sets, preset to see whether a
// draw sends its own.
const float kPresetCutoff = 45;
const float kPresetExponent = 7;

// Lights set up in the game's window; their effect is read back from
// OpenGL's light state.
class GphLightTest : public DrawingTest {
protected:
    void SetUp() override {
        // Stops this SetUp when the base setup has already failed, so no OpenGL call runs without
        // a window.
        ASSERT_NO_FATAL_FAILURE(DrawingTest::SetUp());
        glDisable(GL_LIGHT0);
        glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, kPresetCutoff);
        glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, kPresetExponent);
    }
    // Back to OpenGL's defaults for the other drawing tests.
    void TearDown() override {
        // OpenGL's default global ambient; 180 and 0 below are its default cut-off and exponent.
        const float defaultAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, defaultAmbient);
        glDisable(GL_LIGHT0);
        glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);
        glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 0);
    }
    // Reads only the first float, so it serves single-valued names such as the cut-off and
    // exponent.
    static float lightValue(GLenum name) {
        float value = 0;
        glGetLightfv(GL_LIGHT0, name, &value);
        return value;
    }
    // The chapter's light: a point light at its centre, specular only.
    static std::unique_ptr<GphLight> pointLight(float spotValue) {
        const ShpCoord centre(100000, 25000, 100000);
        // The arguments are centre, light id, position, ambient, diffuse, specular, spot
        // direction, then the spot exponent and the angle, both given spotValue.
        return std::make_unique<GphLight>(&centre, GL_LIGHT0, kAtCentre, nullptr, nullptr, kWhite,
                                          nullptr, spotValue, spotValue);
    }
};

TEST_F(GphLightTest, NegativeSpotValuesAreNotSentAndZeroIsSent) {
    auto light = pointLight(-1);
    EXPECT_EQ(light->draw(), 0);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    // A negative value is not sent, so the presets stay.
    EXPECT_EQ(lightValue(GL_SPOT_CUTOFF), kPresetCutoff);
    EXPECT_EQ(lightValue(GL_SPOT_EXPONENT), kPresetExponent);

    // The temporary light is drawn and destroyed on this one line; zero is a value that is sent.
    pointLight(0)->draw();
    EXPECT_EQ(lightValue(GL_SPOT_CUTOFF), 0.0f);
    EXPECT_EQ(lightValue(GL_SPOT_EXPONENT), 0.0f);
}

TEST_F(GphLightTest, PositionIsTheCentreSeenFromTheCamera) {
    auto light = pointLight(-1);
    light->setAngle(30);  // about a zero axis: no turn
    light->draw();
    float position[4] = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    // The camera stands at (400, 300, 0).
    EXPECT_FLOAT_EQ(position[0], 100000 - 400);
    EXPECT_FLOAT_EQ(position[1], 25000 - 300);
    EXPECT_FLOAT_EQ(position[2], 100000);
    // The fourth value stays 1, so the light stays positional.
    EXPECT_FLOAT_EQ(position[3], 1);
    float specular[4] = {};
    glGetLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    EXPECT_EQ(specular[1], 1.0f);
}

TEST_F(GphLightTest, LightWithoutCentreSetsOnlyTheGlobalAmbient) {
    const float dim[4] = {0.25f, 0.5f, 0.75f, 1};
    // With no centre the light is not positional and draws only the global ambient.
    GphLight ambient(nullptr, GL_LIGHT0, kAtCentre, dim, kWhite, kWhite, nullptr, 0, 0);
    EXPECT_FALSE(ambient.isPositional());
    EXPECT_EQ(ambient.draw(), 0);
    float model[4] = {};
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, model);
    EXPECT_EQ(model[0], 0.25f);
    EXPECT_EQ(model[2], 0.75f);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    // GL_LIGHT0 keeps the cut-off that SetUp preset, so none of its state was sent.
    EXPECT_EQ(lightValue(GL_SPOT_CUTOFF), kPresetCutoff);

    // Without an ambient colour it does nothing at all.
    GphLight nothing(nullptr, GL_LIGHT0, kAtCentre, nullptr, kWhite, kWhite, nullptr, 0, 0);
    nothing.draw();
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, model);
    EXPECT_EQ(model[0], 0.25f);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
}

TEST_F(GphLightTest, DeactivatedLightIsSwitchedOffAndNotInView) {
    auto light = pointLight(-1);
    light->draw();
    ASSERT_TRUE(glIsEnabled(GL_LIGHT0));
    light->deactivate();
    EXPECT_FALSE(light->isInView());
    light->draw();
    // Drawing a deactivated light turns GL_LIGHT0 off.
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    light->activate();
    EXPECT_TRUE(light->isInView());
}

TEST_F(GphLightTest, SettersCopyTheCallersArrays) {
    float colour[4] = {0.1f, 0.2f, 0.3f, 1};
    GphLight light;
    light.setDiffuse(colour);
    // A second call with the same array must free the first copy.
    light.setDiffuse(colour);  // replaces its own copy (checked by the leak checker)
    colour[0] = 0.9f;
    ASSERT_NE(light.getDiffuse(), nullptr);
    // The light holds its own storage, not the caller's array.
    EXPECT_NE(light.getDiffuse(), colour);
    EXPECT_EQ(light.getDiffuse()[0], 0.1f);
    // Passing nullptr clears the colour.
    light.setDiffuse(nullptr);
    EXPECT_EQ(light.getDiffuse(), nullptr);

    float direction[3] = {0, 0, -1};
    light.setSpotDirection(direction);
    direction[2] = 1;
    EXPECT_EQ(light.getSpotDirection()[2], -1.0f);
}

TEST_F(GphLightTest, CloneHoldsItsOwnArraysAndKeepsPositional) {
    const float dim[4] = {0.2f, 0.2f, 0.2f, 1};
    for (const bool positional : {true, false}) {
        SCOPED_TRACE(positional);
        const ShpCoord centre(1, 2, 3);
        // GL_LIGHT0 + 2 checks that the id is copied as given.
        GphLight light(positional ? &centre : nullptr, GL_LIGHT0 + 2, kAtCentre, dim, kWhite,
                       kWhite, kAtCentre, 3, 20);
        std::unique_ptr<GphObject> copy(light.clone());
        auto* clone = dynamic_cast<GphLight*>(copy.get());
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->isPositional(), positional);
        EXPECT_EQ(clone->getId(), GL_LIGHT0 + 2);
        EXPECT_EQ(clone->getSpotExponent(), 3);
        EXPECT_EQ(clone->getSpotAngle(), 20);
        // The clone points at arrays of its own, not at the original's.
        EXPECT_NE(clone->getAmbient(), light.getAmbient());
        EXPECT_EQ(clone->getAmbient()[0], 0.2f);
        const float bright[4] = {0.8f, 0.8f, 0.8f, 1};
        clone->setAmbient(bright);
        // Changing the clone's ambient leaves the original's as it was.
        EXPECT_EQ(light.getAmbient()[0], 0.2f);
        EXPECT_EQ(clone->getSpotDirection()[2], 0.0f);
        EXPECT_EQ(clone->getPosition()[3], 1.0f);
    }
}

}  // namespace
