#pragma once

#include "Base/Gph/GphObject.h"
#include "Base/Gph/GphQuadric.h"

// A GLU cylinder or truncated cone standing on its base at z = 0 of its own
// frame, with a fixed shiny material.
class GphCone : public GphObject {
public:
    GphCone();
    GphCone(double innerRadius, double outerRadius, double height, int slices, int stacks,
            const ShpCoord* coord, GphAnimatedTexture* texture, bool ownsTexture);
    // The copy makes its own quadric and shares the texture.
    GphCone(const GphCone& other) = default;
    GphCone& operator=(const GphCone& other) = default;

    bool isInView() const override;
    // Drawn whatever its place and alpha.
    int draw() override;
    // Reads the rest of a "<CONE>" block (its opening tag consumed); 0, or -1
    // for an unknown tag or a block cut short.
    int read(std::istream& in) override;
    // Writes a "<CONE>" block; 0, or the first failure.
    int write(std::ostream& out) const override;

    void setInnerRadius(double value) { innerRadius = value; }
    double getInnerRadius() const { return innerRadius; }
    void setOuterRadius(double value) { outerRadius = value; }
    double getOuterRadius() const { return outerRadius; }
    void setHeight(double value) { height = value; }
    double getHeight() const { return height; }
    void setSegments(int newSlices, int newStacks);
    void getSegments(int& outSlices, int& outStacks) const;

private:
    GphQuadric quadric;
    double innerRadius = 0;  // radius at the top, z = height
    double outerRadius = 0;  // radius at the base, z = 0
    double height = 0;
    int slices = 0;
    int stacks = 0;
};
