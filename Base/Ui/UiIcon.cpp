/*
 * Builds an icon's textured rectangle from a whole picture file or from a pixel region of one, and
 * makes it the sprite's graphic. It turns off click taking, so hit tests pass through the icon.
 * The destructor detaches the graphic before deleting the rectangle, which deletes the texture it
 * owns.
 */
#include "Base/Ui/UiIcon.h"

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Shp/ShpCoord.h"

namespace {

const bool kSquareGraphic = true;
const bool kModulate = false;
const bool kOwnsTexture = true;

}  // namespace

UiIcon::UiIcon(AppBase* owner, int id, const std::string& file, double x, double y, double z,
               double length, double width, bool transparent)
    : UiControl(owner, id) {
    setTakesClicks(false);
    Sprite::setPosition(x, y, z);
    // The sprite is given width then length, while the rectangle below takes length then width.
    Sprite::setSize(width, length, kSquareGraphic);
    auto* texture = new GphAnimatedTexture(file, transparent, kModulate);
    const ShpCoord centre(x, y, z);
    rect = new GphRect(length, width, &centre, texture, kOwnsTexture, GphObjectType::Rect);
    setGraphic(rect);
}

UiIcon::UiIcon(AppBase* owner, int id, const std::string& file, int regionX, int regionY,
               int regionW, int regionH, double x, double y, double z, double length, double width,
               int anchor, bool transparent)
    : UiControl(owner, id) {
    setTakesClicks(false);
    setAnchor(anchor);
    Sprite::setSize(width, length, kSquareGraphic);
    auto* texture =
        new GphAnimatedTexture(file, transparent, regionX, regionY, regionW, regionH, kModulate);
    const ShpCoord centre(x, y, z);
    rect = new GphRect(length, width, &centre, texture, kOwnsTexture, GphObjectType::Rect);
    setGraphic(rect);
    // Placed last, so the rectangle follows the anchor.
    Sprite::setPosition(x, y, z);
}

UiIcon::~UiIcon() {
    // Detaching first leaves the sprite no pointer to the rectangle deleted next.
    setGraphic(nullptr);
    delete rect;
}
