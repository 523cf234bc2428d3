/*
 * Places a camera-pinned rectangle and reads and writes it as a tagged block. Each draw moves the
 * centre to the camera position plus the x and y offsets and the distance along z, then lets
 * GphRect draw it, so the stored centre is only meaningful after a draw. Reading and writing go
 * through TagReader and TagWriter, with the rectangle's own fields in a GphRect block nested
 * inside.
 */
#include "Base/Gph/GphBillboard.h"

#include <istream>
#include <ostream>
#include <string>

#include "Base/FatalError.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

namespace {
// Registers, while statics are set up, how an object of the Billboard type is copied: the source
// is cast down and copy-constructed.
const bool kBillboardCloner =
    GphObject::registerCloner(GphObjectType::Billboard, [](const GphObject& source) -> GphObject* {
        return NEW_OR_NULL(GphBillboard(static_cast<const GphBillboard&>(source)));
    });
}  // namespace

GphBillboard::GphBillboard() : GphRect(GphObjectType::Billboard) {}

GphBillboard::GphBillboard(double offsetX, double offsetY, double length, double width,
                           double distanceFromCamera, GphAnimatedTexture* texture, bool ownsTexture)
    : GphRect(length, width, nullptr, texture, ownsTexture, GphObjectType::Billboard),
      offsetX(offsetX),
      offsetY(offsetY),
      distanceFromCamera(distanceFromCamera) {}

void GphBillboard::setOffset(double x, double y) {
    offsetX = x;
    offsetY = y;
}

int GphBillboard::draw() {
    if (!shown) {
        return 0;
    }
    // Written straight into the centre: the view extents stay as they are.
    const ShpCoord* eye = camera->getPosition();
    coord.set(eye->getX() + offsetX, eye->getY() + offsetY, eye->getZ() + distanceFromCamera);
    return GphRect::draw();
}

int GphBillboard::read(std::istream& in) {
    TagReader reader(in, "</BILLBOARD>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        if (tag == "<SHOWN>") {
            reader.value(shown);
        } else if (tag == "<DISTANCE_FROM_CAMERA>") {
            reader.value(distanceFromCamera);
        } else if (tag == "<RECT>") {
            // The nested rectangle block reports its own result, and the reader keeps it.
            reader.nested(GphRect::read(in));
        } else {
            LOG("Unknown tag: ", tag);
            reader.fail();
        }
    }
    return reader.result();
}

int GphBillboard::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<BILLBOARD>");
    writer.entry("<SHOWN>", shown);
    writer.entry("<DISTANCE_FROM_CAMERA>", distanceFromCamera);
    // A failure in the rectangle block returns at once, leaving the closing tag unwritten.
    const int result = GphRect::write(out);
    if (result != 0) {
        return result;
    }
    writer.tag("</BILLBOARD>");
    return writer.result();
}
