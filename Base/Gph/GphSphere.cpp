/*
 * Draws and serialises a GLU sphere. draw skips a sphere that is out of view or below the
 * invisible alpha, applies the model transform, asks the quadric to prepare itself for the
 * texture, and then draws with blending on only while the sphere is partly transparent. read and
 * write exchange the radius and both segment counts in a SPHERE block, with the base graphic
 * nested inside it. A cloner is registered under the Sphere type and copies through the copy
 * constructor.
 */
#include "Base/Gph/GphSphere.h"

#include <GL/glu.h>

#include <istream>
#include <ostream>
#include <string>

#include "Base/FatalError.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

namespace {
// The registration runs during static initialisation, and the constant only keeps its returned
// value.
const bool kSphereCloner =
    GphObject::registerCloner(GphObjectType::Sphere, [](const GphObject& source) -> GphObject* {
        return NEW_OR_NULL(GphSphere(static_cast<const GphSphere&>(source)));
    });
}  // namespace

GphSphere::GphSphere() : GphObject(GphObjectType::Sphere) {}

GphSphere::GphSphere(double radius, int slices, int stacks, const ShpCoord* coord,
                     GphAnimatedTexture* texture, bool ownsTexture)
    : GphObject(GphObjectType::Sphere, coord, texture, ownsTexture),
      radius(radius),
      slices(slices),
      stacks(stacks) {}

bool GphSphere::isInView() const {
    // The same radius is passed for both extents of the box test, so the box stands in for the
    // sphere.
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
    // A skipped sphere is not an error: a sphere that is out of view or too faint still returns 0.
    if (!isInView() || alpha < kInvisibleAlpha) {
        return 0;
    }
    applyModelTransform();
    GLUquadric* surface = quadric.prepare(texture);
    // With no prepared quadric nothing is drawn, and the blending state is left untouched.
    if (surface == nullptr) {
        return 0;
    }
    GphWindow* window = GphWindow::getInstance();
    // An opaque sphere turns blending off in case an earlier draw left it on. A translucent one
    // turns it on here and off again after drawing, so later draws start unblended.
    if (alpha >= kOpaqueAlpha) {
        window->disableBlending();
    } else {
        window->enableBlending();
    }
    sendWhiteWithAlpha();
    gluSphere(surface, radius, slices, stacks);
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
            // The base graphic is read by GphObject from the same stream, and its result is passed
            // to the reader.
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
    // The helper writes the base graphic and the closing tag, so both follow the sphere's own
    // entries.
    return writeBaseAndClose(out, "</SPHERE>");
}
