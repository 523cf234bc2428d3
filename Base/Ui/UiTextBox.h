#pragma once

#include <string>

#include "Base/Ui/UiControl.h"

class GphRect;
class SndSoundEffect;
class UiFont;
class UiIcon;

// One line of text in a bitmap font, aligned in its box, with optional
// background pictures. While it has the input focus the user edits the line
// with a blinking cursor; the box reports onTextEntered(id, text) when the
// edit ends (Enter, Tab or Escape) and onControlClicked(id) for a click (or
// Enter) while it is not being edited. Editing follows the focus alone: a
// read-only, hidden or disabled box that has the focus still takes typed
// characters and editing keys (a screen may disable an empty row while its
// name is typed); read-only only hides the cursor.
class UiTextBox : public UiControl {
public:
    // Empty file names give no background picture. The font is not owned
    // and must outlive the box; alignment is a UiTextAlignment value.
    UiTextBox(AppBase* owner, int id, const std::string& normalFile, const std::string& litFile,
              double x, double y, double z, double length, double width, UiFont* font,
              const std::string& text, int alignment, bool readOnly);
    ~UiTextBox() override;

    // Moves the box and its text; the background pictures stay.
    void setPosition(double newX, double newY, double newZ) override;

    // Keeps the cursor index, which may then lie beyond the end.
    void setText(const std::string& newText) { text = newText; }
    const std::string& getText() const { return text; }
    bool isEmpty() const { return text.empty(); }
    void setAlignment(int newAlignment) { alignment = newAlignment; }
    int getAlignment() const { return alignment; }
    void setReadOnly(bool newReadOnly) { readOnly = newReadOnly; }
    bool isReadOnly() const { return readOnly; }
    // Limited to 0 .. text length.
    void setCursor(int newCursor);
    int getCursor() const { return cursor; }
    void moveCursorToEnd() { cursor = static_cast<int>(text.size()); }
    // Typed letters are stored upper-case.
    void setUpperCase(bool newUpperCase) { upperCase = newUpperCase; }

    // Advances the cursor blink.
    void update(int ms) override;
    // The background, the glyphs side by side and, while editing, the cursor.
    void draw() override;
    // Types, deletes, and ends or requests an edit.
    void onKeyDown(char key) override;
    // Moves the cursor and deletes forward; Tab ends the edit as the Tab
    // character does.
    void onSpecialKeyDown(int key) override;
    void onMouseMove(double px, double py) override;
    // Requests an edit of a box that is not being edited.
    void onLeftUp(double px, double py) override;

private:
    // Reports the text and stops editing.
    void finishEdit();
    // Inserts the typed character when the text still fits the box.
    void insertCharacter(char c);
    void deleteBackward();
    // The font's width of c in screen units.
    double widthOf(char c) const;
    // The centre of the first glyph.
    double firstGlyphX() const;
    // Draws every glyph; returns the x the cursor belongs to.
    double drawGlyphs();
    void drawCursor(double glyphX);

    UiFont* font;  // not owned
    std::string text;
    int alignment;
    bool readOnly;
    int cursor = 0;
    GphRect* glyphRect = nullptr;          // owned; lent each glyph's texture in turn, owns none
    GphRect* cursorRect = nullptr;         // owned
    UiIcon* normalFace = nullptr;          // owned; null without a normal file
    UiIcon* litFace = nullptr;             // owned; null without a lit file
    SndSoundEffect* clickSound = nullptr;  // owned; null when the sample did not load
    double boxX = 0;
    double boxY = 0;
    double boxLength;
    double boxLeft = 0;
    double boxRight = 0;
    bool cursorHidden = false;
    int blinkTime = 0;
    bool upperCase = false;
};
