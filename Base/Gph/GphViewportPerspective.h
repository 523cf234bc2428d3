#pragma once

#include "Base/Gph/GphViewport.h"

// The perspective viewport; its visible area is that of the far plane.
class GphViewportPerspective : public GphViewport {
public:
    GphViewportPerspective(int x, int y, int width, int height, double nearPlane, double farPlane,
                           double fieldOfView);

    void apply() const override { loadProjection(); }
    void updateViewExtents() override;
    // Width over height.
    double getAspectRatio() const override { return aspectRatio; }

    // Degrees, vertical.
    void setFieldOfView(double value);
    double getFieldOfView() const { return fieldOfView; }

protected:
    void multiplyProjection() const override;

private:
    double fieldOfView;
};
