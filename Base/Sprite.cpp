/*
 * Places a graphic by an anchor point. The sprite keeps its anchored position, size and anchor,
 * and each change recomputes the graphic's centre from them. A position set directly is
 * remembered, so restorePosition can undo later moves. Copies clone the graphic and own the clone,
 * whereas a graphic given through setGraphic is not owned. read() and write() move position, size
 * and visibility through a one-line text record.
 */
#include "Base/Sprite.h"

#include <istream>
#include <ostream>
#include <string>

#include "Base/Gph/GphObject.h"
#include "Base/Gph/GphRect.h"
#include "Base/Shp/ShpCoord.h"

namespace {

const char* const kRecordOpen = "<SPRITE>";
const char* const kRecordClose = "</SPRITE>";
// The record's shown value that means shown; any other value means hidden.
const int kShownValue = 1;

}  // namespace

Sprite::Sprite(const Sprite& other) {
    *this = other;
}

Sprite& Sprite::operator=(const Sprite& other) {
    if (this != &other) {
        assign(other);
    }
    return *this;
}

Sprite::~Sprite() {
    releaseClone();
}

void Sprite::setPosition(double newX, double newY, double newZ) {
    // Each placed value is recorded so that restorePosition can return here.
    x = placedX = newX;
    y = placedY = newY;
    z = placedZ = newZ;
    placeGraphic();
}

void Sprite::draw() {
    if (graphic) {
        graphic->draw();
    }
}

bool Sprite::isInView() const {
    return graphic && graphic->isInView();
}

// The caller has consumed the opening tag. The fields follow in write()'s order, and the closing
// tag is taken as one word. Nothing changes unless every field parses.
int Sprite::read(std::istream& in) {
    double newX, newY, newZ, newWidth, newLength;
    int shownValue;
    std::string closeTag;
    if (!(in >> newX >> newY >> newZ >> newWidth >> newLength >> shownValue >> closeTag)) {
        return -1;
    }
    width = newWidth;
    length = newLength;
    // Example: a shown value of 2 leaves the sprite hidden.
    shown = shownValue == kShownValue;
    setPosition(newX, newY, newZ);
    return 0;
}

int Sprite::write(std::ostream& out) const {
    // Example: a shown sprite at (1,2,3) sized 4 by 5 writes "<SPRITE> 1 2 3 4 5 1 </SPRITE>".
    out << kRecordOpen << ' ' << x << ' ' << y << ' ' << z << ' ' << width << ' ' << length << ' '
        << (shown ? kShownValue : 0) << ' ' << kRecordClose << std::endl;
    return out ? 0 : -1;
}

void Sprite::assign(const Sprite& other) {
    tag = other.tag;
    x = other.x;
    y = other.y;
    z = other.z;
    width = other.width;
    length = other.length;
    halfWidth = other.halfWidth;
    halfLength = other.halfLength;
    placedX = other.placedX;
    placedY = other.placedY;
    placedZ = other.placedZ;
    anchor = other.anchor;
    shown = other.shown;
    // The other sprite's graphic is cloned before the held clone is deleted, so the copy draws its
    // own clone and never the other's graphic.
    GphObject* clone = other.graphic ? other.graphic->clone() : nullptr;
    releaseClone();
    graphic = ownedClone = clone;
}

void Sprite::setAnchor(int newAnchor) {
    anchor = newAnchor;
    placeGraphic();
}

void Sprite::setX(double newX) {
    x = placedX = newX;
    placeGraphic();
}

void Sprite::setY(double newY) {
    y = placedY = newY;
    placeGraphic();
}

void Sprite::setZ(double newZ) {
    z = placedZ = newZ;
    placeGraphic();
}

void Sprite::setPositionCoord(const ShpCoord& point) {
    x = placedX = point.getX();
    y = placedY = point.getY();
    z = placedZ = point.getZ();
    placeGraphic();
}

void Sprite::getPosition(double* outX, double* outY, double* outZ) const {
    *outX = x;
    *outY = y;
    *outZ = z;
}

void Sprite::restorePosition() {
    setPosition(placedX, placedY, placedZ);
}

// A move shifts the graphic by the same amounts without placing it again, and leaves the placed
// position untouched, so restorePosition undoes it.
void Sprite::move(double dx, double dy, double dz) {
    x += dx;
    y += dy;
    z += dz;
    if (graphic) {
        graphic->move(dx, dy, dz);
    }
}

