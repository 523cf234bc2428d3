/*
 * Computes the distance between points and moves a point to and from a tagged text block, with one
 * tag for each axis.
 */
#include "Base/Shp/ShpCoord.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

double ShpCoord::distance(const ShpCoord& other) const {
    const double dx = x - other.x;
    const double dy = y - other.y;
    const double dz = z - other.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Each known tag fills its own axis, so an axis whose tag is absent keeps its value. An unknown
// tag marks the reader failed, and result() then reports -1.
int ShpCoord::read(std::istream& in) {
    TagReader reader(in, "</COORD>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        if (tag == "<X>") {
            reader.value(x);
        } else if (tag == "<Y>") {
            reader.value(y);
        } else if (tag == "<Z>") {
            reader.value(z);
        } else {
            LOG("Unknown tag: ", tag);
            reader.fail();
        }
    }
    return reader.result();
}

// Writes the opening tag, the axes in x, y, z order, then the closing tag that read() stops at.
int ShpCoord::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<COORD>");
    writer.entry("<X>", x);
    writer.entry("<Y>", y);
    writer.entry("<Z>", z);
    writer.tag("</COORD>");
    return writer.result();
}
