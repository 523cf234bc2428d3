/*
 * Wraps one fixed-function OpenGL light as a graphic object that can be cloned, drawn and saved.
 * Caller arrays are copied into optional fixed-size arrays, so an absent value stays distinct from
 * zeros. Drawing chooses among enabling, ambient-only and disabling from the active and positional
 * flags, and a LIGHT block of tags carries the light, with the base graphic nested inside.
 */
#include "Base/Gph/GphLight.h"

#include <GL/gl.h>

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>

#include "Base/FatalError.h"
#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

namespace {
// Registering during static initialisation lets a Light-typed GphObject be copied through the
// registry with the copy constructor on the cast source.
const bool kLightCloner =
    GphObject::registerCloner(GphObjectType::Light, [](const GphObject& source) -> GphObject* {
        return NEW_OR_NULL(GphLight(static_cast<const GphLight&>(source)));
    });
}  // namespace

GphLight::GphLight() : GphObject(GphObjectType::Light) {}

// Only a light given a centre is positional; without one it serves as the global ambient light.
GphLight::GphLight(const ShpCoord* coord, int lightId, const float* position, const float* ambient,
                   const float* diffuse, const float* specular, const float* spotDirection,
                   float spotExponent, float spotAngle)
    : GphObject(GphObjectType::Light, coord, nullptr, false),
      positional(coord != nullptr),
      lightId(lightId),
      spotExponent(spotExponent),
      spotAngle(spotAngle) {
    setPosition(position);
    setAmbient(ambient);
    setDiffuse(diffuse);
    setSpecular(specular);
    setSpotDirection(spotDirection);
}

template <std::size_t N>
void GphLight::copyInto(std::optional<std::array<float, N>>& target, const float* values) {
    // Null clears the value; otherwise exactly N floats are read from values, so the caller must
    // supply at least that many.
    if (values == nullptr) {
        target.reset();
        return;
    }
    std::array<float, N> copy;
    std::copy(values, values + N, copy.begin());
    target = copy;
}

void GphLight::setPosition(const float* xyzw) {
    copyInto(position, xyzw);
}

void GphLight::setAmbient(const float* rgba) {
    copyInto(ambient, rgba);
}

void GphLight::setDiffuse(const float* rgba) {
    copyInto(diffuse, rgba);
}

void GphLight::setSpecular(const float* rgba) {
    copyInto(specular, rgba);
}

void GphLight::setSpotDirection(const float* xyz) {
    copyInto(spotDirection, xyz);
}

int GphLight::draw() {
    const GLenum light = static_cast<GLenum>(lightId);
    // Active and positional: set up and enable the light. Active without a centre: its ambient
    // colour, if present, becomes the global ambient. Inactive and positional: switched off.
    // Otherwise nothing is issued.
    if (active && positional) {
        drawPositional();
    } else if (active && ambient) {
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient->data());
    } else if (!active && positional) {
        glDisable(light);
    }
    return 0;
}

void GphLight::drawPositional() const {
    const GLenum light = static_cast<GLenum>(lightId);
    // The position and the spot direction are taken through the model-view
    // matrix, so (0, 0, 0, 1) puts the light at the centre.
    applyModelTransform();
    const struct {
        GLenum name;
        const float* values;
    } parameters[] = {
        {GL_AMBIENT, getAmbient()},
        {GL_DIFFUSE, getDiffuse()},
        {GL_SPECULAR, getSpecular()},
        {GL_POSITION, getPosition()},
        {GL_SPOT_DIRECTION, getSpotDirection()},
    };
    // An absent array is skipped, so OpenGL keeps whatever that light had for the parameter
    // before.
    for (const auto& parameter : parameters) {
        if (parameter.values != nullptr) {
            glLightfv(light, parameter.name, parameter.values);
        }
    }
    // A negative spot value leaves OpenGL's current setting; 0 is applied, so with the defaults
    // both are sent as 0.
    if (spotAngle >= 0) {
        glLightf(light, GL_SPOT_CUTOFF, spotAngle);
    }
    if (spotExponent >= 0) {
        glLightf(light, GL_SPOT_EXPONENT, spotExponent);
    }
    glEnable(light);
}

template <std::size_t N>
void GphLight::readArray(TagReader& reader, std::optional<std::array<float, N>>& target) {
    // Starts from the light's own values, or zeros when it has none, and replaces them only when
    // the reader reports a result of 0 afterwards.
    std::array<float, N> values = target.value_or(std::array<float, N>{});
    reader.values(values.data(), static_cast<int>(N));
    if (reader.result() == 0) {
        target = values;
    }
}

template <std::size_t N>
void GphLight::writeArray(TagWriter& writer, const char* tag,
                          const std::optional<std::array<float, N>>& values) {
    if (values) {
        writer.entry(tag, values->data(), static_cast<int>(N));
    }
}

int GphLight::read(std::istream& in) {
    TagReader reader(in, "</LIGHT>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        if (tag == "<ACTIVE>") {
            reader.value(active);
        } else if (tag == "<ID>") {
            // The id travels as an unsigned number in both directions, starting from the current
            // value.
            unsigned int id = static_cast<unsigned int>(lightId);
            reader.value(id);
            lightId = static_cast<int>(id);
        } else if (tag == "<POSITION>") {
            readArray(reader, position);
        } else if (tag == "<AMBIENT_COLOR>") {
            readArray(reader, ambient);
        } else if (tag == "<DIFFUSE_COLOR>") {
            readArray(reader, diffuse);
        } else if (tag == "<SPECULAR_COLOR>") {
            readArray(reader, specular);
        } else if (tag == "<SPOT_DIRECTION>") {
            readArray(reader, spotDirection);
        } else if (tag == "<SPOT_EXPONENT>") {
            reader.value(spotExponent);
        } else if (tag == "<SPOT_ANGLE>") {
            reader.value(spotAngle);
        } else if (tag == "<BASE_GRAPHIC>") {
            // The base graphic's own block is read by GphObject::read from the same stream, and
            // its result goes to the reader.
            reader.nested(GphObject::read(in));
        } else {
            LOG("Unknown tag: ", tag);
            reader.fail();
        }
    }
    return reader.result();
}

// The spot values are always written, the arrays only when present; the base graphic and closing
// tag follow.
int GphLight::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<LIGHT>");
    writer.entry("<ACTIVE>", active);
    writer.entry("<ID>", static_cast<unsigned int>(lightId));
    writeArray(writer, "<POSITION>", position);
    writeArray(writer, "<AMBIENT_COLOR>", ambient);
    writeArray(writer, "<DIFFUSE_COLOR>", diffuse);
    writeArray(writer, "<SPECULAR_COLOR>", specular);
    writeArray(writer, "<SPOT_DIRECTION>", spotDirection);
    writer.entry("<SPOT_EXPONENT>", spotExponent);
    writer.entry("<SPOT_ANGLE>", spotAngle);
    return writeBaseAndClose(out, "</LIGHT>");
}
