#pragma once

#include "Base/Gph/GphRect.h"

// A rectangle pinned to the camera: drawn at a fixed offset from the camera
// position, so it keeps its place on the screen however the camera moves.
// The head-up pictures of the play area are billboards. It is shown or
// hidden as a whole.
class GphBillboard : public GphRect {
public:
    GphBillboard();
    // The centre stays at the origin until the first draw.
    GphBillboard(double offsetX, double offsetY, double length, double width,
                 double distanceFromCamera, GphAnimatedTexture* texture, bool ownsTexture);
    GphBillboard(const GphBillboard& other) = default;
    GphBillboard& operator=(const GphBillboard& other) = default;
    ~GphBillboard() override = default;

    // Whether it is shown; the visible area is not consulted.
    bool isInView() const override { return shown; }
    // Puts the centre at the camera position plus the offsets, then draws
    // the rectangle there.
    int draw() override;
    // Reads the rest of a "<BILLBOARD>" block (its opening tag consumed); 0, or -1
    // for an unknown tag or a block cut short.
    int read(std::istream& in) override;
    // Writes a "<BILLBOARD>" block; 0, or the first failure.
    int write(std::ostream& out) const override;

    void show() { shown = true; }
    void hide() { shown = false; }
    bool isShown() const { return shown; }
    void setOffset(double x, double y);
    double getOffsetX() const { return offsetX; }
    double getOffsetY() const { return offsetY; }
    void setDistanceFromCamera(double value) { distanceFromCamera = value; }
    double getDistanceFromCamera() const { return distanceFromCamera; }

private:
    bool shown = true;
    double offsetX = 0;
    double offsetY = 0;
    double distanceFromCamera = 0;  // negative is in front of the camera
};
