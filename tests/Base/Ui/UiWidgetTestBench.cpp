/*
 * Supplies the shared bench for widget tests. It writes solid and striped PNG pictures and a
 * striped font picture into a test folder. Its font finds glyph rectangles by walking the same
 * stripe table, and its recording screen turns each parent callback into a text notice. Event
 * helpers map world coordinates to window pixels and push SDL events, and colours are compared
 * with a tolerance. SetUp opens the window, writes every picture, creates the app, drops queued
 * events and makes the recording screen current. TearDown detaches owned widgets before freeing
 * them.
 */
#include "UiWidgetTestBench.h"

#include <FreeImage.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/SdlEvents.h"
#include "support/WavFile.h"

void UiTestFolder::writeSolid(const std::string& name, int width, int height,
                              const Rgb& colour) const {
    // A solid picture is one stripe that spans the whole width.
    writeStripes(name, height, {width}, {colour});
}

void UiTestFolder::writeStripes(const std::string& name, int height, const std::vector<int>& widths,
                                const std::vector<Rgb>& colours) const {
    // The width is the sum of the stripes. colours is indexed with each index of widths, so it
    // needs at least as many entries.
    int width = 0;
    for (const int stripe : widths) {
        width += stripe;
    }
    const int bytesPerPixel = 3;
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, bytesPerPixel * 8);
    for (int y = 0; y < height; ++y) {
        // Every row is filled the same way, so the stripes come out vertical whichever end
        // FreeImage counts rows from.
        BYTE* pixel = FreeImage_GetScanLine(bitmap, y);
        for (size_t k = 0; k < widths.size(); ++k) {
            for (int x = 0; x < widths[k]; ++x, pixel += bytesPerPixel) {
                // FreeImage's channel indices place each byte in the order the platform's bitmaps
                // use.
                pixel[FI_RGBA_RED] = colours[k][0];
                pixel[FI_RGBA_GREEN] = colours[k][1];
                pixel[FI_RGBA_BLUE] = colours[k][2];
            }
        }
    }
    const std::string path = base.path() + "Textures/" + name;
    // A failed save is reported with its path, and the bitmap is still unloaded afterwards.
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.c_str(), 0)) << path;
    FreeImage_Unload(bitmap);
}

void UiTestFolder::writeSilence(const std::string& name, int milliseconds) const {
    const double silent = 0;
    writeWavTone(base.path() + "Audio/" + name, milliseconds, silent);
}

const std::vector<UiTestFont::Glyph>& UiTestFont::table() {
    // The order here fixes each glyph's place in the font picture: a glyph's x is the sum of the
    // widths before it. For example, 'A' starts at 8 + 10 = 18.
    static const std::vector<Glyph> glyphs = {{'a', 8, {255, 0, 0}},   {'b', 10, {0, 255, 0}},
                                              {'A', 12, {0, 0, 255}},  {'B', 12, {255, 255, 0}},
                                              {' ', 6, {0, 255, 255}}, {'x', 20, {255, 0, 255}},
                                              {'F', 10, {128, 0, 0}},  {'5', 10, {0, 128, 0}}};
    return glyphs;
}

void UiTestFont::writePicture(const UiTestFolder& pictures) {
    std::vector<int> widths;
    std::vector<UiTestFolder::Rgb> colours;
    for (const Glyph& glyph : table()) {
        widths.push_back(glyph.width);
        colours.push_back(glyph.colour);
    }
    pictures.writeStripes("font.png", kHeight, widths, colours);
}

// Each lookup is counted in requests. A character missing from the table returns -1, as '?' does.
int UiTestFont::getGlyphRect(char c, int* x, int* y, int* w, int* h) const {
    ++requests;
    int left = 0;
    for (const Glyph& glyph : table()) {
        if (glyph.c == c) {
            *x = left;
            *y = 0;
            *w = glyph.width;
            *h = kHeight;
            return 0;
        }
        left += glyph.width;
    }
    return -1;
}

void UiRecordingScreen::onButtonClicked(int childId) {
    // Each callback appends one notice, in the formats the tests compare against.
    notices.push_back("clicked " + std::to_string(childId));
}

void UiRecordingScreen::onCheckBoxChanged(int childId, bool checked) {
    notices.push_back("checked " + std::to_string(childId) + " " + (checked ? "1" : "0"));
}

void UiRecordingScreen::onSliderChanged(int childId, int value) {
    notices.push_back("slider " + std::to_string(childId) + " " + std::to_string(value));
}

void UiRecordingScreen::onSlideShowClosed(int childId) {
    notices.push_back("closed " + std::to_string(childId));
}

void UiRecordingScreen::onControlClicked(int childId) {
    notices.push_back("control " + std::to_string(childId));
}

void UiRecordingScreen::onTextEntered(int childId, const std::string& text) {
    notices.push_back("text " + std::to_string(childId) + " " + text);
}

