#pragma once

#include <iosfwd>
#include <memory>

#include "Base/Shp/ShpCoord.h"

class GphAnimatedTexture;
class GphCamera;
class GphModelMatrix;
class GphViewport;

// The kind of a graphic; it decides which class `clone` copies an object as.
enum class GphObjectType : int {
    Billboard = 0,
    Cone = 1,
    Disk = 2,
    Light = 3,
    Object = 4,  // preset by the copy constructor before the copy
    Point = 5,
    Rect = 6,  // GphRect and every game class derived from it
    Sphere = 7,
    Undefined = 8,
};

// The abstract drawable graphic: a centre in world units, an optional
// animated picture, an orientation and a spin, an opacity, and the size of
// the visible area at the object's depth that every visibility test uses.
// All objects are seen through one camera that the window publishes.
class GphObject {
public:
    // Makes a copy of the object as the class its type names; the copy is
    // owned by the caller. The concrete classes register here (see
    // registerCloner) so the family can grow without touching this class.
    using Cloner = GphObject* (*)(const GphObject& source);

    explicit GphObject(GphObjectType type);
    // A copy (this, operator= and clone) owns a copy of a picture the other
    // owns, and shares a picture that belongs to someone else.
    GphObject(const GphObject& other);
    GphObject(GphObjectType type, const ShpCoord* coord, GphAnimatedTexture* texture,
              bool ownsTexture);
    GphObject& operator=(const GphObject& other);

    virtual ~GphObject();
    virtual bool isInView() const = 0;
    // Draws the object through the window's state cache; 0 on success.
    virtual int draw() = 0;
    // Reads the rest of a "<BASE_GRAPHIC>" block (its opening tag consumed)
    // into the object; 0, or -1 for an unknown tag or a block cut short.
    virtual int read(std::istream& in);
    // Writes a "<BASE_GRAPHIC>" block; 0, or -1 when a part or the stream
    // fails.
    virtual int write(std::ostream& out) const;
    // Derived geometry follows a change of shape: this, like a shape
    // setter, only marks it, and the next draw, or the next read of that
    // geometry, works it out. A turn changes none: the geometry lies in the
    // object's own frame, which the model matrix turns.
    virtual void rebuild() {}

    // A new copy made by the class `type` names, or null (logged unless the
    // type is Undefined).
    GphObject* clone() const;
    // Installs the copy function of one kind; returns true so a class can
    // register itself from a namespace-scope initialiser.
    static bool registerCloner(GphObjectType type, Cloner cloner);

    static void setCamera(GphCamera* newCamera) { camera = newCamera; }
    static GphCamera* getCamera() { return camera; }

    // The previous texture is neither deleted nor is ownership changed.
    void setTexture(GphAnimatedTexture* newTexture) { texture = newTexture; }
    GphAnimatedTexture* getTexture() const { return texture; }
    GphObjectType getType() const { return type; }

    void setCoord(const ShpCoord& value);
    // The centre, part of the object; callers may change its values.
    ShpCoord* getCoord() { return &coord; }
    const ShpCoord* getCoord() const { return &coord; }
    void move(double dx, double dy, double dz);

    void setOrientation(double newAngle, double x, double y, double z);
    void getOrientation(double& outAngle, double& x, double& y, double& z) const;
    double getOrientAngle() const { return orientAngle; }
    double getOrientAngleRadians() const;
    void rotate(double delta);
    void setAngle(double newAngle);
    double getAngle() const { return angle; }
    void setAxis(double x, double y, double z);

    // Limited to 0..1. An alpha read from a "<BASE_GRAPHIC>" block is taken
    // as read; drawing limits it.
    void setAlpha(float value);
    float getAlpha() const { return alpha; }

    double getViewLength() const { return viewLength; }
    double getViewWidth() const { return viewWidth; }
    double getHalfViewLength() const { return halfViewLength; }
    double getHalfViewWidth() const { return halfViewWidth; }

protected:
    static constexpr double kDegreesToRadians = 0.017453292519943295;
    // Below this alpha a shape that tests it is not drawn; below the opaque
    // limit it blends.
    static constexpr double kInvisibleAlpha = 0.005;
    static constexpr double kOpaqueAlpha = 0.995;

    // The alpha sent with a colour: alpha limited to 0..1.
    float drawnAlpha() const;
    // Loads the model-view matrix in one call: the centre relative to the
    // camera, then the orientation and the spin, each skipped when its axis
    // is zero.
    void applyModelTransform() const;
    // The box test against the visible area around the camera, with the
    // object's own half extents; NaN anywhere, or no camera, gives false.
    bool isBoxInView(double halfX, double halfY) const;
    // Sends white with the object's alpha, unless the window's colour cache
    // holds that alpha already.
    void sendWhiteWithAlpha() const;
    // Recomputes the size of the visible area at the object's depth.
    void updateViewExtent();
    // Notes the projection and depth the visible area now stands for.
    void keepExtentKey(const GphViewport* viewport);
    // Ends a shape's block: the "<BASE_GRAPHIC>" block, then the shape's
    // closing tag; 0, or the first failure.
    int writeBaseAndClose(std::ostream& out, const char* closingTag) const;

    // What every frame's move and turn touch comes first, side by side:
    // the centre, what the visible area below was worked out for (the
    // viewport (not owned), its revision and the depth; none before the
    // first placement), the orientation and the spin.
    ShpCoord coord;
    const GphViewport* extentViewport = nullptr;
    unsigned long extentRevision = 0;
    double extentDepth = 0;
    double orientAngle = 0;
    double orientX = 0;
    double orientY = 0;
    double orientZ = 0;
    double angle = 0;
    double viewLength = 0;
    double viewWidth = 0;
    double halfViewLength = 0;
    double halfViewWidth = 0;
    double axisX = 0;
    double axisY = 0;
    double axisZ = 0;
    GphObjectType type;
    GphAnimatedTexture* texture = nullptr;  // owned only when ownsTexture is set
    float alpha = 1.0f;
    bool ownsTexture = false;
    // The matrix last loaded, kept so that its turns are worked out again
    // only when they change; made at the first drawing, never copied.
    mutable std::unique_ptr<GphModelMatrix> modelMatrix;  // owned

    static GphCamera* camera;  // not owned; published by the window

private:
    // Takes the other's picture: a copy of it when the other owns it, the
    // same shared picture otherwise.
    void copyTextureFrom(const GphObject& other);
    // Read the "<COORD>" and "<ANIMATED_TEXTURE>" parts of the block.
    int readCoord(std::istream& in);
    int readTexture(std::istream& in);
};
