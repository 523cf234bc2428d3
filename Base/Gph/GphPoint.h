#pragma once

#include <array>

#include "Base/Gph/GphObject.h"

// A single coloured OpenGL point at its centre: the simplest particle. It
// ignores its texture and its rotations.
class GphPoint : public GphObject {
public:
    GphPoint();
    // A null colour gives white.
    GphPoint(const ShpCoord* coord, const float* color, GphAnimatedTexture* texture,
             bool ownsTexture);
    GphPoint(const GphPoint& other) = default;
    GphPoint& operator=(const GphPoint& other) = default;
    ~GphPoint() override = default;

    // The centre lies in the visible area around the camera, edges included.
    bool isInView() const override;
    int draw() override;
    // Reads the rest of a "<POINT>" block (its opening tag consumed); 0, or
    // -1 for an unknown tag or a block cut short.
    int read(std::istream& in) override;
    // Writes a "<POINT>" block; 0, or the first failure.
    int write(std::ostream& out) const override;

    // Red, green, blue, copied; null gives white.
    void setColor(const float* rgb);
    const float* getColor() const { return color.data(); }

private:
    std::array<float, 3> color = {1.0f, 1.0f, 1.0f};
};
