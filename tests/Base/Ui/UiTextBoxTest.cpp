/*
 * Tests a single-line text box: editing keys and cursor limits, how focus makes the box edit
 * whatever its read-only, hidden or disabled flags say, which keys and clicks report to the
 * parent, and where glyphs and the cursor are drawn. The bench's test font draws each glyph as a
 * solid stripe of known colour and width. Placement and the cursor's blinking can therefore be
 * checked by reading single pixels. Events go through the SDL queue and the screen's pump, and the
 * parent's callbacks arrive as text notices.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/App/SpecialKey.h"
#include "Base/Ui/UiTextAlignment.h"
#include "Base/Ui/UiTextBox.h"
#include "UiWidgetTestBench.h"

namespace {

using namespace UiTestColours;

// These match the colours of a, b and the space in the test font's table.
const UiTestFolder::Rgb kGlyphA = {255, 0, 0};
const UiTestFolder::Rgb kGlyphB = {0, 255, 0};
const UiTestFolder::Rgb kSpaceGlyph = {0, 255, 255};
// Above the 16-unit glyphs but within the 32-unit cursor bar.
const int kCursorRow = 313;

class UiTextBoxTest : public UiWidgetTest {
protected:
    // A box centred at (400, 300); the test font's glyphs are a 8, b 10 and
    // x 20 units wide.
    UiTextBox* makeBox(int id, double length, const std::string& text,
                       int alignment = UiTextAlignment::Left, bool readOnly = false) {
        // The height is 32 and the length is the width. The glyphs are 16 units high, so they fit
        // inside.
        return new UiTextBox(app.get(), id, "", "", 400, 300, -10, length, 32, &font, text,
                             alignment, readOnly);
    }
    // Focuses the box on the screen, types the key symbols through the
    // event pump.
    void type(UiTextBox* box, const std::vector<int>& symbols) {
        // Focus comes first because it is what makes the box take the keys, as the flags test
        // below shows.
        box->setFocus(true);
        for (const int symbol : symbols) {
            UiTestEvents::keyPress(symbol);
        }
        // All symbols are queued first and then delivered in order by one pump.
        pump();
    }
};

TEST_F(UiTextBoxTest, EditingKeys) {
    // Each case starts a fresh box, places the cursor, optionally shortens the text, types, then
    // checks the text and the cursor. The widths behind the fit cases are as follows. "xx" is 40
    // wide, so "a" brings it to 48 but a further "b" would make 58, which the 60-unit box refuses.
    // "x" grows to 40 and then to 50 with "b".
    const struct {
        const char* what;
        const char* text;
        int cursor;
        const char* shortenedTo;  // set after the cursor, or null
        bool upperCase;
        std::vector<int> keys;
        const char* expectedText;
        int expectedCursor;
    } cases[] = {
        {"backspace at the end", "ab", 2, nullptr, false, {SDLK_BACKSPACE}, "a", 1},
        {"backspace inside", "ab", 1, nullptr, false, {SDLK_BACKSPACE}, "b", 0},
        {"backspace at 0", "ab", 0, nullptr, false, {SDLK_BACKSPACE}, "ab", 0},
        {"delete at the cursor", "ab", 0, nullptr, false, {SDLK_DELETE}, "b", 0},
        {"delete at the end", "ab", 2, nullptr, false, {SDLK_DELETE}, "ab", 2},
        {"left stops at 0", "ab", 1, nullptr, false, {SDLK_LEFT, SDLK_LEFT}, "ab", 0},
        {"right stops at the end", "ab", 1, nullptr, false, {SDLK_RIGHT, SDLK_RIGHT}, "ab", 2},
        {"home", "ab", 1, nullptr, false, {SDLK_HOME}, "ab", 0},
        {"end", "ab", 1, nullptr, false, {SDLK_END}, "ab", 2},
        {"insert at the cursor", "ab", 1, nullptr, false, {SDLK_x}, "axb", 2},
        {"a character that does not fit is refused",
         "xx",
         2,
         nullptr,
         false,
         {SDLK_a, SDLK_b},
         "xxa",
         3},
        {"a character that fits exactly", "x", 1, nullptr, false, {SDLK_x, SDLK_b}, "xxb", 3},
        {"upper-cased after the fit test", "xx", 2, nullptr, true, {SDLK_a}, "xxA", 3},
        {"upper-casing changes letters only", "", 0, nullptr, true, {SDLK_a, SDLK_5}, "A5", 2},
        {"typing beyond a shortened text appends", "abab", 4, "a", false, {SDLK_b}, "ab", 5},
        {"backspace beyond a shortened text only moves",
         "abab",
         4,
         "a",
         false,
         {SDLK_BACKSPACE},
         "a",
         3},
        {"right and delete beyond a shortened text",
         "abab",
         4,
         "a",
         false,
         {SDLK_RIGHT, SDLK_DELETE},
         "a",
         4},
    };
    // A new id per case, so that each box is a distinct child.
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UiTextBox* box = add(makeBox(id++, 60, c.text));
        box->setCursor(c.cursor);
        // Shortening after the cursor is placed leaves the cursor past the end of the text. The
        // last three cases probe that state.
        if (c.shortenedTo) {
            box->setText(c.shortenedTo);
        }
        box->setUpperCase(c.upperCase);
        type(box, c.keys);
        EXPECT_EQ(box->getText(), c.expectedText);
        EXPECT_EQ(box->getCursor(), c.expectedCursor);
        // Hidden so that the finished box does not draw or take the pointer over the next one,
        // which is centred in the same place.
        box->hide();
    }
    // Editing alone never reports to the parent.
    EXPECT_TRUE(screen->notices.empty());
}

TEST_F(UiTextBoxTest, SetCursorStaysWithinTheText) {
    UiTextBox* box = add(makeBox(1, 100, "abc"));
    // The cursor is clamped to the range 0 to the text length, here 0 to 3.
    box->setCursor(-3);
    EXPECT_EQ(box->getCursor(), 0);
    box->setCursor(9);
    EXPECT_EQ(box->getCursor(), 3);
    // Replacing the text does not move the cursor, so it stays at 3 past an empty text. Only
    // moveCursorToEnd brings it back to 0.
    box->setText("");
    EXPECT_EQ(box->getCursor(), 3);
    box->moveCursorToEnd();
    EXPECT_EQ(box->getCursor(), 0);
}

TEST_F(UiTextBoxTest, AFocusedBoxEditsWhateverItsOtherFlagsSay) {
    // A profile row: disabled while empty, focused to type a new name.
    UiTextBox* row = add(makeBox(1, 100, ""));
    row->disable();
    // Trace: "ab" with the cursor at 2, then "abx" at 3, then back to "ab" at 2. Home moves it to
    // 0, and "b" makes "bab" with the cursor at 1.
    type(row, {SDLK_a, SDLK_b, SDLK_x, SDLK_BACKSPACE, SDLK_HOME, SDLK_b});
    EXPECT_EQ(row->getText(), "bab");
    EXPECT_EQ(row->getCursor(), 1);
    row->hide();

    const struct {
        const char* what;
        bool readOnly;
        bool hidden;
        bool disabled;
    } states[] = {{"read-only", true, false, false},
                  {"hidden", false, true, false},
                  {"disabled", false, false, true},
                  {"all three", true, true, true}};
    // Ids 2 to 5 give the four notices expected at the end, one per state.
    int id = 2;
    for (const auto& state : states) {
        SCOPED_TRACE(state.what);
        UiTextBox* box = add(makeBox(id++, 100, "ab"));
        box->setCursor(1);
        box->setReadOnly(state.readOnly);
        if (state.hidden) {
            box->hide();
        }
        if (state.disabled) {
            box->disable();
        }
        // "axb", "ax", then the cursor before x deletes the a and goes to the end.
        type(box, {SDLK_x, SDLK_DELETE, SDLK_LEFT, SDLK_BACKSPACE, SDLK_END});
        EXPECT_EQ(box->getText(), "x");
        EXPECT_EQ(box->getCursor(), 1);
        // In every state, Enter ends the edit, drops the focus and reports the text.
        UiTestEvents::keyPress(SDLK_RETURN);
        pump();
        EXPECT_FALSE(box->hasFocus());
        box->hide();
    }
    EXPECT_EQ(screen->notices,
              std::vector<std::string>({"text 2 x", "text 3 x", "text 4 x", "text 5 x"}));
}

TEST_F(UiTextBoxTest, EndingKeysAndClicksReportToTheParent) {
    UiTextBox* box = add(makeBox(4, 100, "ab"));
    // Return, Escape, Tab and the Tab character code 9 each end the edit and report the text,
    // giving four equal notices.
    type(box, {SDLK_RETURN});
    EXPECT_FALSE(box->hasFocus());
    type(box, {SDLK_ESCAPE});
    EXPECT_FALSE(box->hasFocus());
    // The Tab key arrives as a special key and ends the edit as the Tab
    // character does.
    type(box, {SDLK_TAB});
    EXPECT_FALSE(box->hasFocus());
    box->setFocus(true);
    box->onKeyDown(9);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(screen->notices, std::vector<std::string>(4, "text 4 ab"));

    // Without the focus: Tab and Escape still report the text, Enter asks
    // for an edit.
    screen->notices.clear();
    // Without focus, Tab (as code 9 or as the special key) and Escape (27) report the text.
    // Carriage return 13 and line feed 10 ask for an edit instead.
    box->onKeyDown(9);
    box->onSpecialKeyDown(SpecialKey::TAB);
    box->onKeyDown(27);
    box->onKeyDown(13);
    box->onKeyDown(10);
    EXPECT_EQ(screen->notices, std::vector<std::string>({"text 4 ab", "text 4 ab", "text 4 ab",
                                                         "control 4", "control 4"}));

    // A click asks for an edit unless the box is being edited or disabled.
    screen->notices.clear();
    // Of these three clicks, only the first reports: the second lands on the box being edited and
    // the third on a disabled box.
    UiTestEvents::leftClick(400, 300);
    pump();
    box->setFocus(true);
    UiTestEvents::leftClick(400, 300);
    pump();
    box->setFocus(false);
    box->disable();
    UiTestEvents::leftClick(400, 300);
    pump();
    EXPECT_EQ(screen->notices, std::vector<std::string>({"control 4"}));
}

TEST_F(UiTextBoxTest, TextIsAlignedInTheBox) {
    // The 200-unit box spans x 300 to 500, and "ab" is 8 + 10 = 18 wide. Left alignment starts the
    // text 5 units in, at 305, so a's centre is at 309 and b's at 318. Right alignment ends it at
    // 495, so b's centre is at 490. Centring spans 391 to 409, which puts a's centre at 395 and
    // b's at 404.
    const struct {
        int alignment;
        int centreA;
        int centreB;
    } cases[] = {{UiTextAlignment::Left, 309, 318},
                 {UiTextAlignment::Right, 481, 490},
                 {UiTextAlignment::Center, 395, 404}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        UiTextBox* box = add(makeBox(1, 200, "ab", c.alignment, true));
        drawScreen();
        EXPECT_TRUE(sameColour(colourAt(c.centreA, 300), kGlyphA));
        EXPECT_TRUE(sameColour(colourAt(c.centreB, 300), kGlyphB));
        // Six left of a's centre and seven right of b's centre lie just past the glyph edges,
        // since a is 8 wide and b is 10.
        EXPECT_TRUE(sameColour(colourAt(c.centreA - 6, 300), kBlack));
        EXPECT_TRUE(sameColour(colourAt(c.centreB + 7, 300), kBlack));
        box->hide();
    }
}

TEST_F(UiTextBoxTest, CharacterWithoutGlyphIsDrawnAsASpace) {
    add(makeBox(1, 200, "?", UiTextAlignment::Left, true));
    drawScreen();
    // The font has no glyph for '?', so the space's cyan stripe, starting at the text's left end
    // of 305, shows instead.
    EXPECT_TRUE(sameColour(colourAt(305, 300), kSpaceGlyph));
}

TEST_F(UiTextBoxTest, CursorStandsByItsGlyph) {
    // The box's left edge is at x 300.
    UiTextBox* box = add(makeBox(1, 200, ""));
    box->setFocus(true);
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(322, kCursorRow), kWhite));
    EXPECT_TRUE(sameColour(colourAt(318, kCursorRow), kBlack));
    EXPECT_TRUE(sameColour(colourAt(326, kCursorRow), kBlack));

    box->setText("ab");
    box->moveCursorToEnd();
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(325, kCursorRow), kWhite));
    EXPECT_TRUE(sameColour(colourAt(321, kCursorRow), kBlack));

    box->setCursor(1);
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(311, kCursorRow), kWhite));
    EXPECT_TRUE(sameColour(colourAt(325, kCursorRow), kBlack));

    // A read-only box draws no cursor even while it has focus, and the next check shows that an
    // unfocused box draws none either.
    box->setReadOnly(true);
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(311, kCursorRow), kBlack));

    box->setReadOnly(false);
    box->setFocus(false);
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(311, kCursorRow), kBlack));
}

// The update times add up. The cursor shows until more than 500 ms have passed: at 500 it shows,
// at 501 and 1000 it is hidden, at 1001 and 1251 it shows, and at 1502 it is hidden again.
TEST_F(UiTextBoxTest, CursorBlinksEveryHalfSecondOfUpdates) {
    UiTextBox* box = add(makeBox(1, 200, ""));
    box->setFocus(true);
    const struct {
        int ms;
        bool shown;
    } steps[] = {{500, true}, {1, false}, {499, false}, {1, true}, {250, true}, {251, false}};
    for (const auto& step : steps) {
        screen->update(step.ms);
        drawScreen();
        EXPECT_TRUE(sameColour(colourAt(322, kCursorRow), step.shown ? kWhite : kBlack))
            << "after " << step.ms;
    }
}

// The box spans x 300 to 500 and y 284 to 316, edges included. So 299 and 317 lie outside it.
TEST_F(UiTextBoxTest, HighlightIsTheBoxAroundItsCentre) {
    UiTextBox* box = add(makeBox(1, 200, "ab"));
    const struct {
        int x, y;
        bool over;
    } points[] = {{300, 284, true}, {500, 316, true}, {299, 300, false}, {400, 317, false}};
    for (const auto& point : points) {
        UiTestEvents::mouseMove(point.x, point.y);
        pump();
        EXPECT_EQ(box->isHighlighted(), point.over) << point.x << ", " << point.y;
    }
}

TEST_F(UiTextBoxTest, BackgroundFollowsTheHighlight) {
    // A 64 by 32 box with pictures. The point at x 420 lies inside its span of 368 to 432.
    add(new UiTextBox(app.get(), 1, "normal.png", "lit.png", 400, 300, -10, 64, 32, &font, "",
                      UiTextAlignment::Left, true));
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(420, 300), kNormal));
    UiTestEvents::mouseMove(400, 300);
    pump();
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(420, 300), kLit));
}

}  // namespace
