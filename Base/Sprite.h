#pragma once

#include <iosfwd>

class GphAnimatedTexture;
class GphObject;
class ShpCoord;

// Which point of a sprite's rectangle its position names. y grows upward,
// so "top" is the larger y. The names are scoped (SpriteAnchor::Center) so
// they do not meet the text alignments or the rectangle corners.
struct SpriteAnchor {
    enum Value {
        TopLeft = 0,
        BottomLeft = 1,
        BottomRight = 2,
        TopRight = 3,
        Center = 4,
        LeftCenter = 5,
        RightCenter = 6,
        TopCenter = 7,
        BottomCenter = 8
    };
};

// The root of everything positioned and drawn: a position naming one point
// of a rectangle (its anchor), the rectangle's size, a shown flag and at most
// one graphic, whose centre is kept at the rectangle's centre. Sizes: length
// is the horizontal extent (x), width the vertical extent (y).
class Sprite {
public:
    Sprite() = default;
    Sprite(const Sprite& other);
    Sprite& operator=(const Sprite& other);
    virtual ~Sprite();

    // Sets the position and its placed copy, then places the graphic.
    virtual void setPosition(double newX, double newY, double newZ);
    // Draws the graphic when there is one.
    virtual void draw();
    // The graphic's own view test; false without a graphic.
    virtual bool isInView() const;
    // Reads a record body after its opening "<SPRITE>" token: x, y, z,
    // width, length, shown (1 is shown) and the closing token. Returns 0, or
    // -1 when the stream fails or a value does not parse; the sprite is then
    // left as it was.
    virtual int read(std::istream& in);
    // Writes "<SPRITE> x y z width length shown </SPRITE>" as one line.
    // Returns 0, or -1 when the stream fails.
    virtual int write(std::ostream& out) const;
    // Copies everything; the graphic becomes a clone of the other's graphic,
    // owned by this sprite (null when the other has none).
    virtual void assign(const Sprite& other);

    void setAnchor(int newAnchor);
    int getAnchor() const { return anchor; }

    void setX(double newX);
    void setY(double newY);
    void setZ(double newZ);
    double getX() const { return x; }
    double getY() const { return y; }
    double getZ() const { return z; }
    // Sets the position and its placed copy from the point, without going
    // through the virtual setPosition.
    void setPositionCoord(const ShpCoord& point);
    void getPosition(double* outX, double* outY, double* outZ) const;
    // Goes back to the position last set explicitly.
    void restorePosition();
    // Moves the position and the graphic; the placed copy stays.
    void move(double dx, double dy, double dz);

    // The vertical extent comes first. With squareGraphic the graphic
    // rectangle gets the larger of the two sizes on both sides; a graphic
    // that is not a rectangle keeps its own size.
    void setSize(double newWidth, double newLength, bool squareGraphic);
    void getSize(double* outWidth, double* outLength) const;
    void getHalfSize(double* outHalfWidth, double* outHalfLength) const;
    double getWidth() const { return width; }
    double getLength() const { return length; }
    double getHalfWidth() const { return halfWidth; }
    double getHalfLength() const { return halfLength; }

    // The rectangle's edges as the anchor places it.
    double getLeft() const;
    double getRight() const;
    double getTop() const;
    double getBottom() const;

    // Attaches a graphic without placing it; the next size, anchor or
    // position change places it. The caller keeps ownership.
    void setGraphic(GphObject* newGraphic);
    GphObject* getGraphic() const { return graphic; }
    // The graphic's centre; the sprite must have a graphic.
    const ShpCoord& getGraphicCoord() const;
    // The graphic's texture, or null.
    GphAnimatedTexture* getGraphicTexture() const;
    void setAlpha(float alpha);
    // The graphic's alpha; 1.0 without a graphic.
    double getAlpha() const;

    void setTag(int newTag) { tag = newTag; }
    int getTag() const { return tag; }
    // The shown flag is kept in the record; drawing does not read it. A
    // widget's own show and hide set its visibility instead.
    void show() { shown = true; }
    void hide() { shown = false; }
    void setShown(bool newShown) { shown = newShown; }
    bool isShown() const { return shown; }

private:
    // Where the position lies on one axis of the rectangle: on its low edge
    // (left, bottom), its high edge (right, top) or halfway.
    enum class Side { Low, High, Middle };
    Side horizontalSide() const;
    Side verticalSide() const;
    // One edge (Low or High) on one axis of a rectangle of the given size
    // whose position lies on anchorSide.
    static double edge(double position, Side anchorSide, Side wanted, double size, double half);
    // Puts the graphic's centre where the anchor says.
    void placeGraphic();
    // Drops a graphic this sprite cloned for itself.
    void releaseClone();

    int tag = 0;
    double x = 0;
    double y = 0;
    double z = 0;
    double width = 0;
    double length = 0;
    double halfWidth = 0;
    double halfLength = 0;
    double placedX = 0;
    double placedY = 0;
    double placedZ = 0;
    int anchor = SpriteAnchor::Center;
    bool shown = true;
    GphObject* graphic = nullptr;     // not owned, unless it is ownedClone
    GphObject* ownedClone = nullptr;  // owned: the clone made by assign
};