void UiRecordingScreen::onJoyBound(int childId, int joyKey) {
    notices.push_back("joy " + std::to_string(childId) + " " + std::to_string(joyKey));
}

void UiRecordingScreen::onKeyBound(int childId, char key, int specialKey) {
    // The key is printed as a number, so a zero character shows as "0".
    notices.push_back("key " + std::to_string(childId) + " " + std::to_string(int(key)) + " " +
                      std::to_string(specialKey));
}

namespace {

int pixelX(double worldX) {
    return static_cast<int>(worldX);
}

int pixelY(double worldY) {
    // Window rows count down from the top, so a larger world y is a smaller row. Both coordinates
    // are truncated toward zero.
    return static_cast<int>(TestWindow::kHeight - worldY);
}

void pushKey(Uint8 type, int symbol, int modifiers) {
    SdlEvents::push(SdlEvents::key(type, symbol, modifiers));
}

void pushLeftButton(Uint8 type, double worldX, double worldY) {
    SdlEvents::push(SdlEvents::mouseButton(type, SDL_BUTTON_LEFT, pixelX(worldX), pixelY(worldY)));
}

}  // namespace

namespace UiTestEvents {

void keyPress(int symbol, int modifiers) {
    // Down and then up, so each press reaches the app as a complete key stroke.
    pushKey(SDL_KEYDOWN, symbol, modifiers);
    pushKey(SDL_KEYUP, symbol, modifiers);
}

void mouseMove(double worldX, double worldY) {
    SdlEvents::push(SdlEvents::motion(pixelX(worldX), pixelY(worldY)));
}

void leftDown(double worldX, double worldY) {
    pushLeftButton(SDL_MOUSEBUTTONDOWN, worldX, worldY);
}

void leftUp(double worldX, double worldY) {
    pushLeftButton(SDL_MOUSEBUTTONUP, worldX, worldY);
}

void leftClick(double worldX, double worldY) {
    // Press and release land on the same point.
    leftDown(worldX, worldY);
    leftUp(worldX, worldY);
}

void joyButton(int button) {
    SdlEvents::push(SdlEvents::joyButton(SDL_JOYBUTTONDOWN, button));
    SdlEvents::push(SdlEvents::joyButton(SDL_JOYBUTTONUP, button));
}

}  // namespace UiTestEvents

void UiWidgetTest::SetUp() {
    GphWindow* window = TestWindow::open();
    // A fatal failure here stops SetUp, and Google Test then skips the test body.
    ASSERT_NE(window, nullptr);
    using namespace UiTestColours;
    const int length = 64;
    const int width = 32;
    pictures.writeSolid("normal.png", length, width, kNormal);
    pictures.writeSolid("lit.png", length, width, kLit);
    pictures.writeSolid("disabled.png", length, width, kDisabled);
    pictures.writeSolid("mark.png", length, width, kMark);
    pictures.writeSolid("bar.png", length, width, kBar);
    // Three 32 by 32 squares side by side: normal, lit and disabled.
    pictures.writeStripes("sheet.png", width, {width, width, width}, {kNormal, kLit, kDisabled});
    UiTestFont::writePicture(pictures);
    app = std::make_unique<UiTestApp>();
    // Whatever the display queued before the test is dropped.
    app->processEvents();
    screen = std::make_unique<UiRecordingScreen>(app.get());
    app->setCurrentWindow(screen.get());
}

void UiWidgetTest::TearDown() {
    // Detached from the screen before clear destroys them, so the screen holds no freed widgets.
    for (const std::unique_ptr<UiControl>& widget : owned) {
        if (screen) {
            screen->removeChild(widget.get());
        }
    }
    owned.clear();
    if (app) {
        // Detached here, before the fixture's app and screen are destroyed.
        app->setCurrentWindow(nullptr);
    }
}

void UiWidgetTest::drawScreen() {
    TestWindow::clear();
    screen->draw();
}

UiTestFolder::Rgb UiWidgetTest::colourAt(int x, int y) {
    const TestWindow::Pixel pixel = TestWindow::readPixel(x, y);
    return {pixel.red, pixel.green, pixel.blue};
}

::testing::AssertionResult sameColour(const UiTestFolder::Rgb& seen,
                                      const UiTestFolder::Rgb& expected) {
    // Each channel may differ by up to 8. For example, seeing 250 where 255 is expected still
    // passes.
    const int tolerance = 8;
    for (size_t channel = 0; channel < seen.size(); ++channel) {
        if (std::abs(seen[channel] - expected[channel]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "saw (" << int(seen[0]) << ", " << int(seen[1]) << ", " << int(seen[2])
                   << "), expected (" << int(expected[0]) << ", " << int(expected[1]) << ", "
                   << int(expected[2]) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}
