#include "Base/Gph/GphModelMatrix.h"

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;
const double kHalfTurnDegrees = 180.0;
// An axis no longer than this has no direction: the turn is skipped.
const float kShortestAxis = 1.0e-4f;
const int kAxes = 3;
const int kColumnLength = 4;

// The entry at a row and a column of a matrix stored column by column.
float& at(float* matrix, int row, int column) {
    return matrix[column * kColumnLength + row];
}

}  // namespace

const float* GphModelMatrix::compose(float dx, float dy, float dz, const Turn& orientation,
                                     const Turn& spin) {
    if (!turnsKnown || !(orientation == turnedOrientation) || !(spin == turnedSpin)) {
        for (int column = 0; column < kColumnLength; ++column) {
            for (int row = 0; row < kColumnLength; ++row) {
                at(entries, row, column) = row == column ? 1.0f : 0.0f;
            }
        }
        turnBy(orientation);
        turnBy(spin);
        turnedOrientation = orientation;
        turnedSpin = spin;
        turnsKnown = true;
    }
    at(entries, 0, kAxes) = dx;
    at(entries, 1, kAxes) = dy;
    at(entries, 2, kAxes) = dz;
    return entries;
}

// The rotation is built as the driver builds it: sine and cosine of the
// angle in single precision, a shortcut for each axis of the frame, and
// the general formula for any other axis once it is made a unit; then the
// rows are multiplied by it term by term in the driver's order.
void GphModelMatrix::turnBy(const Turn& turn) {
    if (turn.degrees == 0.0f) {
        return;
    }
    const auto radians = static_cast<float>(turn.degrees * kPi / kHalfTurnDegrees);
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    float x = turn.x;
    float y = turn.y;
    float z = turn.z;
    // By row and column.
    float r[kAxes][kAxes] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    if (x == 0.0f && y == 0.0f && z != 0.0f) {
        r[0][0] = c;
        r[1][1] = c;
        r[0][1] = z < 0.0f ? s : -s;
        r[1][0] = z < 0.0f ? -s : s;
    } else if (x == 0.0f && y != 0.0f && z == 0.0f) {
        r[0][0] = c;
        r[2][2] = c;
        r[0][2] = y < 0.0f ? -s : s;
        r[2][0] = y < 0.0f ? s : -s;
    } else if (x != 0.0f && y == 0.0f && z == 0.0f) {
        r[1][1] = c;
        r[2][2] = c;
        r[1][2] = x < 0.0f ? s : -s;
        r[2][1] = x < 0.0f ? -s : s;
    } else {
        const float length = std::sqrt(x * x + y * y + z * z);
        if (length <= kShortestAxis) {
            return;
        }
        x /= length;
        y /= length;
        z /= length;
        const float oneMinusC = 1.0f - c;
        r[0][0] = (oneMinusC * (x * x)) + c;
        r[0][1] = (oneMinusC * (x * y)) - z * s;
        r[0][2] = (oneMinusC * (z * x)) + y * s;
        r[1][0] = (oneMinusC * (x * y)) + z * s;
        r[1][1] = (oneMinusC * (y * y)) + c;
        r[1][2] = (oneMinusC * (y * z)) - x * s;
        r[2][0] = (oneMinusC * (z * x)) - y * s;
        r[2][1] = (oneMinusC * (y * z)) + x * s;
        r[2][2] = (oneMinusC * (z * z)) + c;
    }
    for (int row = 0; row < kAxes; ++row) {
        const float a0 = at(entries, row, 0);
        const float a1 = at(entries, row, 1);
        const float a2 = at(entries, row, 2);
        for (int column = 0; column < kAxes; ++column) {
            at(entries, row, column) = a0 * r[0][column] + a1 * r[1][column] + a2 * r[2][column];
        }
    }
}
