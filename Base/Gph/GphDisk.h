#pragma once

#include "Base/Gph/GphFaceNormal.h"
#include "Base/Gph/GphObject.h"

// A flat ring or ring sector in the plane z = 0 of its own frame, built from
// its own triangles and visible from both sides: the rings of a planet. Each
// segment of the sweep carries the whole picture.
class GphDisk : public GphObject {
public:
    GphDisk();
    GphDisk(double outerRadius, double innerRadius, int slices, int loops, double startAngle,
            double sweepAngle, const ShpCoord* coord, GphAnimatedTexture* texture,
            bool ownsTexture);
    // The copy shares the texture.
    GphDisk(const GphDisk& other) = default;
    GphDisk& operator=(const GphDisk& other) = default;

    bool isInView() const override;
    // Drawn whatever its place and alpha; a disk without slices draws nothing.
    int draw() override;
    // Reads the rest of a "<DISK>" block (its opening tag consumed); 0, or -1
    // for an unknown tag or a block cut short.
    int read(std::istream& in) override;
    // Writes a "<DISK>" block; 0, or the first failure.
    int write(std::ostream& out) const override;
    void rebuild() override;

    void setOuterRadius(double value) {
        outerRadius = value;
        normal.markStale();
    }
    double getOuterRadius() const { return outerRadius; }
    void setInnerRadius(double value) {
        innerRadius = value;
        normal.markStale();
    }
    double getInnerRadius() const { return innerRadius; }
    void setSlices(int value) {
        slices = value;
        normal.markStale();
    }
    int getSlices() const { return slices; }
    void setLoops(int value) { loops = value; }
    int getLoops() const { return loops; }
    void setStartAngle(double value) {
        startAngle = value;
        normal.markStale();
    }
    double getStartAngle() const { return startAngle; }
    void setSweepAngle(double value) {
        sweepAngle = value;
        normal.markStale();
    }
    double getSweepAngle() const { return sweepAngle; }
    const float* getNormal() const;

private:
    // The sweep in radians: first angle, end angle and the angle of one slice.
    struct Sweep {
        double first;
        double end;
        double step;
    };
    Sweep sweep() const;
    void drawSegment(double a, double b) const;
    // The face normal of the shape now, into the three axes.
    void workOutNormal(float* axes) const;

    double outerRadius = 0;
    double innerRadius = 0;  // 0 gives a full disk
    int slices = 0;          // segments of the sweep
    int loops = 0;           // kept and written only
    double startAngle = 0;   // degrees, counter-clockwise from +x
    double sweepAngle = 0;   // degrees
    GphFaceNormal normal;
};
