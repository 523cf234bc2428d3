/*
 * Draws a rectangle centred on its origin in the z = 0 plane, with half extents along x and y for
 * the visibility box. A textured rectangle goes out as two triangles with per-corner colours and
 * texture coordinates from the current frame; an untextured one goes out as a single quad. The
 * face normal for lighting lives in a holder that length and width changes mark stale. The
 * "<RECT>" block carries length, width and the base block.
 */
#include "Base/Gph/GphRect.h"

#include <GL/gl.h>

#include <cmath>
#include <istream>
#include <ostream>
#include <string>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

namespace {
// The cached alpha after an untextured rectangle: no object has it, so the
// next one sends its colour.
const float kNoAlpha = 2.0f;
// A textured rectangle is two triangles split along one diagonal.
const int kTriangleVertices = 3;
const int kSplitVertices = 2 * kTriangleVertices;

const bool kRectCloner =
    GphObject::registerCloner(GphObjectType::Rect, [](const GphObject& source) -> GphObject* {
        return NEW_OR_NULL(GphRect(static_cast<const GphRect&>(source)));
    });
}  // namespace

GphRect::GphRect(GphObjectType type) : GphObject(type) {
    // Every corner starts white.
    setColor(1.0f, 1.0f, 1.0f);
}

GphRect::GphRect(double length, double width, const ShpCoord* coord, GphAnimatedTexture* texture,
                 bool ownsTexture, GphObjectType type)
    : GphObject(type, coord, texture, ownsTexture),
      length(length),
      width(width),
      halfLength(length / 2),
      halfWidth(width / 2) {
    setColor(1.0f, 1.0f, 1.0f);
}

bool GphRect::isInView() const {
    return isBoxInView(halfLength, halfWidth);
}

void GphRect::setLength(double value) {
    length = value;
    // The half is kept with the length for the box test, and the normal is marked to be worked out
    // again.
    halfLength = value / 2;
    normal.markStale();
}

void GphRect::setWidth(double value) {
    width = value;
    halfWidth = value / 2;
    normal.markStale();
}

void GphRect::setColor(float r, float g, float b) {
    setTopLeftColor(r, g, b);
    setTopRightColor(r, g, b);
    setBottomLeftColor(r, g, b);
    setBottomRightColor(r, g, b);
}

void GphRect::setTopLeftColor(float r, float g, float b) {
    setCornerColor(TopLeft, r, g, b);
}

void GphRect::setTopRightColor(float r, float g, float b) {
    setCornerColor(TopRight, r, g, b);
}

void GphRect::setBottomLeftColor(float r, float g, float b) {
    setCornerColor(BottomLeft, r, g, b);
}

void GphRect::setBottomRightColor(float r, float g, float b) {
    setCornerColor(BottomRight, r, g, b);
}

void GphRect::setCornerColor(Corner corner, float r, float g, float b) {
    cornerColors[corner][0] = r;
    cornerColors[corner][1] = g;
    cornerColors[corner][2] = b;
}

GphRect::Edges GphRect::edges() const {
    // left and right are -half and -half + length; length 4 gives -2 to 2.
    return {static_cast<float>(-halfLength), static_cast<float>(-halfLength + length),
            static_cast<float>(-halfWidth), static_cast<float>(-halfWidth + width)};
}

int GphRect::draw() {
    // Out of view or almost fully transparent draws nothing and still counts as success.
    if (!isInView() || alpha < kInvisibleAlpha) {
        return 0;
    }
    // Lighting decides whether normals go out with the vertices.
    const bool lighting = GphWindow::getInstance()->isLightingEnabled();
    applyModelTransform();
    if (texture != nullptr) {
        drawTextured(lighting);
    } else {
        drawPlain(lighting);
    }
    return 0;
}

