#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "Base/Gph/GphObject.h"

class TagReader;
class TagWriter;

// One fixed-function OpenGL light with a centre like any graphic: drawing it
// sets up and enables the light there. A light made without a centre is the
// global ambient light instead. Draw it every frame after the camera has
// moved and before the shapes it lights.
class GphLight : public GphObject {
public:
    GphLight();
    // Every array given is copied (four floats, three for the spot
    // direction); a null one stays absent. lightId is the OpenGL light,
    // GL_LIGHT0 + n. A spot value below 0 is not applied.
    GphLight(const ShpCoord* coord, int lightId, const float* position, const float* ambient,
             const float* diffuse, const float* specular, const float* spotDirection,
             float spotExponent, float spotAngle);
    GphLight(const GphLight& other) = default;
    GphLight& operator=(const GphLight& other) = default;
    ~GphLight() override = default;

    // Whether the light is active.
    bool isInView() const override { return active; }
    int draw() override;
    // Reads the rest of a "<LIGHT>" block (its opening tag consumed); an
    // array read is created when the light has none. Whether the light is
    // positional does not change. 0, or -1 for an unknown tag or a block
    // cut short.
    int read(std::istream& in) override;
    // Writes a "<LIGHT>" block with the arrays the light has; 0, or the
    // first failure.
    int write(std::ostream& out) const override;

    void activate() { active = true; }
    void deactivate() { active = false; }
    bool isActive() const { return active; }
    bool isPositional() const { return positional; }
    void setId(int value) { lightId = value; }
    int getId() const { return lightId; }

    // The setters copy the values (null removes them); the getters give
    // null when the light has none.
    void setPosition(const float* xyzw);
    const float* getPosition() const { return valuesOf(position); }
    void setAmbient(const float* rgba);
    const float* getAmbient() const { return valuesOf(ambient); }
    void setDiffuse(const float* rgba);
    const float* getDiffuse() const { return valuesOf(diffuse); }
    void setSpecular(const float* rgba);
    const float* getSpecular() const { return valuesOf(specular); }
    void setSpotDirection(const float* xyz);
    const float* getSpotDirection() const { return valuesOf(spotDirection); }
    void setSpotExponent(float value) { spotExponent = value; }
    float getSpotExponent() const { return spotExponent; }
    void setSpotAngle(float value) { spotAngle = value; }
    float getSpotAngle() const { return spotAngle; }

private:
    using Four = std::optional<std::array<float, 4>>;
    using Three = std::optional<std::array<float, 3>>;

    template <std::size_t N>
    static void copyInto(std::optional<std::array<float, N>>& target, const float* values);
    template <std::size_t N>
    static const float* valuesOf(const std::optional<std::array<float, N>>& values) {
        return values ? values->data() : nullptr;
    }
    template <std::size_t N>
    static void readArray(TagReader& reader, std::optional<std::array<float, N>>& target);
    template <std::size_t N>
    static void writeArray(TagWriter& writer, const char* tag,
                           const std::optional<std::array<float, N>>& values);
    void drawPositional() const;

    bool active = true;
    bool positional = true;  // false makes it the global ambient light
    int lightId = 0;
    Four position;  // in the light's own frame, relative to its centre
    Four ambient;
    Four diffuse;
    Four specular;
    Three spotDirection;
    float spotExponent = 0;
    float spotAngle = 0;  // cut-off in degrees
};
