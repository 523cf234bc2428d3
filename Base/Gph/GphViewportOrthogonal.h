#pragma once

#include "Base/Gph/GphViewport.h"

// The orthographic viewport: `halfSize` world units from the centre to the
// edge along the longer side of the window.
class GphViewportOrthogonal : public GphViewport {
public:
    GphViewportOrthogonal(int x, int y, int width, int height, double nearPlane, double farPlane,
                          double halfSize);

    void apply() const override { loadProjection(); }
    void updateViewExtents() override;
    // The ratio of the smaller side to the larger.
    double getAspectRatio() const override;

    void setHalfSize(double value);
    double getHalfSize() const { return halfSize; }

protected:
    void multiplyProjection() const override;

private:
    // Half extents along x and y.
    void getHalfExtents(double* halfX, double* halfY) const;

    double halfSize;
};
