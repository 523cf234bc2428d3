#pragma once

#include "Base/Gph/GphFaceNormal.h"
#include "Base/Gph/GphObject.h"

// A rectangle of `length` along x by `width` along y around its centre, with
// four corner colours and an optional picture: the graphic of almost every
// sprite, widget, particle and star.
class GphRect : public GphObject {
public:
    explicit GphRect(GphObjectType type);
    GphRect(double length, double width, const ShpCoord* coord, GphAnimatedTexture* texture,
            bool ownsTexture, GphObjectType type);
    GphRect(const GphRect& other) = default;
    GphRect& operator=(const GphRect& other) = default;
    ~GphRect() override = default;

    bool isInView() const override;
    // A textured rectangle whose picture has no frame to show draws nothing.
    int draw() override;
    // Reads the rest of a "<RECT>" block (its opening tag consumed): the
    // sizes and the base graphic. 0, or -1 for an unknown tag or a block
    // cut short.
    int read(std::istream& in) override;
    // Writes a "<RECT>" block; 0, or the first failure.
    int write(std::ostream& out) const override;
    void rebuild() override;

    void setLength(double value);
    double getLength() const { return length; }
    void setWidth(double value);
    double getWidth() const { return width; }
    double getHalfLength() const { return halfLength; }
    double getHalfWidth() const { return halfWidth; }

    void setColor(float r, float g, float b);
    void setTopLeftColor(float r, float g, float b);
    void setTopRightColor(float r, float g, float b);
    void setBottomLeftColor(float r, float g, float b);
    void setBottomRightColor(float r, float g, float b);
    // The colour of one corner as red, green, blue.
    const float* getTopLeftColor() const { return cornerColors[TopLeft]; }
    const float* getTopRightColor() const { return cornerColors[TopRight]; }
    const float* getBottomLeftColor() const { return cornerColors[BottomLeft]; }
    const float* getBottomRightColor() const { return cornerColors[BottomRight]; }

    void setAlternateDiagonal(bool value) { alternateDiagonal = value; }
    bool getAlternateDiagonal() const { return alternateDiagonal; }
    const float* getNormal() const;

protected:
    double length = 0;
    double width = 0;
    double halfLength = 0;
    double halfWidth = 0;
    bool alternateDiagonal = false;

private:
    enum Corner { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    static constexpr int kCornerCount = 4;
    static constexpr int kColorChannels = 3;  // red, green, blue

    // The rectangle's edges in its own frame, around its centre.
    struct Edges {
        float left, right, bottom, top;
    };
    Edges edges() const;
    void drawTextured(bool lighting) const;
    void drawPlain(bool lighting) const;
    void setCornerColor(Corner corner, float r, float g, float b);
    void sendCornerColor(Corner corner) const;
    // The face normal of the sizes now, into the three axes.
    void workOutNormal(float* axes) const;

    GphFaceNormal normal;
    float cornerColors[kCornerCount][kColorChannels];
};
