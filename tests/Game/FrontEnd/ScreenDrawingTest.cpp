/*
 * Checks what the front end actually puts on screen by reading back the pixels of each shown frame
 * and comparing them with pixels of the source pictures. A full-screen picture is drawn with its
 * pixel (112, 212) at the screen's corner, so showsPicture and drawnOver shift each screen point
 * by that much before reading the picture. show() moves the pointer to a spot clear of every
 * button, draws a frame and returns it, so buttons are unlit unless a test moves the pointer
 * itself. The tests cover the start-up title frame, paging in the tutorial and when its textures
 * are loaded, dialogs drawn over the screens beneath them, full screens drawn alone, high-score
 * text alignment, the greeting and the lighting of menu buttons.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Base/Gph/GphImage.h"
#include "Base/Gph/GphTexture.h"
#include "FrontEndTest.h"
#include "Game/FrontEnd/HighScoreWindow.h"
#include "Game/FrontEnd/MainMenuWindow.h"
#include "Game/FrontEnd/TutorialWindow.h"
#include "support/SdlEvents.h"

namespace {

// A full-screen picture shows its pixel (112, 212) at the screen's corner.
const int kPictureLeft = 112;
const int kPictureBottom = 212;

struct Point {
    int x;
    int y;
};

::testing::AssertionResult showsPicture(const ShownFrames::Frame& frame, const std::string& file,
                                        const Point& point) {
    // Returns the comparison's assertion result with the point and the file appended, so a failing
    // EXPECT names the exact pixel.
    return sameColour(frame.at(point.x, point.y),
                      picturePixel(file, kPictureLeft + point.x, kPictureBottom + point.y))
           << " at (" << point.x << ", " << point.y << ") for " << file;
}

// How many of the tutorial's four page pictures some texture holds.
int heldInstructionPictures() {
    // A set counts each page once, even if several textures hold the same picture.
    std::set<std::string> held;
    for (const GphTexture* texture : GphTexture::getTextures()) {
        const GphImage* image = texture->getImage();
        for (int page = 1; image != nullptr && page <= 4; ++page) {
            const std::string name = "/instructions" + std::to_string(page) + ".png";
            const std::string& file = image->getFileName();
            // Only the end of the path is matched, so the folder the picture is loaded from does
            // not matter; the size check comes first, so compare never starts before the beginning
            // of a shorter name.
            if (file.size() >= name.size() &&
                file.compare(file.size() - name.size(), name.size(), name) == 0) {
                held.insert(name);
            }
        }
    }
    return static_cast<int>(held.size());
}

class ScreenDrawingTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        // Pixel reading is turned on after the harness is set up and before start(), so the frame
        // drawn during start-up is captured as well.
        ShownFrames::readPixels();
    }
    // Draws a frame with the pointer out of the way of every button.
    ShownFrames::Frame show() {
        moveTo(5, 595);
        frame();
        return ShownFrames::last();
    }
};

TEST_F(ScreenDrawingTest, TheTitleShowsWhileTheOtherScreensLoadAndItsButtonOnceTheyHave) {
    start();
    // The one frame drawn during start-up came before the other screens.
    EXPECT_EQ(app->game->framesShownBefore, 1);
    EXPECT_EQ(ShownFrames::count(), 1);
    const ShownFrames::Frame& loading = ShownFrames::first();
    for (const Point& point : {Point{100, 500}, Point{400, 300}, Point{700, 150}, Point{400, 50}}) {
        EXPECT_TRUE(showsPicture(loading, "title.png", point));
    }
    const ShownFrames::Frame started = show();
    EXPECT_TRUE(showsPicture(started, "title.png", {100, 500}));
    // The point (400, 50) shows the title picture while loading and differs once start-up has
    // finished, which is where the continue button appears.
    EXPECT_FALSE(sameColour(started.at(400, 50), loading.at(400, 50)))
        << "the continue button is shown";
}

TEST_F(ScreenDrawingTest, TutorialTurnsItsFourPagesWithinTheirEnds) {
    start();
    press(SDLK_SPACE);
    click(577, 285);
    const Point middle = {400, 300};
    EXPECT_TRUE(showsPicture(show(), "instructions1.png", middle));
    TutorialWindow* tutorial = screen<TutorialWindow>();
    ASSERT_NE(tutorial, nullptr);

    click(100, 40);
    // On page 0 the previous-page click at (100, 40) leaves the page unchanged.
    EXPECT_EQ(tutorial->getPage(), 0) << "no page before the first";
    const std::vector<std::string> pages = {"instructions2.png", "instructions3.png",
                                            "instructions4.png", "instructions4.png"};
    for (const std::string& page : pages) {
        click(700, 40);
        EXPECT_TRUE(showsPicture(show(), page, middle));
    }
    EXPECT_EQ(tutorial->getPage(), 3);
    click(100, 40);
    EXPECT_TRUE(showsPicture(show(), "instructions3.png", middle));

    // The page is kept when the tutorial is left and opened again.
    press(SDLK_ESCAPE);
    click(577, 285);
    // Escape and the same menu click return the same TutorialWindow object, so its page survives.
    EXPECT_EQ(screen<TutorialWindow>(), tutorial);
    EXPECT_TRUE(showsPicture(show(), "instructions3.png", middle));
    click(700, 40);
    EXPECT_EQ(tutorial->getPage(), 3);
    click(100, 40);
    click(100, 40);
    EXPECT_EQ(tutorial->getPage(), 1);
}

TEST_F(ScreenDrawingTest, TheTutorialHoldsItsPicturesOnlyWhileItIsOpen) {
    start();
    EXPECT_EQ(heldInstructionPictures(), 0) << "not loaded at start-up";
    press(SDLK_SPACE);
    click(577, 285);
    EXPECT_EQ(heldInstructionPictures(), 4);
    click(700, 40);
    press(SDLK_ESCAPE);
    EXPECT_EQ(currentScreen(), "main menu");
    // The pictures are released when the tutorial is left, both by Escape here and by the click at
    // (400, 40) below.
    EXPECT_EQ(heldInstructionPictures(), 0);

    click(577, 285);
    EXPECT_EQ(heldInstructionPictures(), 4);
    // The page set before leaving (index 1) is kept, even though the pictures were loaded again.
    EXPECT_TRUE(showsPicture(show(), "instructions2.png", {400, 300}));
    click(400, 40);
    EXPECT_EQ(currentScreen(), "main menu");
    EXPECT_EQ(heldInstructionPictures(), 0);
}

TEST_F(ScreenDrawingTest, APageButtonThatStopsAnsweringGoesDark) {
    start();
    press(SDLK_SPACE);
    click(577, 285);
    const ShownFrames::Frame unlit = show();
    click(700, 40);
    // The pointer stays on the previous-page button as it turns to page 1.
    click(100, 40);
    frame();
    EXPECT_TRUE(sameColour(ShownFrames::last().at(100, 40), unlit.at(100, 40)));
    for (int k = 0; k < 3; ++k) {
        click(700, 40);
    }
    frame();
    // Four next-page clicks in total reach the last page, so the next-page button goes dark in the
    // same way.
    EXPECT_TRUE(sameColour(ShownFrames::last().at(700, 40), unlit.at(700, 40)));
}

// The point of a dialog where its picture is most opaque, searched along a
// row of the screen; the dialog's corner lies at (left, bottom).
Point opaquePoint(const std::string& file, int left, int bottom, int y, int fromX) {
    // Screen x minus the dialog's left edge gives the picture's x, and the same holds for y; 200
    // columns are searched, and ties keep the leftmost point because the comparison is strict.
    // Requiring an alpha of at least 128 makes the dialog clearly change that pixel.
    const int kMinAlpha = 128;
    Point best = {fromX, y};
    int bestAlpha = -1;
    for (int x = fromX; x < fromX + 200; ++x) {
        const int alpha = pictureAlpha(file, x - left, y - bottom);
        if (alpha > bestAlpha) {
            best = {x, y};
            bestAlpha = alpha;
        }
    }
    EXPECT_GE(bestAlpha, kMinAlpha) << file << " on row " << y;
    return best;
}

TEST_F(ScreenDrawingTest, DialogsAreDrawnOverTheScreensTheyWereOpenedFrom) {
    start();
    press(SDLK_SPACE);
    const ShownFrames::Frame menu = show();
    const Point besideEveryDialog = {60, 300};
    const Point inOptionsOnly = {630, 470};

    click(577, 210);
    const ShownFrames::Frame options = show();
    // A point beside the options dialog still shows the menu, so the menu is drawn beneath it.
    EXPECT_TRUE(sameColour(options.at(60, 300), menu.at(60, 300)));
    const Point optionsPoint = opaquePoint("optionsdialog.png", 145, 101, 470, 380);
    EXPECT_FALSE(sameColour(options.at(optionsPoint.x, optionsPoint.y),
                            menu.at(optionsPoint.x, optionsPoint.y)));

    click(263, 196.5);
    const ShownFrames::Frame controls = show();
    EXPECT_TRUE(sameColour(controls.at(besideEveryDialog.x, besideEveryDialog.y),
                           menu.at(besideEveryDialog.x, besideEveryDialog.y)));
    // Controls is drawn over options, which is drawn over the menu: a point covered only by
    // options matches the options frame.
    EXPECT_TRUE(sameColour(controls.at(inOptionsOnly.x, inOptionsOnly.y),
                           options.at(inOptionsOnly.x, inOptionsOnly.y)));
    const Point controlsPoint = opaquePoint("controlsdialog.png", 199, 70, 515, 380);
    EXPECT_FALSE(sameColour(controls.at(controlsPoint.x, controlsPoint.y),
                            options.at(controlsPoint.x, controlsPoint.y)));

    press(SDLK_ESCAPE);
    click(215, 37);
    const ShownFrames::Frame profiles = show();
    EXPECT_TRUE(sameColour(profiles.at(besideEveryDialog.x, besideEveryDialog.y),
                           menu.at(besideEveryDialog.x, besideEveryDialog.y)));
    const Point profilesPoint = opaquePoint("profiledialog.png", 199, 70, 515, 380);
    EXPECT_FALSE(sameColour(profiles.at(profilesPoint.x, profilesPoint.y),
                            menu.at(profilesPoint.x, profilesPoint.y)));
}

TEST_F(ScreenDrawingTest, FullScreensAreDrawnAlone) {
    start();
    press(SDLK_SPACE);
    EXPECT_TRUE(showsPicture(show(), "mainmenu.png", {60, 300}));
    click(577, 135);
    EXPECT_TRUE(showsPicture(show(), "highscorescreen.png", {60, 300}));
    press(SDLK_ESCAPE);

    click(577, 360);
    ASSERT_EQ(currentScreen(), "game");
    // The calls are cleared so that only the calls made by the next frame are recorded; that frame
    // must make a single draw call and must show black outside what the game draws.
    app->game->calls.clear();
    const ShownFrames::Frame game = show();
    EXPECT_TRUE(sameColour(game.at(60, 300), {0, 0, 0})) << "nothing but the game screen";
    EXPECT_EQ(app->game->calls, (std::vector<std::string>{"draw"}));

    // The main loop asks the game screen for its frame time.
    SdlEvents::push(SdlEvents::quit());
    // calls[0] is still the draw from show(), so the main loop's first new call, its question for
    // the frame time, lands at index 1.
    app->run();
    EXPECT_EQ(app->game->calls.at(1), "getMinFrameTime");
}

// Some pixel in the area differs from the background picture.
bool drawnOver(const ShownFrames::Frame& frame, const std::string& file, int left, int right,
               int y) {
    for (int x = left; x <= right; ++x) {
        // Thirteen pixel rows around y are scanned so that text counts as drawn whichever of those
        // rows it covers; the scan stops at the first pixel that differs from the background.
        for (int dy = -6; dy <= 6; ++dy) {
            if (!sameColour(frame.at(x, y + dy),
                            picturePixel(file, kPictureLeft + x, kPictureBottom + y + dy))) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(ScreenDrawingTest, HighScoreNamesStartAtTheLeftAndNumbersEndAtTheRight) {
    start();
    press(SDLK_SPACE);
    click(577, 135);
    const ShownFrames::Frame table = show();
    const std::string file = "highscorescreen.png";
    // Row 0: "Cal Corvin", "100000", "5".
    EXPECT_TRUE(drawnOver(table, file, 150, 160, 400));
    // "100000" shows pixels right before x 557 but none from 360 to 405, and "5" ends near 646
    // with nothing at 575 to 600. Numbers are therefore aligned to their right ends, while the
    // name starts at x 150.
    EXPECT_FALSE(drawnOver(table, file, 360, 405, 400));
    EXPECT_TRUE(drawnOver(table, file, 545, 557, 400));
    EXPECT_FALSE(drawnOver(table, file, 420, 440, 400));
    EXPECT_TRUE(drawnOver(table, file, 640, 646, 400));
    EXPECT_FALSE(drawnOver(table, file, 575, 600, 400));
    // Row 7 is filled as well, row 8 does not exist.
    EXPECT_TRUE(drawnOver(table, file, 150, 160, 120));
}

TEST_F(ScreenDrawingTest, TheGreetingShowsThePlayersName) {
    start();
    press(SDLK_SPACE);
    MainMenuWindow* menu = screen<MainMenuWindow>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getWelcomeText(), "Welcome,");
    EXPECT_EQ(menu->getNameText(), "Player 1!");
    const ShownFrames::Frame player1 = show();

    // The profile dialog renames the player to Ann.
    click(215, 37);
    // The Rename button, eight backspaces to clear "Player 1", then Shift+A, n and n type "Ann";
    // the click at (400, 108.5) is Accept.
    click(543, 388.5);
    for (int i = 0; i < 8; ++i) {
        press(SDLK_BACKSPACE);
    }
    press(SDLK_a, KMOD_LSHIFT);
    press(SDLK_n);
    press(SDLK_n);
    click(400, 108.5);
    ASSERT_EQ(currentScreen(), "main menu");
    EXPECT_EQ(menu->getNameText(), "Ann!");
    const ShownFrames::Frame ann = show();
    bool changed = false;
    // Some pixel on the name's line at y 342, between x 150 and 280, must change, while the
    // welcome line at y 367 stays the same.
    for (int x = 150; x <= 280 && !changed; ++x) {
        changed = !sameColour(ann.at(x, 342), player1.at(x, 342));
    }
    EXPECT_TRUE(changed);
    EXPECT_TRUE(sameColour(ann.at(215, 367), player1.at(215, 367)));
}

TEST_F(ScreenDrawingTest, MenuButtonsAreUnlitWhenTheMenuComesBack) {
    start();
    press(SDLK_SPACE);
    const ShownFrames::Frame unlit = show();
    moveTo(577, 210);
    frame();
    EXPECT_FALSE(sameColour(ShownFrames::last().at(577, 225), unlit.at(577, 225)))
        << "lit under the pointer";
    click(577, 210);
    press(SDLK_ESCAPE);
    // The pointer is not moved between the click that opens options and this frame, yet the button
    // at (577, 225) must be drawn unlit after Escape returns to the menu.
    frame();
    EXPECT_TRUE(sameColour(ShownFrames::last().at(577, 225), unlit.at(577, 225)));
}

}  // namespace
