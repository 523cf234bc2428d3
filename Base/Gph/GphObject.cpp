/*
 * Holds the state every drawable graphic shares and the steps built on it: placement and turns,
 * opacity, the size of the visible area at the object's depth, copying, and reading and writing
 * the "<BASE_GRAPHIC>" block. A shape draws by loading the model matrix from its centre and turns.
 * It tests visibility with the box test against the area that updateViewExtent keeps in step with
 * the camera's viewport and the object's depth. Copies go through a table of copy functions
 * indexed by type, which each concrete class fills at start-up through registerCloner. Every
 * object reads the one static camera, which must be set before any object is drawn.
 */
#include "Base/Gph/GphObject.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphModelMatrix.h"
#include "Base/Gph/GphViewport.h"
#include "Base/Gph/GphViewportOrthogonal.h"
#include "Base/Gph/GphViewportPerspective.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

namespace {
// The rotation entries of a "<BASE_GRAPHIC>" block in writing order:
// orientation angle and axis, then spin angle and axis.
const int kRotationEntryCount = 8;
// Each tag's index matches its place in the field arrays of read and write, so the position picks
// the field; reordering here changes the format both ways.
const char* const kRotationTags[kRotationEntryCount] = {
    "<ORIENT_ANGLE>", "<ORIENT_X>", "<ORIENT_Y>", "<ORIENT_Z>",
    "<ANGLE>",        "<AXIS_X>",   "<AXIS_Y>",   "<AXIS_Z>",
};
// A perspective object sees 1.5 times the depth times tan(field of view).
const double kPerspectiveExtentFactor = 1.5;
// One slot for each GphObjectType value, Billboard (0) through Undefined (8).
const int kTypeCount = 9;
// The range of alpha: fully transparent to opaque.
const float kTransparent = 0.0f;
const float kOpaque = 1.0f;

// A turn as the matrix takes it.
GphModelMatrix::Turn turnOf(double degrees, double x, double y, double z) {
    return {static_cast<float>(degrees), static_cast<float>(x), static_cast<float>(y),
            static_cast<float>(z)};
}

// Copy functions by type, filled by the concrete classes.
GphObject::Cloner* cloners() {
    // A function-local static, so the zero-filled table exists when another file's namespace-scope
    // initialiser calls registerCloner, whatever order the files are initialised in.
    static GphObject::Cloner table[kTypeCount] = {};
    return table;
}

}  // namespace

// Shared by every object and null until the window publishes one; until then isBoxInView returns
// false and updateViewExtent does nothing.
GphCamera* GphObject::camera = nullptr;

GphObject::GphObject(GphObjectType type) : type(type) {}

// type is preset only so the member starts initialised; operator= copies the real one. texture and
// ownsTexture still hold their defaults, so copyTextureFrom finds nothing owned to delete, and
// modelMatrix stays empty until the first drawing.
GphObject::GphObject(const GphObject& other) : type(GphObjectType::Object) {
    operator=(other);
}

GphObject::GphObject(GphObjectType type, const ShpCoord* initialCoord, GphAnimatedTexture* texture,
                     bool ownsTexture)
    : type(type), texture(texture), ownsTexture(ownsTexture) {
    // Without a coordinate the centre keeps its default and the visible area stays unknown until
    // the first placement.
    if (initialCoord != nullptr) {
        coord = *initialCoord;
        updateViewExtent();
    }
}

GphObject& GphObject::operator=(const GphObject& other) {
    // Without this stop, an object owning its picture would copy that picture and delete the one
    // it copied from.
    if (this == &other) {
        return *this;
    }
    type = other.type;
    orientAngle = other.orientAngle;
    orientX = other.orientX;
    orientY = other.orientY;
    orientZ = other.orientZ;
    angle = other.angle;
    axisX = other.axisX;
    axisY = other.axisY;
    axisZ = other.axisZ;
    alpha = other.alpha;
    copyTextureFrom(other);
    coord = other.coord;
    updateViewExtent();
    return *this;
}

// A copy of an object that owns its picture gets a picture of its own (the
// frames share the pixels and the OpenGL names), so that no copy ever points
// at a picture its original deleted. A picture that belongs to someone else
// is shared, as the original shares it.
void GphObject::copyTextureFrom(const GphObject& other) {
    // Trace: this owns A, other shares B → texture B, not owned, A deleted; this owns A, other
    // shares A → still A, still owned, nothing deleted; other owns C → a new copy of C, owned, A
    // deleted.
    GphAnimatedTexture* const ownedBefore = ownsTexture ? texture : nullptr;
    if (other.ownsTexture && other.texture != nullptr) {
        texture = NEW_OR_EXIT(GphAnimatedTexture(*other.texture));
        ownsTexture = true;
    } else {
        texture = other.texture;
        ownsTexture = texture != nullptr && texture == ownedBefore;
    }
    if (ownedBefore != texture) {
        delete ownedBefore;
    }
}

