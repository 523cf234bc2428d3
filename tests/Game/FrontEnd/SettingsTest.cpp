/*
 * Drives the options dialog, and the controls dialog opened from it, through simulated clicks and
 * key presses on a running front end. Each test then checks the app's live state (window mode,
 * SDL_mixer music, sound effects, profile difficulty, bindings) and the bytes written to the user
 * files. SettingsTest's SetUp opens the options screen, and ControlsTest builds on it by clicking
 * through to the controls screen, so every test starts with its dialog already shown. Drawn frames
 * are compared pixel by pixel to tell which difficulty box carries a mark. Files are checked by
 * offset: game.dat through kFlagsOffset, controls.dat through binding indices.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Base/Ui/UiKeyBox.h"
#include "FrontEndTest.h"
#include "Game/Campaign/Options.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/ControlsWindow.h"

namespace {

// The options dialog's controls.
const double kFullScreenX = 260, kFullScreenY = 243;
// kMusicY and kSoundY serve both the mute switches at kMuteX and the volume sliders, which lie on
// the same two rows.
const double kMuteX = 547, kMusicY = 369, kSoundY = 329;
const double kSliderMiddleX = 383;
// The difficulty boxes share one x and are 30 apart, from hard at 183 to easy at 243.
const double kDifficultyX = 535, kEasyY = 243, kNormalY = 213, kHardY = 183;
const double kAcceptX = 400, kAcceptY = 134.5;
const double kControlsX = 263, kControlsY = 196.5;

// "game.dat": the flags lie after 1257 filler bytes.
const size_t kFlagsOffset = 1257;

class SettingsTest : public FrontEndTest {
protected:
    // Pixel reading is switched on and the options are stored before start(), so both are in place
    // when the app starts. Space and then the click at (577, 210) must bring up the options
    // screen, which the ASSERT checks before any test runs.
    void SetUp() override {
        FrontEndTest::SetUp();
        ShownFrames::readPixels();
        storeWindowedOptions();
        start();
        press(SDLK_SPACE);
        click(577, 210);
        ASSERT_EQ(currentScreen(), "options");
    }
    const Options* options() const { return app->getOptions(); }
    GphWindow* window() const { return app->getWindow(); }
};

// Full screen must take effect on the click itself, not when the dialog closes, and the camera
// must then stand at (400, 300).
TEST_F(SettingsTest, FullScreenSwitchesAtOnceWithTheCameraOnTheScreen) {
    click(kFullScreenX, kFullScreenY);
    EXPECT_TRUE(window()->isFullScreen());
    EXPECT_TRUE(options()->isFullScreen());
    const ShpCoord* camera = window()->getCamera()->getPosition();
    EXPECT_EQ(camera->getX(), 400.0);
    EXPECT_EQ(camera->getY(), 300.0);

    // A second click on the same box switches back to windowed, in the window and in the option
    // alike.
    click(kFullScreenX, kFullScreenY);
    EXPECT_FALSE(window()->isFullScreen());
    EXPECT_FALSE(options()->isFullScreen());
}

// A refused switch leaves the option at the mode in force, and the box with
// it, so the next click tries again.
TEST_F(SettingsTest, ARefusedFullScreenKeepsTheWindowTheOptionAndTheBox) {
    // VideoModes::refuseFullScreen makes the mode switch fail, so the click must log the error and
    // leave both the window and the stored option windowed.
    VideoModes::refuseFullScreen(true);
    click(kFullScreenX, kFullScreenY);
    EXPECT_TRUE(log.contains("ERROR! Failed to set video mode!"));
    EXPECT_FALSE(window()->isFullScreen());
    EXPECT_FALSE(options()->isFullScreen());

    // With refusal off, the same box switches on the next click, which shows that the refused
    // click left it ready to try again.
    VideoModes::refuseFullScreen(false);
    click(kFullScreenX, kFullScreenY);
    EXPECT_TRUE(window()->isFullScreen());
    EXPECT_TRUE(options()->isFullScreen());

    // Escape closes the options and writes game.dat, whose first flag byte at kFlagsOffset must
    // then be 1.
    press(SDLK_ESCAPE);
    EXPECT_EQ(fileBytes(userFile("game.dat")).at(kFlagsOffset), 1);
}

TEST_F(SettingsTest, MusicAndSoundSwitchesActAtOnce) {
    // Music must already be playing when the options open, or switching it off below would prove
    // nothing.
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    click(kMuteX, kMusicY);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(options()->isMusicOn());
    click(kMuteX, kMusicY);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the title track starts again";
    EXPECT_TRUE(options()->isMusicOn());

    click(kMuteX, kSoundY);
    EXPECT_FALSE(SndSoundEffect::isEnabled());
    EXPECT_FALSE(options()->isSoundOn());
    click(kMuteX, kSoundY);
    EXPECT_TRUE(SndSoundEffect::isEnabled());
}

TEST_F(SettingsTest, VolumeSlidersSetTheVolumeFromWhereTheyAreClicked) {
    click(kSliderMiddleX, kMusicY);
    EXPECT_EQ(options()->getMusicVolume(), 64);
    // Mix_VolumeMusic(-1) reads SDL_mixer's music volume without setting it, so this checks the
    // mixer as well as the stored option.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    // The margins of the track are not part of it.
    click(274, kMusicY);
    // 274 falls in the margin, so the volume stays at the 64 set by the middle click.
    EXPECT_EQ(options()->getMusicVolume(), 64);
    // 277 is already on the track and gives 0, its low end.
    click(277, kMusicY);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);

    click(kSliderMiddleX, kSoundY);
    EXPECT_EQ(options()->getSoundVolume(), 64);
    EXPECT_EQ(SndSoundEffect::getVolumeAll(), 64);
}

// The sound volume reaches the effects made later as well, such as the
// ships of the next chapter.
TEST_F(SettingsTest, TheSoundVolumeHoldsForEffectsMadeLater) {
    // The volume is set before the effect exists, so create must hand the new effect the current
    // volume of 64. destroy frees the effect at the end.
    click(kSliderMiddleX, kSoundY);
    SndSoundEffect* later = SndSoundEffect::create("powerup.ogg");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->getVolume(), 64);
    SndSoundEffect::destroy(&later);
}

// The mark of a difficulty box: the box's left end, where the tick goes.
bool markDrawn(double boxY, const ShownFrames::Frame& unchecked, const ShownFrames::Frame& frame) {
    // Scans columns 475 to 499 and rows boxY-8 to boxY+8. It returns true at the first pixel whose
    // colour differs from the reference frame, which must show that box unchecked. A frame that
    // matches the reference over that whole area returns false.
    for (int x = 475; x < 500; ++x) {
        for (int y = static_cast<int>(boxY) - 8; y <= boxY + 8; ++y) {
            if (!sameColour(frame.at(x, y), unchecked.at(x, y))) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(SettingsTest, DifficultyBoxesActAsOneGroupForTheCurrentProfile) {
    // The pointer moves to (5, 595), away from every control, before each compared frame, so its
    // position is the same in both. This first frame shows normal checked, as the dialog opens.
    moveTo(5, 595);
    frame();
    const ShownFrames::Frame normal = ShownFrames::last();
    click(kDifficultyX, kHardY);
    EXPECT_EQ(app->getProfile()->getDifficulty(), Difficulty::Hard);
    // The profiles are written at once.
    EXPECT_NE(fileBytes(userFile("profiles.dat")).find("0 2\nPlayer 1\n"), std::string::npos);

    // Clicking the box that is already checked must leave hard selected; a box in the group does
    // not uncheck itself.
    click(kDifficultyX, kHardY);
    EXPECT_EQ(app->getProfile()->getDifficulty(), Difficulty::Hard);
    moveTo(5, 595);
    frame();
    const ShownFrames::Frame hard = ShownFrames::last();
    // The argument order picks the reference. Hard's mark shows against the normal frame, normal's
    // mark shows against the hard frame, and easy looks the same in both.
    EXPECT_TRUE(markDrawn(kHardY, normal, hard)) << "still checked";
    EXPECT_TRUE(markDrawn(kNormalY, hard, normal)) << "normal unchecked";
    EXPECT_FALSE(markDrawn(kEasyY, normal, hard));

    click(kDifficultyX, kEasyY);
    EXPECT_EQ(app->getProfile()->getDifficulty(), Difficulty::Easy);
}

// The slider, the mute and the difficulty act at once in memory. game.dat keeps its old sound flag
// until accept closes the dialog.
TEST_F(SettingsTest, ClosingWritesTheOptionsAndARestartKeepsThem) {
    click(kSliderMiddleX, kMusicY);
    click(kMuteX, kSoundY);
    click(kDifficultyX, kHardY);
    // kFlagsOffset + 2 is the flag that the sound mute clears: it reads 1 while the dialog is open
    // and 0 once accept has written the file.
    EXPECT_EQ(fileBytes(userFile("game.dat")).at(kFlagsOffset + 2), 1)
        << "nothing is written before the dialog closes";
    click(kAcceptX, kAcceptY);
    EXPECT_EQ(currentScreen(), "main menu");
    EXPECT_TRUE(log.contains("Writing options to: " + userFile("game.dat")));
    EXPECT_TRUE(log.contains("Writing control mappings to: " + userFile("controls.dat")));
    EXPECT_EQ(fileBytes(userFile("game.dat")).at(kFlagsOffset + 2), 0);

    // After restart() the app must hold the same music volume in the options and in SDL_mixer,
    // sound off in both places, and hard difficulty for the profile.
    restart();
    EXPECT_EQ(options()->getMusicVolume(), 64);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    EXPECT_FALSE(options()->isSoundOn());
    EXPECT_FALSE(SndSoundEffect::isEnabled());
    EXPECT_EQ(app->getProfile()->getDifficulty(), Difficulty::Hard);
}

TEST_F(SettingsTest, TheDialogShowsTheSettingsInForceWhenOpened) {
    // The settings are changed through the app while the dialog is open. Escape and the same click
    // then reopen the dialog, which must show what the app now holds rather than what the dialog
    // last showed.
    app->setMusicVolume(0);
    app->setDifficulty(Difficulty::Easy);
    press(SDLK_ESCAPE);
    click(577, 210);
    moveTo(5, 595);
    frame();
    const ShownFrames::Frame reopened = ShownFrames::last();
    // An empty music bar, easy checked.
    EXPECT_FALSE(sameColour(reopened.at(300, kMusicY), reopened.at(300, kSoundY)));
    // Clicking normal unchecks easy, which gives a frame to compare the reopened one against.
    click(kDifficultyX, kNormalY);
    moveTo(5, 595);
    frame();
    EXPECT_TRUE(markDrawn(kEasyY, ShownFrames::last(), reopened));
}

// The controls dialog, opened from the options.
class ControlsTest : public SettingsTest {
protected:
    // After the options SetUp, the click at (263, 196.5) must open the controls screen. Its window
    // is kept so the editors' text can be read.
    void SetUp() override {
        SettingsTest::SetUp();
        click(kControlsX, kControlsY);
        ASSERT_EQ(currentScreen(), "controls");
        controls = screen<ControlsWindow>();
    }
    std::string keyText(int row) const { return controls->getKeyEditor(row)->getText(); }
    std::string joystickText(int row) const { return controls->getJoystickEditor(row)->getText(); }
    // Rows top to bottom: thrust, turn left, turn right, brake, fire,
    // objective arrow, abort.
    static double rowY(int row) {
        const double y[] = {400, 360, 320, 280, 240, 200, 162};
        return y[row];
    }
    // Each row has a key editor at x 408 and a joystick editor at x 521.
    void clickKeyEditor(int row) { click(408, rowY(row)); }
    void clickJoystickEditor(int row) { click(521, rowY(row)); }

    ControlsWindow* controls = nullptr;
};

// Options' bindings by index.
const int kTurnLeft = 0;
// Editor rows and binding indices differ: row 0 (thrust) edits bindings[kThrust], index 2, while
// row 1 (turn left) edits index 0, as the capture test shows.
const int kThrust = 2;
const int kBrake = 3;
const int kFire = 4;
const int kArrow = 5;
const int kAbort = 6;

TEST_F(ControlsTest, ShowsTheDefaultBindingsRowByRow) {
    // Rows 5 and 6 have no joystick binding and show empty text.
    const std::string keys[] = {"UP", "LEFT", "RIGHT", "DOWN", "SPACE", "A", "Q"};
    const std::string joystick[] = {"JOY UP",   "JOY LEFT", "JOY RIGHT", "JOY DOWN",
                                    "JOY BTN1", "",         ""};
    for (int row = 0; row < ControlsWindow::kRowCount; ++row) {
        EXPECT_EQ(keyText(row), keys[row]) << "row " << row;
        EXPECT_EQ(joystickText(row), joystick[row]) << "row " << row;
    }
}

TEST_F(ControlsTest, ACapturedKeyIsStoredInTheOptionsAtOnce) {
    clickKeyEditor(0);
    // While the editor waits for a key, it shows empty text.
    EXPECT_EQ(keyText(0), "") << "waiting for a key";
    press(SDLK_w);
    // A printable key is stored as its upper-case character with keyCode -1. The arrow key below
    // is stored as a code with key 0.
    EXPECT_EQ(options()->bindings[kThrust].key, 'W');
    EXPECT_EQ(options()->bindings[kThrust].keyCode, -1);
    EXPECT_EQ(keyText(0), "W");

    // The same key may stand in two rows.
    clickKeyEditor(0);
    // There is no duplicate check: row 0 takes LEFT's code 4, which row 1 already holds, and both
    // rows show LEFT.
    press(SDLK_LEFT);
    EXPECT_EQ(options()->bindings[kThrust].key, 0);
    EXPECT_EQ(options()->bindings[kThrust].keyCode, 4);
    EXPECT_EQ(options()->bindings[kTurnLeft].keyCode, 4);
    EXPECT_EQ(keyText(0), "LEFT");
    EXPECT_EQ(keyText(1), "LEFT");
}

TEST_F(ControlsTest, ShiftAndShiftedSymbolsBindTheirKeys) {
    clickKeyEditor(3);
    // Shift binds as code 0 and is named SHIFT. With shift held, the 1 key binds as '1', not as a
    // shifted symbol.
    press(SDLK_LSHIFT);
    EXPECT_EQ(options()->bindings[kBrake].keyCode, 0);
    EXPECT_EQ(keyText(3), "SHIFT");
    clickKeyEditor(5);
    press(SDLK_1, KMOD_LSHIFT);
    EXPECT_EQ(options()->bindings[kArrow].key, '1');
    EXPECT_EQ(options()->bindings[kArrow].keyCode, -1);
}

TEST_F(ControlsTest, EscapeInAKeyEditorKeepsItsBindingThenClosesTheOptions) {
    clickKeyEditor(4);
    // The first escape only cancels the capture, so the dialog stays and fire keeps its space.
    press(SDLK_ESCAPE);
    EXPECT_EQ(currentScreen(), "controls");
    EXPECT_EQ(options()->bindings[kFire].key, ' ');
    EXPECT_EQ(keyText(4), "SPACE");
    // The second escape leaves both the controls and the options for the main menu and writes
    // controls.dat, whose byte at kFire is read as fire's key.
    press(SDLK_ESCAPE);
    EXPECT_EQ(currentScreen(), "main menu");
    EXPECT_EQ(fileBytes(userFile("controls.dat")).at(kFire), ' ');
}

TEST_F(ControlsTest, AJoystickEditorWaitsForTheJoystickOnly) {
    clickJoystickEditor(5);
    // A waiting joystick editor ignores keyboard input, escape included, so the screen stays open
    // and the binding stays -1.
    press(SDLK_ESCAPE);
    press(SDLK_x);
    EXPECT_EQ(currentScreen(), "controls");
    EXPECT_EQ(options()->bindings[kArrow].joystickCode, -1);
    // Joystick button 2 is stored as code 6 and named JOY BTN3.
    joystickButton(2);
    EXPECT_EQ(options()->bindings[kArrow].joystickCode, 6);
    EXPECT_EQ(joystickText(5), "JOY BTN3");
}

TEST_F(ControlsTest, ClickingAnotherEditorAbandonsTheFirst) {
    clickKeyEditor(0);
    // Clicking row 3 abandons row 0's capture: row 0 shows UP again, thrust keeps code 6, and the
    // next key goes to brake.
    clickKeyEditor(3);
    EXPECT_EQ(keyText(0), "UP");
    press(SDLK_s);
    EXPECT_EQ(options()->bindings[kBrake].key, 'S');
    EXPECT_EQ(options()->bindings[kThrust].keyCode, 6);
}

TEST_F(ControlsTest, AcceptReturnsToTheOptionsWritingNothingUntilTheyClose) {
    // Abort gets K, then row 2's capture is left open when accept at (400, 108.5) returns to the
    // options.
    clickKeyEditor(6);
    press(SDLK_k);
    clickKeyEditor(2);
    click(400, 108.5);
    EXPECT_EQ(currentScreen(), "options");
    EXPECT_EQ(options()->bindings[1].keyCode, 5) << "the abandoned capture keeps its binding";
    // controls.dat still holds the old Q at kAbort, because nothing is written while the options
    // stay open.
    EXPECT_EQ(fileBytes(userFile("controls.dat")).at(kAbort), 'Q');

    click(kControlsX, kControlsY);
    // Reopening the controls shows K, so the binding is kept in the options between dialogs.
    EXPECT_EQ(keyText(6), "K");
    click(400, 108.5);
    // The call log is cleared so that front() is the first call the game receives when escape
    // closes the options.
    app->game->calls.clear();
    press(SDLK_ESCAPE);
    EXPECT_EQ(fileBytes(userFile("controls.dat")).at(kAbort), 'K');
    EXPECT_EQ(app->game->calls.front(), "setControls");
}

}  // namespace
