/*
 * Draws a point particle as one vertex at the model-space origin in its own RGB colour, and reads
 * and writes that colour with the base block inside a "<POINT>" block. Initialising a
 * namespace-scope constant registers the copy function, so clone can make points.
 */
#include "Base/Gph/GphPoint.h"

#include <GL/gl.h>

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>

#include "Base/FatalError.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

namespace {
const std::array<float, 3> kWhite = {1.0f, 1.0f, 1.0f};

// The registration happens while this constant is initialised at start-up; its value only records
// that.
const bool kPointCloner =
    GphObject::registerCloner(GphObjectType::Point, [](const GphObject& source) -> GphObject* {
        return NEW_OR_NULL(GphPoint(static_cast<const GphPoint&>(source)));
    });
}  // namespace

GphPoint::GphPoint() : GphObject(GphObjectType::Point) {}

GphPoint::GphPoint(const ShpCoord* coord, const float* color, GphAnimatedTexture* texture,
                   bool ownsTexture)
    : GphObject(GphObjectType::Point, coord, texture, ownsTexture) {
    // The base constructor has placed the centre already; a null colour leaves white.
    setColor(color);
}

void GphPoint::setColor(const float* rgb) {
    if (rgb == nullptr) {
        color = kWhite;
        return;
    }
    std::copy(rgb, rgb + color.size(), color.begin());
}

bool GphPoint::isInView() const {
    return isBoxInView(0, 0);
}

int GphPoint::draw() {
    GphWindow* window = GphWindow::getInstance();
    // A rotation leaves the one vertex at the centre.
    applyModelTransform();
    // The point shows its own colour, never the picture bound last.
    window->disableTexturing();
    // Any alpha under 1, negative ones included, blends; drawnAlpha then clamps, so a read alpha
    // of -0.2 sends 0.
    const bool translucent = alpha < 1.0f;
    if (translucent) {
        window->enableBlending();
    }
    const float shownAlpha = translucent ? drawnAlpha() : 1.0f;
    glColor4f(color[0], color[1], color[2], shownAlpha);
    // The cache is updated because a colour was just sent with this alpha.
    window->setCurrentAlpha(shownAlpha);
    glFrontFace(GL_CCW);
    glBegin(GL_POINTS);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glEnd();
    if (translucent) {
        window->disableBlending();
    }
    glFlush();
    return 0;
}

int GphPoint::read(std::istream& in) {
    TagReader reader(in, "</POINT>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        if (tag == "<COLOR>") {
            // Exactly three floats: red, green and blue.
            reader.values(color.data(), static_cast<int>(color.size()));
        } else if (tag == "<BASE_GRAPHIC>") {
            reader.nested(GphObject::read(in));
        } else {
            LOG("Unknown tag: ", tag);
            reader.fail();
        }
    }
    return reader.result();
}

int GphPoint::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<POINT>");
    writer.entry("<COLOR>", color.data(), static_cast<int>(color.size()));
    return writeBaseAndClose(out, "</POINT>");
}