GphObject::~GphObject() {
    if (ownsTexture) {
        delete texture;
    }
}

GphObject* GphObject::clone() const {
    // Undefined has no class to copy as, so it gives null without a log; other types with no
    // registered function are logged.
    if (type == GphObjectType::Undefined) {
        return nullptr;
    }
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kTypeCount || cloners()[index] == nullptr) {
        LOG("ERROR! Unsupported object type!");
        return nullptr;
    }
    return cloners()[index](*this);
}

bool GphObject::registerCloner(GphObjectType type, Cloner cloner) {
    // A later call for the same type replaces the earlier function.
    cloners()[static_cast<int>(type)] = cloner;
    return true;
}

void GphObject::setCoord(const ShpCoord& value) {
    coord = value;
    updateViewExtent();
}

void GphObject::move(double dx, double dy, double dz) {
    coord.translate(dx, dy, dz);
    // The visible area depends only on depth, so a move in x or y keeps it.
    if (dz != 0) {
        updateViewExtent();
    }
}

void GphObject::setOrientation(double newAngle, double x, double y, double z) {
    orientAngle = newAngle;
    orientX = x;
    orientY = y;
    orientZ = z;
}

void GphObject::getOrientation(double& outAngle, double& x, double& y, double& z) const {
    outAngle = orientAngle;
    x = orientX;
    y = orientY;
    z = orientZ;
}

double GphObject::getOrientAngleRadians() const {
    return orientAngle * kDegreesToRadians;
}

void GphObject::rotate(double delta) {
    angle += delta;
}

void GphObject::setAngle(double newAngle) {
    angle = newAngle;
}

void GphObject::setAxis(double x, double y, double z) {
    axisX = x;
    axisY = y;
    axisZ = z;
}

void GphObject::setAlpha(float value) {
    // setAlpha(1.4f) stores 1.0 and setAlpha(-0.3f) stores 0.
    alpha = std::clamp(value, kTransparent, kOpaque);
}

float GphObject::drawnAlpha() const {
    // alpha can hold an unclamped value read from a block, so drawing clamps it again.
    return std::clamp(alpha, kTransparent, kOpaque);
}

int GphObject::read(std::istream& in) {
    // Same order as kRotationTags, so a tag's index picks the field it fills.
    double* const rotationFields[kRotationEntryCount] = {
        &orientAngle, &orientX, &orientY, &orientZ, &angle, &axisX, &axisY, &axisZ,
    };
    TagReader reader(in, "</BASE_GRAPHIC>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        const auto rotation = std::find(kRotationTags, kRotationTags + kRotationEntryCount, tag);
        if (rotation != kRotationTags + kRotationEntryCount) {
            reader.value(*rotationFields[rotation - kRotationTags]);
        } else if (tag == "<ALPHA>") {
            reader.value(alpha);
        } else if (tag == "<COORD>") {
            // readCoord and readTexture consume the inner block from the same stream; nested takes
            // their 0 or failure.
            reader.nested(readCoord(in));
        } else if (tag == "<ANIMATED_TEXTURE>") {
            reader.nested(readTexture(in));
        } else {
            LOG("Unknown tag: ", tag);
            reader.fail();
        }
    }
    return reader.result();
}

int GphObject::readCoord(std::istream& in) {
    const int result = coord.read(in);
    // Only a fully read centre changes the visible area.
    if (result == 0) {
        updateViewExtent();
    }
    return result;
}

int GphObject::readTexture(std::istream& in) {
    // The frames go into the texture the object holds; an object without
    // one gets a texture of its own for them.
    if (texture == nullptr) {
        // An existing texture, owned or shared, receives the frames instead, so a shared one
        // changes for every object that shares it.
        texture = NEW_OR_EXIT(GphAnimatedTexture());
        ownsTexture = true;
    }
    return texture->read(in);
}

int GphObject::write(std::ostream& out) const {
    const double rotationValues[kRotationEntryCount] = {
        orientAngle, orientX, orientY, orientZ, angle, axisX, axisY, axisZ,
    };
    TagWriter writer(out);
    writer.tag("<BASE_GRAPHIC>");
    for (int entry = 0; entry < kRotationEntryCount; ++entry) {
        writer.entry(kRotationTags[entry], rotationValues[entry]);
    }
    writer.entry("<ALPHA>", alpha);
    // A failure in the centre or the picture ends the block without its closing tag and is
    // returned as is.
    int result = coord.write(out);
    if (result == 0 && texture != nullptr) {
        result = texture->write(out);
    }
    if (result != 0) {
        return result;
    }
    writer.tag("</BASE_GRAPHIC>");
    return writer.result();
}