void GphRect::drawTextured(bool lighting) const {
    GphWindow* window = GphWindow::getInstance();
    window->enableTexturing();
    texture->bind();
    const GphTexture* frame = texture->getCurrentTexture();
    if (frame == nullptr) {
        // No picture to show (the texture has logged it).
        return;
    }
    // Only an opaque rectangle whose frame uses GL_DECAL draws without blending.
    if (alpha < kOpaqueAlpha || frame->getEnvMode() != GL_DECAL) {
        window->enableBlending();
    } else {
        window->disableBlending();
    }
    const float sL = frame->getSLeft();
    const float sR = frame->getSRight();
    const float tT = frame->getTTop();
    const float tB = frame->getTBottom();
    const Edges e = edges();

    struct Vertex {
        Corner corner;
        float s, t, x, y;
    };
    const Vertex bottomLeft = {BottomLeft, sL, tB, e.left, e.bottom};
    const Vertex bottomRight = {BottomRight, sR, tB, e.right, e.bottom};
    const Vertex topLeft = {TopLeft, sL, tT, e.left, e.top};
    const Vertex topRight = {TopRight, sR, tT, e.right, e.top};
    // The two triangles of either diagonal.
    const Vertex split[2][kSplitVertices] = {
        {bottomLeft, topRight, topLeft, bottomLeft, bottomRight, topRight},
        {bottomRight, topLeft, bottomLeft, bottomRight, topRight, topLeft},
    };
    // Every triangle in both splits winds counter-clockwise seen from +z; alternateDiagonal picks
    // the split along the bottom-right to top-left diagonal.
    const Vertex* vertices = split[alternateDiagonal ? 1 : 0];

    glBegin(GL_TRIANGLES);
    for (int index = 0; index < kSplitVertices; ++index) {
        // Indexes 0 and 3 start a triangle, so the normal is sent once for each triangle.
        if (lighting && index % kTriangleVertices == 0) {
            glNormal3fv(getNormal());
        }
        const Vertex& vertex = vertices[index];
        // With the alpha cache, usually only the first vertex sends a colour, so the other
        // corners' colours reach OpenGL only while the window forces colour.
        sendCornerColor(vertex.corner);
        glTexCoord2f(vertex.s, vertex.t);
        glVertex3f(vertex.x, vertex.y, 0.0f);
    }
    glEnd();
}

void GphRect::drawPlain(bool lighting) const {
    GphWindow* window = GphWindow::getInstance();
    window->disableTexturing();
    // No colour is sent here, so the quad takes whatever colour OpenGL holds; the out-of-range
    // cached alpha makes the next object send its own.
    window->setCurrentAlpha(kNoAlpha);
    const Edges e = edges();
    glBegin(GL_QUADS);
    if (lighting) {
        glNormal3fv(getNormal());
    }
    glVertex3f(e.left, e.bottom, 0.0f);
    glVertex3f(e.right, e.bottom, 0.0f);
    glVertex3f(e.right, e.top, 0.0f);
    glVertex3f(e.left, e.top, 0.0f);
    glEnd();
}

void GphRect::sendCornerColor(Corner corner) const {
    GphWindow* window = GphWindow::getInstance();
    const float sent = drawnAlpha();
    if (sent == window->getCurrentAlpha() && !window->isForceColor()) {
        return;
    }
    const float* color = cornerColors[corner];
    glColor4f(color[0], color[1], color[2], sent);
    window->setCurrentAlpha(sent);
}

int GphRect::read(std::istream& in) {
    TagReader reader(in, "</RECT>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        if (tag == "<LENGTH>") {
            double value = length;
            // Read through a local so that setLength keeps the half length and the normal in step.
            reader.value(value);
            setLength(value);
        } else if (tag == "<WIDTH>") {
            double value = width;
            reader.value(value);
            setWidth(value);
        } else if (tag == "<BASE_GRAPHIC>") {
            reader.nested(GphObject::read(in));
        } else {
            LOG("Unknown tag: ", tag);
            reader.fail();
        }
    }
    return reader.result();
}

int GphRect::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<RECT>");
    writer.entry("<LENGTH>", length);
    writer.entry("<WIDTH>", width);
    return writeBaseAndClose(out, "</RECT>");
}

const float* GphRect::getNormal() const {
    // The holder is given workOutNormal to fill its axes.
    return normal.read([this](float* axes) { workOutNormal(axes); });
}

void GphRect::rebuild() {
    normal.markStale();
}

void GphRect::workOutNormal(float* axes) const {
    // Two edges in world coordinates: bottom-right to bottom-left, and
    // top-right to bottom-right; their cross product is the face normal.
    const float edgeA[GphFaceNormal::kAxes] = {static_cast<float>(-length), 0.0f, 0.0f};
    const float edgeB[GphFaceNormal::kAxes] = {0.0f, static_cast<float>(-width), 0.0f};
    const float cross[GphFaceNormal::kAxes] = {edgeA[1] * edgeB[2] - edgeA[2] * edgeB[1],
                                               edgeA[2] * edgeB[0] - edgeA[0] * edgeB[2],
                                               edgeA[0] * edgeB[1] - edgeA[1] * edgeB[0]};
    // edgeA × edgeB is (0, 0, length * width): length 4 and width 2 give (0, 0, 8), size 8, normal
    // (0, 0, 1); a negative product points it to -z.
    float size = std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
    // A zero length or width gives a zero cross product; dividing by 1 then leaves the normal at
    // (0, 0, 0) rather than NaN.
    if (size == 0.0f) {
        size = 1.0f;
    }
    for (int axis = 0; axis < GphFaceNormal::kAxes; ++axis) {
        axes[axis] = cross[axis] / size;
    }
}
