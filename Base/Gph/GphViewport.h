#pragma once

class GphCamera;

// Turns the window's pixel rectangle into an OpenGL viewport and projection
// and keeps the visible area of the world, in world units, around the
// camera (`top` is the larger y).
class GphViewport {
public:
    GphViewport(int x, int y, int width, int height, double nearPlane, double farPlane);
    virtual ~GphViewport() = default;

    // Loads the projection and leaves the model-view matrix the identity.
    virtual void apply() const = 0;
    // Recomputes the visible area around the camera.
    virtual void updateViewExtents() = 0;
    virtual double getAspectRatio() const = 0;

    void setRect(int newX, int newY, int newWidth, int newHeight);
    void getRect(int* outX, int* outY, int* outWidth, int* outHeight) const;
    void setNear(double value);
    double getNear() const { return nearPlane; }
    void setFar(double value);
    double getFar() const { return farPlane; }

    double getLeft() const { return left; }
    double getRight() const { return right; }
    double getTop() const { return top; }
    double getBottom() const { return bottom; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    // Width over height and height over width.
    double getWidthToHeight() const { return aspectRatio; }
    double getHeightToWidth() const { return inverseAspectRatio; }

    // Differs from every earlier revision of any viewport once the
    // projection or the rectangle changes, so that what is worked out from
    // them may be kept until then.
    unsigned long getRevision() const { return revision; }

    static void setCamera(GphCamera* value) { camera = value; }
    static GphCamera* getCamera() { return camera; }

protected:
    // Sets the matrix mode to the projection, loads the identity, runs the
    // subclass's projection and returns to an identity model-view matrix.
    void loadProjection() const;
    virtual void multiplyProjection() const = 0;
    // Sets the visible area to the half extents around the camera's x and
    // y, each truncated toward zero (the origin without a camera).
    void placeExtentsAroundCamera(double halfX, double halfY);
    void changed();

    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    double aspectRatio = 0;
    double inverseAspectRatio = 0;
    int width;
    int height;
    int x;
    int y;
    double nearPlane;
    double farPlane;
    unsigned long revision;

    static GphCamera* camera;        // not owned; set by the window
    static unsigned long revisions;  // handed out so far
};