void GphObject::applyModelTransform() const {
    // The camera is read without a check, so it must be set before drawing.
    const ShpCoord* eye = camera->getPosition();
    if (!modelMatrix) {
        modelMatrix = std::make_unique<GphModelMatrix>();
    }
    glMatrixMode(GL_MODELVIEW);
    // The differences are taken in double and only then narrowed, so a centre far from the origin
    // but near the camera keeps its precision in the float matrix.
    glLoadMatrixf(modelMatrix->compose(static_cast<float>(coord.getX() - eye->getX()),
                                       static_cast<float>(coord.getY() - eye->getY()),
                                       static_cast<float>(coord.getZ() - eye->getZ()),
                                       turnOf(orientAngle, orientX, orientY, orientZ),
                                       turnOf(angle, axisX, axisY, axisZ)));
}

bool GphObject::isBoxInView(double halfX, double halfY) const {
    if (camera == nullptr) {
        return false;
    }
    // The boxes overlap on an axis when each low edge is at most the other's high edge: camera x 0
    // with halfViewLength 8 and an object at x 9 with halfX 1 pass, since 8 >= 8.
    const ShpCoord* eye = camera->getPosition();
    const double x = coord.getX();
    const double y = coord.getY();
    const double cx = eye->getX();
    const double cy = eye->getY();
    // Written as conjunctions so that a NaN fails every comparison.
    return cx - halfViewLength <= x + halfX && cx + halfViewLength >= x - halfX &&
           cy - halfViewWidth <= y + halfY && cy + halfViewWidth >= y - halfY;
}

void GphObject::sendWhiteWithAlpha() const {
    GphWindow* window = GphWindow::getInstance();
    const float sent = drawnAlpha();
    // The window caches only an alpha, so the skip rests on the alpha alone.
    if (sent != window->getCurrentAlpha()) {
        glColor4f(1.0f, 1.0f, 1.0f, sent);
        window->setCurrentAlpha(sent);
    }
}

void GphObject::updateViewExtent() {
    if (camera == nullptr) {
        return;
    }
    const GphViewport* viewport = camera->getViewport();
    // The cached area holds while the viewport is the same object at the same revision and the
    // centre's z is unchanged; a null viewport never matches.
    if (viewport != nullptr && viewport == extentViewport &&
        viewport->getRevision() == extentRevision && coord.getZ() == extentDepth) {
        return;  // worked out for this depth and this projection already
    }
    // Cleared first, so a path below that keeps no key makes the next call work the area out
    // again.
    extentViewport = nullptr;
    if (const auto* perspective = dynamic_cast<const GphViewportPerspective*>(viewport)) {
        keepExtentKey(viewport);
        // Depth is taken unsigned, so z of 10 and -10 give the same area; depth 10 with a
        // 45-degree field gives h = 1.5 * 10 * 1 = 15.
        const double depth = std::fabs(coord.getZ());
        const double h = kPerspectiveExtentFactor * depth *
                         std::tan(perspective->getFieldOfView() * kDegreesToRadians);
        // When the viewport is no wider than tall, h spans the length; otherwise it spans the
        // width. With h 15 and getHeightToWidth() 1.5, length is 16 and width 23, so the halves
        // are 8 and 11.5.
        if (perspective->getWidth() <= perspective->getHeight()) {
            viewLength = std::trunc(h) + 1;
            viewWidth = std::trunc(h * perspective->getHeightToWidth()) + 1;
        } else {
            viewLength = std::trunc(h * perspective->getWidthToHeight()) + 1;
            viewWidth = std::trunc(h);
        }
        halfViewLength = viewLength / 2;
        halfViewWidth = viewWidth / 2;
        return;
    }
    if (viewLength != 0 && viewWidth != 0) {
        // Set once for good: nothing to work out while the projection stays.
        keepExtentKey(viewport);
        return;
    }
    // Orthographic sizes come from the clip planes: left -50 and right 50 give a length of 100 and
    // a half of 50. Any other viewport, or none, leaves the sizes as they were.
    if (const auto* orthographic = dynamic_cast<const GphViewportOrthogonal*>(viewport)) {
        viewLength = orthographic->getRight() - orthographic->getLeft();
        viewWidth = orthographic->getTop() - orthographic->getBottom();
    }
    halfViewLength = viewLength / 2;
    halfViewWidth = viewWidth / 2;
}

void GphObject::keepExtentKey(const GphViewport* viewport) {
    extentViewport = viewport;
    // A null viewport records revision 0, which never matches later, since the cache test needs a
    // non-null viewport.
    extentRevision = viewport != nullptr ? viewport->getRevision() : 0;
    extentDepth = coord.getZ();
}

int GphObject::writeBaseAndClose(std::ostream& out, const char* closingTag) const {
    // Qualified, so a subclass's write override is not entered again; the shape's opening tag and
    // fields are already out.
    const int result = GphObject::write(out);
    if (result != 0) {
        return result;
    }
    TagWriter writer(out);
    writer.tag(closingTag);
    return writer.result();
}
