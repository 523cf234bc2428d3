#include "Base/Gph/GphRect.h"

#include <GL/gl.h>

#include <cmath>
#include <istream>
#include <ostream>
#include <string>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

namespace {
// Below this alpha a rectangle is not drawn; below the opaque limit it blends.
const double kInvisibleAlpha = 0.005;
const double kOpaqueAlpha = 0.995;
// The cached alpha after an untextured rectangle: no object has it, so the
// next one sends its colour.
const float kNoAlpha = 2.0f;

const bool kRectCloner =
    GphObject::registerCloner(GphObjectType::Rect, [](const GphObject& source) -> GphObject* {
        return new GphRect(static_cast<const GphRect&>(source));
    });
}  // namespace

GphRect::GphRect(GphObjectType type) : GphObject(type) {
    setColor(1.0f, 1.0f, 1.0f);
    rebuild();
}

GphRect::GphRect(double length, double width, const ShpCoord* coord, GphAnimatedTexture* texture,
                 bool ownsTexture, GphObjectType type)
    : GphObject(type, coord, texture, ownsTexture),
      length(length),
      width(width),
      halfLength(length / 2),
      halfWidth(width / 2) {
    setColor(1.0f, 1.0f, 1.0f);
    rebuild();
}

GphRect::GphRect(const GphRect& other) : GphObject(other) {
    operator=(other);
}

GphRect& GphRect::operator=(const GphRect& other) {
    if (this == &other) {
        return *this;
    }
    length = other.length;
    width = other.width;
    halfLength = other.halfLength;
    halfWidth = other.halfWidth;
    alternateDiagonal = other.alternateDiagonal;
    for (int corner = 0; corner < 4; ++corner) {
        for (int channel = 0; channel < 3; ++channel) {
            cornerColors[corner][channel] = other.cornerColors[corner][channel];
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        normal[axis] = other.normal[axis];
    }
    needsRebuild = other.needsRebuild;
    GphObject::operator=(other);
    return *this;
}

bool GphRect::isInView() const {
    return isBoxInView(halfLength, halfWidth);
}

void GphRect::setLength(double value) {
    length = value;
    halfLength = value / 2;
}

void GphRect::setWidth(double value) {
    width = value;
    halfWidth = value / 2;
}

void GphRect::setColor(float r, float g, float b) {
    setTopLeftColor(r, g, b);
    setTopRightColor(r, g, b);
    setBottomLeftColor(r, g, b);
    setBottomRightColor(r, g, b);
}

void GphRect::setTopLeftColor(float r, float g, float b) {
    cornerColors[TopLeft][0] = r;
    cornerColors[TopLeft][1] = g;
    cornerColors[TopLeft][2] = b;
}

void GphRect::setTopRightColor(float r, float g, float b) {
    cornerColors[TopRight][0] = r;
    cornerColors[TopRight][1] = g;
    cornerColors[TopRight][2] = b;
}

void GphRect::setBottomLeftColor(float r, float g, float b) {
    cornerColors[BottomLeft][0] = r;
    cornerColors[BottomLeft][1] = g;
    cornerColors[BottomLeft][2] = b;
}

void GphRect::setBottomRightColor(float r, float g, float b) {
    cornerColors[BottomRight][0] = r;
    cornerColors[BottomRight][1] = g;
    cornerColors[BottomRight][2] = b;
}

int GphRect::draw() {
    if (!isInView() || alpha < kInvisibleAlpha) {
        return 0;
    }
    const bool lighting = GphWindow::getInstance()->isLightingEnabled();
    applyModelTransform();
    if (needsRebuild) {
        rebuild();
    }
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
    if (alpha < kOpaqueAlpha || frame->getEnvMode() != GL_DECAL) {
        window->enableBlending();
    } else {
        window->disableBlending();
    }
    const float sL = frame->getSLeft();
    const float sR = frame->getSRight();
    const float tT = frame->getTTop();
    const float tB = frame->getTBottom();
    const float x0 = static_cast<float>(-halfLength);
    const float x1 = static_cast<float>(-halfLength + length);
    const float y0 = static_cast<float>(-halfWidth);
    const float y1 = static_cast<float>(-halfWidth + width);

    struct Vertex {
        Corner corner;
        float s, t, x, y;
    };
    const Vertex bottomLeft = {BottomLeft, sL, tB, x0, y0};
    const Vertex bottomRight = {BottomRight, sR, tB, x1, y0};
    const Vertex topLeft = {TopLeft, sL, tT, x0, y1};
    const Vertex topRight = {TopRight, sR, tT, x1, y1};
    const Vertex split[2][6] = {
        {bottomLeft, topRight, topLeft, bottomLeft, bottomRight, topRight},
        {bottomRight, topLeft, bottomLeft, bottomRight, topRight, topLeft},
    };
    const Vertex* vertices = split[alternateDiagonal ? 1 : 0];

    glBegin(GL_TRIANGLES);
    for (int index = 0; index < 6; ++index) {
        if (lighting && index % 3 == 0) {
            glNormal3fv(normal);
        }
        const Vertex& vertex = vertices[index];
        sendCornerColor(vertex.corner);
        glTexCoord2f(vertex.s, vertex.t);
        glVertex3f(vertex.x, vertex.y, 0.0f);
    }
    glEnd();
}

void GphRect::drawPlain(bool lighting) const {
    GphWindow* window = GphWindow::getInstance();
    window->disableTexturing();
    window->setCurrentAlpha(kNoAlpha);
    const float x0 = static_cast<float>(-halfLength);
    const float x1 = static_cast<float>(-halfLength + length);
    const float y0 = static_cast<float>(-halfWidth);
    const float y1 = static_cast<float>(-halfWidth + width);
    glBegin(GL_QUADS);
    if (lighting) {
        glNormal3fv(normal);
    }
    glVertex3f(x0, y0, 0.0f);
    glVertex3f(x1, y0, 0.0f);
    glVertex3f(x1, y1, 0.0f);
    glVertex3f(x0, y1, 0.0f);
    glEnd();
}

void GphRect::sendCornerColor(Corner corner) const {
    GphWindow* window = GphWindow::getInstance();
    if (alpha == window->getCurrentAlpha() && !window->isForceColor()) {
        return;
    }
    const float* color = cornerColors[corner];
    glColor4f(color[0], color[1], color[2], alpha);
    window->setCurrentAlpha(alpha);
}

int GphRect::read(std::istream& in) {
    TagReader reader(in, "</RECT>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        if (tag == "<LENGTH>") {
            double value = length;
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

void GphRect::rebuild() {
    // Two edges in world coordinates: bottom-right to bottom-left, and
    // top-right to bottom-right; their cross product is the face normal.
    const float edgeA[3] = {static_cast<float>(-length), 0.0f, 0.0f};
    const float edgeB[3] = {0.0f, static_cast<float>(-width), 0.0f};
    float cross[3] = {edgeA[1] * edgeB[2] - edgeA[2] * edgeB[1],
                      edgeA[2] * edgeB[0] - edgeA[0] * edgeB[2],
                      edgeA[0] * edgeB[1] - edgeA[1] * edgeB[0]};
    float size = std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
    if (size == 0.0f) {
        size = 1.0f;
    }
    for (int axis = 0; axis < 3; ++axis) {
        normal[axis] = cross[axis] / size;
    }
    needsRebuild = false;
}
