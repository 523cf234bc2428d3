#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Base/App/AppBase.h"
#include "Base/Ui/UiFont.h"
#include "Base/Ui/UiWindow.h"
#include "support/ScratchBaseFolder.h"
#include "support/TestWindow.h"

// Shared scaffolding of the widget tests: pictures written by the test, a
// small bitmap font over one of them, an application frame that owns the
// test window, a screen that writes down every notice of its children, and
// SDL events pushed through the application's own event pump.
//
// The test window shows world x 0..800 and y 0..600 with one unit per pixel;
// the event helpers take world coordinates and turn them into window pixels.

// The pictures and sounds a test writes itself, in a scratch base data folder.
class UiTestFolder {
public:
    using Rgb = std::array<unsigned char, 3>;

    // Writes "Textures/<name>" in one colour.
    void writeSolid(const std::string& name, int width, int height, const Rgb& colour) const;
    // Writes "Textures/<name>" as vertical stripes: stripe k is widths[k]
    // pixels wide in colours[k].
    void writeStripes(const std::string& name, int height, const std::vector<int>& widths,
                      const std::vector<Rgb>& colours) const;
    // Writes "Audio/<name>" as a silent mono WAV sample of the given length
    // (the mixer reads the format from the content, whatever the name).
    void writeSilence(const std::string& name, int milliseconds) const;

private:
    ScratchBaseFolder base;
};

// A font over "font.png", one 16-pixel-high stripe per character of its
// table; other characters have no glyph. Write the picture with
// writePicture before drawing any text. It counts the glyph requests.
class UiTestFont : public UiFont {
public:
    struct Glyph {
        char c;
        int width;
        UiTestFolder::Rgb colour;
    };
    static constexpr int kHeight = 16;
    // a 8, b 10, A 12, B 12, space 6, x 20, F 10, 5 10 pixels wide.
    static const std::vector<Glyph>& table();
    static void writePicture(const UiTestFolder& pictures);

    UiTestFont() : UiFont("TestFont", "font.png", false) {}
    int getGlyphRect(char c, int* x, int* y, int* w, int* h) const override;

    mutable int requests = 0;
};

// An application frame that owns the test window for its life.
class UiTestApp : public AppBase {
public:
    UiTestApp() { adoptWindow(TestWindow::handOver()); }
};

// A screen that records the notices of its children as lines such as
// "clicked 7" or "text 3 AB".
class UiRecordingScreen : public UiWindow {
public:
    explicit UiRecordingScreen(AppBase* owner) : UiWindow(owner, 0, true) {}

    std::vector<std::string> notices;

    void onButtonClicked(int childId) override;
    void onCheckBoxChanged(int childId, bool checked) override;
    void onSliderChanged(int childId, int value) override;
    void onSlideShowClosed(int childId) override;
    void onControlClicked(int childId) override;
    void onTextEntered(int childId, const std::string& text) override;
    void onJoyBound(int childId, int joyKey) override;
    void onKeyBound(int childId, char key, int specialKey) override;
};

// SDL events pushed into the queue; AppBase::processEvents delivers them.
namespace UiTestEvents {
// Down and up of one key symbol with the given modifiers.
void keyPress(int symbol, int modifiers = 0);
void mouseMove(double worldX, double worldY);
void leftDown(double worldX, double worldY);
void leftUp(double worldX, double worldY);
// Down and up of the left button at one point.
void leftClick(double worldX, double worldY);
void joyButton(int button);
}  // namespace UiTestEvents

// The colours of the standard test pictures.
namespace UiTestColours {
const UiTestFolder::Rgb kNormal = {60, 60, 60};
const UiTestFolder::Rgb kLit = {250, 200, 0};
const UiTestFolder::Rgb kDisabled = {0, 0, 200};
const UiTestFolder::Rgb kMark = {0, 200, 0};
const UiTestFolder::Rgb kBar = {200, 0, 0};
const UiTestFolder::Rgb kBlack = {0, 0, 0};
const UiTestFolder::Rgb kWhite = {255, 255, 255};
}  // namespace UiTestColours

// A screen on the test window with the standard pictures: "normal.png",
// "lit.png", "disabled.png", "mark.png" and "bar.png" (64 by 32, one colour
// each), "sheet.png" (three 32 by 32 squares: normal, lit, disabled) and the
// test font's picture.
class UiWidgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the widget on the screen; the fixture deletes it after the test.
    template <class Widget>
    Widget* add(Widget* widget) {
        owned.emplace_back(widget);
        screen->addChild(widget);
        return widget;
    }
    // Keeps a widget that has no parent; the fixture deletes it.
    template <class Widget>
    Widget* keep(Widget* widget) {
        owned.emplace_back(widget);
        return widget;
    }
    // Delivers the pushed events to the screen.
    void pump() { app->processEvents(); }
    // Clears the window and draws the screen with its widgets.
    void drawScreen();
    // The colour drawn at a point of the world (one unit per pixel).
    static UiTestFolder::Rgb colourAt(int x, int y);

    // First, so that the window it owns outlives every picture of the test.
    std::unique_ptr<UiTestApp> app;
    UiTestFolder pictures;
    UiTestFont font;
    std::unique_ptr<UiRecordingScreen> screen;

private:
    std::vector<std::unique_ptr<UiControl>> owned;
};

// Colours match within the small error of texture filtering.
::testing::AssertionResult sameColour(const UiTestFolder::Rgb& seen,
                                      const UiTestFolder::Rgb& expected);
