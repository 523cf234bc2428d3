#pragma once

#include <map>
#include <string>

class GphAnimatedTexture;

// A bitmap font: one picture holding every character. A subclass names the
// pixel rectangle of each character; the font cuts a glyph texture out of
// the picture on the first request for a character and keeps it for its
// whole life. It also measures text in picture pixels.
class UiFont {
public:
    UiFont(const std::string& name, const std::string& imageFile, bool transparent);
    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;
    virtual ~UiFont();

    // Writes the rectangle of c in the picture (left x, bottom row y, w
    // across, h up) and returns 0; any other result means c has no glyph.
    // The outputs are 0 on entry, so a subclass may leave some untouched.
    virtual int getGlyphRect(char c, int* x, int* y, int* w, int* h) const = 0;

    // The glyph of c, cut on first use; null when c has no glyph. A refused
    // character is not remembered, so it is asked for again next time.
    GphAnimatedTexture* getGlyph(char c) const;
    // The pixel width of c's glyph; 0 when it has none.
    unsigned glyphWidth(char c) const;
    // The sum of the glyph widths of the characters of s.
    unsigned textWidth(const std::string& s) const;

    const std::string& getName() const { return name; }

private:
    std::string name;
    std::string imageFile;
    bool transparent;
    // The glyph cache: filled by the const look-ups, so mutable; the
    // textures in it are owned.
    mutable std::map<char, GphAnimatedTexture*> glyphs;
};
