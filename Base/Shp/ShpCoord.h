#pragma once

#include <iosfwd>

// The engine's point: x to the right, y upward, z the depth.
class ShpCoord {
public:
    ShpCoord() = default;
    ShpCoord(double x, double y, double z) : x(x), y(y), z(z) {}
    ShpCoord(const ShpCoord&) = default;
    ShpCoord& operator=(const ShpCoord&) = default;
    virtual ~ShpCoord() = default;

    bool operator==(const ShpCoord& other) const {
        return x == other.x && y == other.y && z == other.z;
    }

    void set(double newX, double newY, double newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    void get(double* outX, double* outY, double* outZ) const {
        *outX = x;
        *outY = y;
        *outZ = z;
    }
    void setX(double value) { x = value; }
    double getX() const { return x; }
    void setY(double value) { y = value; }
    double getY() const { return y; }
    void setZ(double value) { z = value; }
    double getZ() const { return z; }

    void translate(double dx, double dy, double dz) {
        x += dx;
        y += dy;
        z += dz;
    }
    // The Euclidean distance in three dimensions.
    double distance(const ShpCoord& other) const;

    // Reads the rest of a "<COORD>" block (its opening tag consumed); 0, or
    // -1 for an unknown tag or a block cut short.
    virtual int read(std::istream& in);
    // Writes a "<COORD>" block; 0, or -1 when the stream fails.
    virtual int write(std::ostream& out) const;

private:
    double x = 0;
    double y = 0;
    double z = 0;
};
