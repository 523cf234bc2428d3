#include "Base/Gph/GphSphere.h"

#include <GL/glu.h>

#include <istream>
#include <ostream>
#include <string>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

namespace {
// Below this alpha a sphere is not drawn; below the opaque limit it blends.
const double kInvisibleAlpha = 0.005;
const double kOpaqueAlpha = 0.995;

const bool kSphereCloner =
    GphObject::registerCloner(GphObjectType::Sphere, [](const GphObject& source) -> GphObject* {
        return new GphSphere(static_cast<const GphSphere&>(source));
    });
}  // namespace

GphSphere::GphSphere() : GphObject(GphObjectType::Sphere), quadric(gluNewQuadric()) {}

GphSphere::GphSphere(double radius, int slices, int stacks, const ShpCoord* coord,
                     GphAnimatedTexture* texture, bool ownsTexture)
    : GphObject(GphObjectType::Sphere, coord, texture, ownsTexture),
      quadric(gluNewQuadric()),
      radius(radius),
      slices(slices),
      stacks(stacks) {}

GphSphere::GphSphere(const GphSphere& other) : GphObject(other), quadric(gluNewQuadric()) {
    operator=(other);
}

GphSphere& GphSphere::operator=(const GphSphere& other) {
    if (this == &other) {
        return *this;
    }
    radius = other.radius;
    slices = other.slices;
    stacks = other.stacks;
    GphObject::operator=(other);
    return *this;
}

GphSphere::~GphSphere() {
    if (quadric != nullptr) {
        gluDeleteQuadric(quadric);
    }
}

bool GphSphere::isInView() const {
    return isBoxInView(radius, radius);
}

void GphSphere::setSegments(int newSlices, int newStacks) {
    slices = newSlices;
    stacks = newStacks;
}

void GphSphere::getSegments(int& outSlices, int& outStacks) const {
    outSlices = slices;
    outStacks = stacks;
}

int GphSphere::draw() {
    if (quadric == nullptr || !isInView() || alpha < kInvisibleAlpha) {
        return 0;
    }
    GphWindow* window = GphWindow::getInstance();
    applyModelTransform();
    // An untextured sphere switches texturing off so that it never shows
    // the picture bound last.
    if (texture != nullptr) {
        window->enableTexturing();
        gluQuadricTexture(quadric, GL_TRUE);
        texture->bind();
    } else {
        window->disableTexturing();
        gluQuadricTexture(quadric, GL_FALSE);
    }
    gluQuadricDrawStyle(quadric, GLU_FILL);
    gluQuadricNormals(quadric, GLU_SMOOTH);
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    if (alpha >= kOpaqueAlpha) {
        window->disableBlending();
    } else {
        window->enableBlending();
    }
    if (alpha != window->getCurrentAlpha()) {
        glColor4f(1.0f, 1.0f, 1.0f, alpha);
        window->setCurrentAlpha(alpha);
    }
    gluSphere(quadric, radius, slices, stacks);
    if (alpha < kOpaqueAlpha) {
        window->disableBlending();
    }
    return 0;
}

int GphSphere::read(std::istream& in) {
    TagReader reader(in, "</SPHERE>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        if (tag == "<RADIUS>") {
            reader.value(radius);
        } else if (tag == "<SLICES>") {
            reader.value(slices);
        } else if (tag == "<STACKS>") {
            reader.value(stacks);
        } else if (tag == "<BASE_GRAPHIC>") {
            reader.nested(GphObject::read(in));
        } else {
            LOG("Unknown tag: ", tag);
            reader.fail();
        }
    }
    return reader.result();
}

int GphSphere::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<SPHERE>");
    writer.entry("<RADIUS>", radius);
    writer.entry("<SLICES>", slices);
    writer.entry("<STACKS>", stacks);
    const int result = GphObject::write(out);
    if (result != 0) {
        return result;
    }
    writer.tag("</SPHERE>");
    return writer.result();
}
