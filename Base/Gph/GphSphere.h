#pragma once

#include "Base/Gph/GphObject.h"
#include "Base/Gph/GphQuadric.h"

// A GLU sphere around its centre, textured when it has a picture: the
// planets and asteroids of the play area.
class GphSphere : public GphObject {
public:
    GphSphere();
    GphSphere(double radius, int slices, int stacks, const ShpCoord* coord,
              GphAnimatedTexture* texture, bool ownsTexture);
    // The copy makes its own quadric and shares the texture.
    GphSphere(const GphSphere& other) = default;
    GphSphere& operator=(const GphSphere& other) = default;

    bool isInView() const override;
    int draw() override;
    // Reads the rest of a "<SPHERE>" block (its opening tag consumed); 0, or -1
    // for an unknown tag or a block cut short.
    int read(std::istream& in) override;
    // Writes a "<SPHERE>" block; 0, or the first failure.
    int write(std::ostream& out) const override;

    void setRadius(double value) { radius = value; }
    double getRadius() const { return radius; }
    void setSegments(int newSlices, int newStacks);
    void getSegments(int& outSlices, int& outStacks) const;

private:
    GphQuadric quadric;
    double radius = 0;
    int slices = 0;  // segments around the z axis
    int stacks = 0;  // segments along the z axis
};
