/*
 * Edits and draws one line of text in a bitmap font. draw shows a face picture, then lays the
 * glyphs out with a single reused rectangle, stepping half of each glyph plus half of the next. It
 * ends with a blinking cursor bar beside the glyph at the cursor index. The key handlers edit the
 * text and move the cursor. Tab, Escape and Enter on a focused box end the edit: the box drops its
 * focus and sends the text to its parent. update flips the cursor's visibility each blink period.
 */
#include "Base/Ui/UiTextBox.h"

#include <algorithm>
#include <cmath>

#include "Base/App/SpecialKey.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/OverlayDepth.h"
#include "Base/Shp/ShpCoord.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Base/Ui/UiFont.h"
#include "Base/Ui/UiIcon.h"
#include "Base/Ui/UiTextAlignment.h"

namespace {

const bool kSquareGraphic = true;
const bool kFaceTransparent = false;
// The glyph rectangle is lent the font's textures; the cursor has none.
const bool kOwnsTexture = false;
const double kTextMargin = 5.0;
const double kGlyphSize = 32.0;
const double kCursorLength = 4.0;
const double kCursorWidth = 32.0;
// The gap between the cursor bar and the glyph it stands by.
const double kCursorGap = 2.0;
// The width assumed for the first glyph of an empty text and the first step.
const double kEmptyGlyphWidth = 30.0;
const int kBlinkMs = 500;

const int kBackspace = 8;
const int kTab = 9;
const int kEscape = 27;
const int kFirstPrintable = 32;

char upperCased(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

UiTextBox::UiTextBox(AppBase* owner, int id, const std::string& normalFile,
                     const std::string& litFile, double x, double y, double z, double length,
                     double width, UiFont* font, const std::string& text, int alignment,
                     bool readOnly)
    : UiControl(owner, id),
      font(font),
      text(text),
      alignment(alignment),
      readOnly(readOnly),
      boxLength(length) {
    if (!normalFile.empty()) {
        normalFace = new UiIcon(owner, id, normalFile, x, y, z, length, width, kFaceTransparent);
    }
    if (!litFile.empty()) {
        litFace = new UiIcon(owner, id, litFile, x, y, z, length, width, kFaceTransparent);
    }
    clickSound = createClickSound();
    // boxLength is set in the initialiser list, so the edges cached by this call use the real
    // length.
    UiTextBox::setPosition(x, y, z);
    Sprite::setSize(width, length, kSquareGraphic);
    const ShpCoord overlay(0, 0, kOverlayDepth);
    glyphRect =
        new GphRect(kGlyphSize, kGlyphSize, &overlay, nullptr, kOwnsTexture, GphObjectType::Rect);
    cursorRect = new GphRect(kCursorLength, kCursorWidth, &overlay, nullptr, kOwnsTexture,
                             GphObjectType::Rect);
}

UiTextBox::~UiTextBox() {
    delete cursorRect;
    delete glyphRect;
    SndSoundEffect::destroy(&clickSound);
    delete litFace;
    delete normalFace;
}

void UiTextBox::setPosition(double newX, double newY, double newZ) {
    boxX = newX;
    boxY = newY;
    boxLeft = boxX - boxLength / 2;
    boxRight = boxX + boxLength / 2;
    Sprite::setPosition(newX, newY, newZ);
}

void UiTextBox::setCursor(int newCursor) {
    cursor = std::clamp(newCursor, 0, static_cast<int>(text.size()));
}

void UiTextBox::update(int ms) {
    blinkTime += ms;
    // The remainder is kept, so updates of 300 and 300 ms flip the cursor once and leave 100.
    if (blinkTime > kBlinkMs) {
        blinkTime -= kBlinkMs;
        cursorHidden = !cursorHidden;
    }
}

void UiTextBox::draw() {
    if (!isVisible()) {
        return;
    }
    if (isHighlighted()) {
        if (litFace) {
            litFace->draw();
        }
    } else if (normalFace) {
        normalFace->draw();
    }
    const double glyphX = drawGlyphs();
    if (!readOnly && !cursorHidden && hasFocus()) {
        drawCursor(glyphX);
    }
}

double UiTextBox::widthOf(char c) const {
    return font->glyphWidth(c);
}

double UiTextBox::firstGlyphX() const {
    const double textWidth = font->textWidth(text);
    switch (alignment) {
        case UiTextAlignment::Right:
            return text.empty() ? boxRight - kTextMargin
                                : boxRight - kTextMargin - textWidth + widthOf(text[0]) / 2;
        case UiTextAlignment::Center:
            // Center: for example x 200, text 61 wide and first glyph 20 give 200 - floor(30.5) +
            // 10 = 180.
            return text.empty() ? boxX : boxX - std::floor(textWidth / 2) + widthOf(text[0]) / 2;
        default:
            // An empty text centres an assumed 30-wide glyph, so with left 100 the cursor bar
            // lands at 100 + 5 + 15 + 2 = 122.
            return boxLeft + kTextMargin + (text.empty() ? kEmptyGlyphWidth : widthOf(text[0])) / 2;
    }
}

double UiTextBox::drawGlyphs() {
    const int length = static_cast<int>(text.size());
    double x = firstGlyphX();
    double step = kEmptyGlyphWidth;
    double cursorX = x;
    for (int i = 0; i < length; ++i) {
        // The cursor takes the centre of the glyph at its index. A cursor at the end takes the x
        // reached after the last step.
        if (i == cursor) {
            cursorX = x;
        }
        GphAnimatedTexture* glyph = font->getGlyph(text[i]);
        if (!glyph) {
            // A character without a glyph draws as a space. If the space has none either, nothing
            // is drawn and x moves on by the previous step.
            glyph = font->getGlyph(' ');
        }
        if (glyph) {
            const double glyphLength = glyph->getFrameWidth();
            glyphRect->setTexture(glyph);
            glyphRect->setCoord(ShpCoord(x, boxY, kOverlayDepth));
            glyphRect->setLength(glyphLength);
            glyphRect->setWidth(glyph->getFrameHeight());
            glyphRect->draw();
            // The step runs centre to centre: widths 20 then 30 give 25. The last glyph adds only
            // its own half, so x ends at its right edge.
            step = glyphLength / 2 + (i + 1 < length ? widthOf(text[i + 1]) / 2 : 0);
        }
        x += step;
    }
    return cursor < length ? cursorX : x;
}

void UiTextBox::drawCursor(double glyphX) {
    const bool onGlyph = cursor < static_cast<int>(text.size());
    // On a glyph the bar sits the gap left of that glyph's left edge. At the end it sits the gap
    // right of the last glyph's right edge.
    const double x =
        onGlyph ? glyphX - widthOf(text[cursor]) / 2 - kCursorGap : glyphX + kCursorGap;
    cursorRect->setCoord(ShpCoord(x, boxY, kOverlayDepth));
    cursorRect->draw();
}

void UiTextBox::onKeyDown(char key) {
    const int code = static_cast<unsigned char>(key);
    // Codes above 127 count as printable, so they are inserted.
    if (code == kTab || code == kEscape) {
        finishEdit();
    } else if (isEnter(key)) {
        if (!getParent()) {
            return;
        }
        if (hasFocus()) {
            finishEdit();
        } else {
            // Enter on an unfocused box reaches the parent as a click.
            getParent()->onControlClicked(getId());
        }
    } else if (code == kBackspace) {
        deleteBackward();
    } else if (code >= kFirstPrintable) {
        insertCharacter(key);
    }
}

void UiTextBox::onSpecialKeyDown(int key) {
    const int length = static_cast<int>(text.size());
    switch (key) {
        case SpecialKey::TAB:
            finishEdit();
            break;
        case SpecialKey::LEFT:
            if (cursor > 0) {
                --cursor;
            }
            break;
        case SpecialKey::RIGHT:
            if (cursor < length) {
                ++cursor;
            }
            break;
        case SpecialKey::DEL:
            if (cursor < length) {
                text.erase(static_cast<size_t>(cursor), 1);
            }
            break;
        case SpecialKey::HOME:
            cursor = 0;
            break;
        case SpecialKey::END:
            cursor = length;
            break;
        default:
            break;
    }
}

void UiTextBox::onMouseMove(double px, double py) {
    const bool over =
        std::abs(px - getX()) <= getHalfLength() && std::abs(py - getY()) <= getHalfWidth();
    setHighlighted(isVisible() && isEnabled() && over);
}

void UiTextBox::onLeftUp(double px, double py) {
    (void)px, (void)py;
    // A click on a focused box neither sounds nor notifies again.
    if (!isEnabled() || !getParent() || hasFocus()) {
        return;
    }
    playFromStart(clickSound);
    getParent()->onControlClicked(getId());
}

void UiTextBox::finishEdit() {
    setFocus(false);
    if (getParent()) {
        getParent()->onTextEntered(getId(), text);
    }
}

void UiTextBox::insertCharacter(char c) {
    // The fit is measured before the letter is upper-cased.
    const double fitted = static_cast<double>(font->textWidth(text)) + font->glyphWidth(c);
    // The text plus the new glyph must fit inside the margins. Example: a 200-long box keeps 190,
    // so text 180 wide refuses any glyph wider than 10.
    if (fitted > getLength() - 2 * kTextMargin) {
        return;
    }
    const size_t at = std::min(static_cast<size_t>(cursor), text.size());
    text.insert(at, 1, upperCase ? upperCased(c) : c);
    ++cursor;
}

void UiTextBox::deleteBackward() {
    if (cursor <= 0 || text.empty()) {
        return;
    }
    if (cursor <= static_cast<int>(text.size())) {
        text.erase(static_cast<size_t>(cursor - 1), 1);
    }
    --cursor;
}
