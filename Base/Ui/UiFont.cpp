/*
 * Cuts and caches the glyph textures of a bitmap font. getGlyph asks the subclass for a
 * character's rectangle and builds a texture of that region once, and the width calls sum the
 * widths of those cached glyphs. The destructor deletes every cached texture.
 */
#include "Base/Ui/UiFont.h"

#include "Base/Gph/GphAnimatedTexture.h"

namespace {

const bool kModulate = false;

}  // namespace

UiFont::UiFont(const std::string& name, const std::string& imageFile, bool transparent)
    : name(name), imageFile(imageFile), transparent(transparent) {}

UiFont::~UiFont() {
    for (const auto& entry : glyphs) {
        delete entry.second;
    }
}

GphAnimatedTexture* UiFont::getGlyph(char c) const {
    const auto cached = glyphs.find(c);
    if (cached != glyphs.end()) {
        return cached->second;
    }
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    // Fields the subclass skips stay 0. A nonzero result returns null without caching, so the
    // rectangle is asked for again next time.
    if (getGlyphRect(c, &x, &y, &w, &h) != 0) {
        return nullptr;
    }
    GphAnimatedTexture* glyph =
        new GphAnimatedTexture(imageFile, transparent, x, y, w, h, kModulate);
    glyphs[c] = glyph;
    return glyph;
}

unsigned UiFont::glyphWidth(char c) const {
    const GphAnimatedTexture* glyph = getGlyph(c);
    return glyph ? static_cast<unsigned>(glyph->getFrameWidth()) : 0;
}

unsigned UiFont::textWidth(const std::string& s) const {
    unsigned width = 0;
    for (const char c : s) {
        width += glyphWidth(c);
    }
    return width;
}