void Sprite::setSize(double newWidth, double newLength, bool squareGraphic) {
    width = newWidth;
    length = newLength;
    halfWidth = width / 2;
    halfLength = length / 2;
    if (!graphic) {
        return;
    }
    if (GphRect* rect = dynamic_cast<GphRect*>(graphic)) {
        if (squareGraphic) {
            // Example: width 3 and length 5 give a 5 by 5 rectangle. A graphic that is not a
            // rectangle keeps its size and is only placed again.
            const double side = width > length ? width : length;
            rect->setLength(side);
            rect->setWidth(side);
        } else {
            rect->setLength(length);
            rect->setWidth(width);
        }
    }
    placeGraphic();
}

void Sprite::getSize(double* outWidth, double* outLength) const {
    *outWidth = width;
    *outLength = length;
}

void Sprite::getHalfSize(double* outHalfWidth, double* outHalfLength) const {
    *outHalfWidth = halfWidth;
    *outHalfLength = halfLength;
}

double Sprite::getLeft() const {
    // Length runs along x and width along y, so the left and right edges use length.
    return edge(x, horizontalSide(), Side::Low, length, halfLength);
}

double Sprite::getRight() const {
    return edge(x, horizontalSide(), Side::High, length, halfLength);
}

double Sprite::getTop() const {
    return edge(y, verticalSide(), Side::High, width, halfWidth);
}

double Sprite::getBottom() const {
    return edge(y, verticalSide(), Side::Low, width, halfWidth);
}

// Example with position 10 and size 4: a middle anchor gives 8 and 12; an anchor on the wanted
// side gives 10; an anchor on the opposite side gives 6 or 14.
double Sprite::edge(double position, Side anchorSide, Side wanted, double size, double half) {
    if (anchorSide == Side::Middle) {
        return wanted == Side::High ? position + half : position - half;
    }
    if (anchorSide == wanted) {
        return position;
    }
    return wanted == Side::High ? position + size : position - size;
}

void Sprite::setGraphic(GphObject* newGraphic) {
    // The graphic is neither owned nor placed here; a clone held from a copy stays owned until the
    // sprite releases it.
    graphic = newGraphic;
}

const ShpCoord& Sprite::getGraphicCoord() const {
    return *graphic->getCoord();
}

GphAnimatedTexture* Sprite::getGraphicTexture() const {
    return graphic ? graphic->getTexture() : nullptr;
}

void Sprite::setAlpha(float alpha) {
    if (graphic) {
        graphic->setAlpha(alpha);
    }
}

double Sprite::getAlpha() const {
    // Without a graphic, a sprite counts as fully opaque.
    return graphic ? graphic->getAlpha() : 1.0;
}

void Sprite::placeGraphic() {
    // An anchor outside the known range leaves the graphic where it is.
    if (!graphic || anchor < SpriteAnchor::TopLeft || anchor > SpriteAnchor::BottomCenter) {
        return;
    }
    double centreX = x;
    // Example: a left anchor at x 10 with length 4 centres the graphic at x 12, and a right anchor
    // centres it at x 8.
    if (horizontalSide() == Side::Low) {
        centreX = x + halfLength;
    } else if (horizontalSide() == Side::High) {
        centreX = x - halfLength;
    }
    double centreY = y;
    if (verticalSide() == Side::Low) {
        centreY = y + halfWidth;
    } else if (verticalSide() == Side::High) {
        centreY = y - halfWidth;
    }
    graphic->setCoord(ShpCoord(centreX, centreY, z));
}

// An anchor on neither the left nor the right, such as TopCenter, counts as middle across.
Sprite::Side Sprite::horizontalSide() const {
    switch (anchor) {
        case SpriteAnchor::TopLeft:
        case SpriteAnchor::BottomLeft:
        case SpriteAnchor::LeftCenter:
            return Side::Low;
        case SpriteAnchor::BottomRight:
        case SpriteAnchor::TopRight:
        case SpriteAnchor::RightCenter:
            return Side::High;
        default:
            return Side::Middle;
    }
}

// An anchor on neither the top nor the bottom, such as LeftCenter, counts as middle up and down.
Sprite::Side Sprite::verticalSide() const {
    switch (anchor) {
        case SpriteAnchor::BottomLeft:
        case SpriteAnchor::BottomRight:
        case SpriteAnchor::BottomCenter:
            return Side::Low;
        case SpriteAnchor::TopLeft:
        case SpriteAnchor::TopRight:
        case SpriteAnchor::TopCenter:
            return Side::High;
        default:
            return Side::Middle;
    }
}

void Sprite::releaseClone() {
    delete ownedClone;
    ownedClone = nullptr;
}
