/*
 * Draws a cylinder or truncated cone through a GLU quadric and reads and writes its sizes as a
 * tagged block. draw applies the model transform and asks the quadric for a surface prepared for
 * the texture. It then sets the fixed material and turns blending on only around the GLU call when
 * alpha is below one. Reading and writing wrap the base object's fields in a nested
 * "<BASE_GRAPHIC>" block.
 */
#include "Base/Gph/GphCone.h"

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
// The cone's material: a grey highlight, as sharp as OpenGL allows.
const float kSpecular[4] = {0.4f, 0.4f, 0.4f, 1.0f};
const int kShininess = 128;

const bool kConeCloner =
    GphObject::registerCloner(GphObjectType::Cone, [](const GphObject& source) -> GphObject* {
        return NEW_OR_NULL(GphCone(static_cast<const GphCone&>(source)));
    });
}  // namespace

GphCone::GphCone() : GphObject(GphObjectType::Cone) {}

GphCone::GphCone(double innerRadius, double outerRadius, double height, int slices, int stacks,
                 const ShpCoord* coord, GphAnimatedTexture* texture, bool ownsTexture)
    : GphObject(GphObjectType::Cone, coord, texture, ownsTexture),
      innerRadius(innerRadius),
      outerRadius(outerRadius),
      height(height),
      slices(slices),
      stacks(stacks) {}

// Both extents of the box are the base radius.
bool GphCone::isInView() const {
    return isBoxInView(outerRadius, outerRadius);
}

void GphCone::setSegments(int newSlices, int newStacks) {
    slices = newSlices;
    stacks = newStacks;
}

void GphCone::getSegments(int& outSlices, int& outStacks) const {
    outSlices = slices;
    outStacks = stacks;
}

int GphCone::draw() {
    applyModelTransform();
    GLUquadric* surface = quadric.prepare(texture);
    // Without a surface nothing is drawn, yet the call still reports success.
    if (surface == nullptr) {
        return 0;
    }
    GphWindow* window = GphWindow::getInstance();
    glMaterialfv(GL_FRONT, GL_SPECULAR, kSpecular);
    glMateriali(GL_FRONT, GL_SHININESS, kShininess);
    const bool translucent = alpha < 1.0f;
    // An opaque cone leaves the blending state and the current colour as they were.
    if (translucent) {
        window->enableBlending();
        sendWhiteWithAlpha();
    }
    // GLU takes the base radius before the top radius, so outerRadius sits at z = 0 and
    // innerRadius at z = height.
    gluCylinder(surface, outerRadius, innerRadius, height, slices, stacks);
    if (translucent) {
        window->disableBlending();
    }
    // Texturing is switched off after every cone, whether or not the quadric turned it on.
    window->disableTexturing();
    glFlush();
    return 0;
}

int GphCone::read(std::istream& in) {
    TagReader reader(in, "</CONE>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        if (tag == "<INNER_RADIUS>") {
            reader.value(innerRadius);
        } else if (tag == "<OUTER_RADIUS>") {
            reader.value(outerRadius);
        } else if (tag == "<HEIGHT>") {
            reader.value(height);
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

int GphCone::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<CONE>");
    writer.entry("<INNER_RADIUS>", innerRadius);
    writer.entry("<OUTER_RADIUS>", outerRadius);
    writer.entry("<HEIGHT>", height);
    writer.entry("<SLICES>", slices);
    writer.entry("<STACKS>", stacks);
    // The base object's block and the closing tag are written by the shared helper, which returns
    // the result.
    return writeBaseAndClose(out, "</CONE>");
}
