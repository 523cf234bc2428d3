#include "Base/Gph/GphDisk.h"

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

const bool kDiskCloner =
    GphObject::registerCloner(GphObjectType::Disk, [](const GphObject& source) -> GphObject* {
        return NEW_OR_NULL(GphDisk(static_cast<const GphDisk&>(source)));
    });

// A point of a circle of the given radius at an angle (radians), with its
// texture coordinate.
struct RingVertex {
    double radius;
    double angle;
    float s;
    float t;
};
}  // namespace

GphDisk::GphDisk() : GphObject(GphObjectType::Disk) {}

GphDisk::GphDisk(double outerRadius, double innerRadius, int slices, int loops, double startAngle,
                 double sweepAngle, const ShpCoord* coord, GphAnimatedTexture* texture,
                 bool ownsTexture)
    : GphObject(GphObjectType::Disk, coord, texture, ownsTexture),
      outerRadius(outerRadius),
      innerRadius(innerRadius),
      slices(slices),
      loops(loops),
      startAngle(startAngle),
      sweepAngle(sweepAngle) {}

bool GphDisk::isInView() const {
    return isBoxInView(outerRadius, outerRadius);
}

GphDisk::Sweep GphDisk::sweep() const {
    const double first = startAngle * kDegreesToRadians;
    const double end = (startAngle + sweepAngle) * kDegreesToRadians;
    return {first, end, (end - first) / slices};
}

int GphDisk::draw() {
    // Without slices there is no segment to draw (and no step to take).
    if (slices <= 0) {
        return 0;
    }
    GphWindow* window = GphWindow::getInstance();
    applyModelTransform();
    const GphTexture* frame = nullptr;
    if (texture != nullptr) {
        window->enableTexturing();
        texture->bind();
        frame = texture->getCurrentTexture();
    } else {
        // Never show the picture bound last.
        window->disableTexturing();
    }
    if (alpha < kOpaqueAlpha || (frame != nullptr && frame->getEnvMode() != GL_DECAL)) {
        window->enableBlending();
    } else {
        window->disableBlending();
    }
    sendWhiteWithAlpha();
    const Sweep angles = sweep();
    glBegin(GL_TRIANGLES);
    // The bound half a step short of the end keeps rounding from adding a
    // segment; the count stops a step too small to advance the angle.
    const double bound = angles.end - angles.step / 2;
    double a = angles.first;
    for (int segment = 0; segment < slices && a < bound; ++segment) {
        drawSegment(a, a + angles.step);
        a += angles.step;
    }
    glEnd();
    return 0;
}

void GphDisk::drawSegment(double a, double b) const {
    const RingVertex innerA = {innerRadius, a, 1.0f, 0.0f};
    const RingVertex innerB = {innerRadius, b, 0.0f, 0.0f};
    const RingVertex outerA = {outerRadius, a, 1.0f, 1.0f};
    const RingVertex outerB = {outerRadius, b, 0.0f, 1.0f};
    // The last two triangles are the first two wound the other way, so the
    // ring shows from both sides.
    const RingVertex* triangles[4][3] = {
        {&innerA, &outerB, &innerB},
        {&innerA, &outerA, &outerB},
        {&innerA, &innerB, &outerB},
        {&innerA, &outerB, &outerA},
    };
    const bool textured = texture != nullptr;
    for (const auto& triangle : triangles) {
        glNormal3fv(getNormal());
        for (const RingVertex* vertex : triangle) {
            if (textured) {
                glTexCoord2f(vertex->s, vertex->t);
            }
            glVertex3f(static_cast<float>(vertex->radius * std::cos(vertex->angle)),
                       static_cast<float>(vertex->radius * std::sin(vertex->angle)), 0.0f);
        }
    }
}

const float* GphDisk::getNormal() const {
    return normal.read([this](float* axes) { workOutNormal(axes); });
}

void GphDisk::rebuild() {
    normal.markStale();
}

void GphDisk::workOutNormal(float* axes) const {
    const Sweep angles = sweep();
    const double second = angles.first + angles.step;
    // Two edges: along the inner circle, and from it out to the end of the
    // outer circle; their cross product points along z.
    const double e1x = innerRadius * std::cos(angles.first) - innerRadius * std::cos(second);
    const double e1y = innerRadius * std::sin(angles.first) - innerRadius * std::sin(second);
    const double e2x = innerRadius * std::cos(second) - outerRadius * std::cos(angles.end);
    const double e2y = innerRadius * std::sin(second) - outerRadius * std::sin(angles.end);
    // Normalised, that is its sign; a degenerate ring (no length, no
    // slices) gets no normal.
    const float z = static_cast<float>(e1x * e2y - e1y * e2x);
    axes[0] = 0.0f;
    axes[1] = 0.0f;
    axes[2] = z > 0.0f ? 1.0f : (z < 0.0f ? -1.0f : 0.0f);
}

int GphDisk::read(std::istream& in) {
    TagReader reader(in, "</DISK>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        if (tag == "<OUTER_RADIUS>") {
            reader.value(outerRadius);
        } else if (tag == "<INNER_RADIUS>") {
            reader.value(innerRadius);
        } else if (tag == "<SLICES>") {
            reader.value(slices);
        } else if (tag == "<LOOPS>") {
            reader.value(loops);
        } else if (tag == "<START_ANGLE>") {
            reader.value(startAngle);
        } else if (tag == "<SWEEP_ANGLE>") {
            reader.value(sweepAngle);
        } else if (tag == "<BASE_GRAPHIC>") {
            reader.nested(GphObject::read(in));
        } else {
            LOG("Unknown tag: ", tag);
            reader.fail();
        }
    }
    normal.markStale();
    return reader.result();
}

int GphDisk::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<DISK>");
    writer.entry("<OUTER_RADIUS>", outerRadius);
    writer.entry("<INNER_RADIUS>", innerRadius);
    writer.entry("<SLICES>", slices);
    writer.entry("<LOOPS>", loops);
    writer.entry("<START_ANGLE>", startAngle);
    writer.entry("<SWEEP_ANGLE>", sweepAngle);
    return writeBaseAndClose(out, "</DISK>");
}
