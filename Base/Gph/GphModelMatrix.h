#pragma once

// The model-view matrix of a graphic, ready to load in one call: its
// centre's offset from the camera, then a turn about the orientation axis,
// then the spin about the spin axis. It is worked out in single precision
// with the arithmetic of the driver's own translate and rotate, so that it
// holds the very numbers those calls made (and the drawing the very
// pixels); the turns are worked out again only when an angle or an axis
// changes.
class GphModelMatrix {
public:
    static constexpr int kEntries = 16;

    // A turn by an angle in degrees about an axis; a zero angle, or an axis
    // too short to have a direction, turns nothing.
    struct Turn {
        float degrees;
        float x;
        float y;
        float z;
        bool operator==(const Turn& other) const {
            return degrees == other.degrees && x == other.x && y == other.y && z == other.z;
        }
    };

    // The matrix column by column, as glLoadMatrixf takes it; it stays
    // valid until the next call.
    const float* compose(float dx, float dy, float dz, const Turn& orientation, const Turn& spin);

private:
    // The upper three rows and columns turned by one more turn.
    void turnBy(const Turn& turn);

    Turn turnedOrientation = {0, 0, 0, 0};
    Turn turnedSpin = {0, 0, 0, 0};
    bool turnsKnown = false;
    float entries[kEntries] = {};
};
