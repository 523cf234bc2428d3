/*
 * Stands between the game and the OpenGL and GLU drivers. Each entry point defined here counts
 * what it draws (triangles from begin/end blocks and array draws, spheres, texture binds, blend
 * switches). While a recording is set, it also records the call with its values, then passes the
 * call on to the driver function found through dlsym. A recorded draw or light is preceded by the
 * model-view matrix, read back whenever it changed, and array draws copy their vertex data, so
 * replay rebuilds every call in order with plain GL and GLU calls. Calls made while a GLU shape
 * draws are neither counted nor recorded; the shape stands for them.
 */
#include "GlTap.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <sstream>

namespace {

using Kind = RecordedCalls::Kind;
using Call = RecordedCalls::Call;

const int kMatrixFloats = 16;
const int kCallValues = 4;
const int kTriangleVertices = 3;
const int kQuadVertices = 4;
const int kTrianglesPerQuad = 2;

// A client array as the game last pointed it.
struct ClientArray {
    bool enabled = false;
    int size = 0;
    // In bytes, as GL takes it; zero means the values are packed.
    GLsizei stride = 0;
    // The game's own pointer, kept as given; copyArray reads through it at draw time.
    const float* pointer = nullptr;
    // False when the last pointer's type was not GL_FLOAT. Such data cannot be copied as floats,
    // so a draw made while this is false is left out of the recording.
    bool isFloat = true;
};

// The one state every entry point shares, for the whole process.
struct TapState {
    // Running totals that are never reset; callers subtract an earlier reading.
    DrawCounts counts;
    // Not owned; GlTap::record sets it, and null means nothing is recorded.
    RecordedCalls* recording = nullptr;
    // The model-view matrix changed since it was last recorded.
    bool matrixChanged = true;
    // Inside a GLU call, whose own drawing is counted as its shape.
    int insideGlu = 0;
    // The mode of the open glBegin block; glEnd turns it, with the vertex count, into triangles.
    GLenum beginMode = 0;
    long beginVertices = 0;
    ClientArray vertices;
    ClientArray texCoords;
};

TapState tap;

// RTLD_NEXT searches only the objects after this one, so the name resolves to the driver's
// function rather than to the tap of the same name defined here. A missing function stops the
// process at once.
void* driverFunction(const char* name) {
    void* function = dlsym(RTLD_NEXT, name);
    if (function == nullptr) {
        std::fprintf(stderr, "The driver has no %s.\n", name);
        std::abort();
    }
    return function;
}

// The driver's own entry point of the function being defined.
#define DRIVER(name) \
    static const auto driver = reinterpret_cast<decltype(&::name)>(driverFunction(#name))

// Defines the entry point `name` taking `parameters`: it taps the call
// (counts and records it), then passes the `arguments` on to the driver.
#define TAPPED(name, parameters, arguments, tapping) \
    void name parameters {                           \
        DRIVER(name);                                \
        tapping;                                     \
        driver arguments;                            \
    }

// An entry point of one enum (or flag, or mask), counted by `count`, then
// recorded as it is.
#define ONE_ENUM(name, Type, kind, count) \
    TAPPED(name, (Type value), (value), count(value); noteEnum(Kind::kind, value))

// An entry point of two enums (or names), counted by `count`, then recorded.
#define TWO_ENUMS(name, Second, kind, count)                                   \
    TAPPED(name, (GLenum first, Second second), (first, second), count(first); \
           noteEnum(Kind::kind, first, second))

// An entry point setting an integer parameter, recorded.
#define ENUMS_AND_INT(name, kind)                                                    \
    TAPPED(name, (GLenum first, GLenum second, GLint value), (first, second, value), \
           noteEnumsAndInt(Kind::kind, first, second, value))

// An entry point setting a vector parameter of `size(second)` floats,
// recorded.
#define ENUMS_AND_VECTOR(name, kind, size)                                                      \
    TAPPED(name, (GLenum first, GLenum second, const GLfloat* values), (first, second, values), \
           noteVector(Kind::kind, first, second, values, size(second)))

// A setting of the quadric, recorded.
#define QUADRIC_SETTING(name, Type, kind) \
    TAPPED(name, (GLUquadric * quadric, Type value), (quadric, value), noteEnum(Kind::kind, value))

// Nothing is recorded while a GLU shape draws, because the shape itself is recorded and replaying
// it makes its inner calls again.
bool isRecording() {
    return tap.recording != nullptr && tap.insideGlu == 0;
}

// Callers check isRecording first, since this writes through the recording pointer.
void note(const Call& call) {
    tap.recording->calls.push_back(call);
}

// A draw is recorded after the matrix it is drawn with.
void noteMatrixIfChanged() {
    // Draws that follow under the same matrix share the one recorded LoadMatrix.
    if (!tap.matrixChanged) {
        return;
    }
    float matrix[kMatrixFloats];
    // The matrix is read back as the game built it, so replay loads it whole and needs none of the
    // translates, rotates or identities that made it.
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    Call call{Kind::LoadMatrix};
    // data holds the index of the first of the 16 floats in the recording's shared float store.
    call.data = tap.recording->data.size();
    tap.recording->data.insert(tap.recording->data.end(), matrix, matrix + kMatrixFloats);
    note(call);
    tap.matrixChanged = false;
}

// Slots not set here keep Call's defaults.
Call enumCall(Kind kind, GLenum first, GLenum second = 0) {
    Call call{kind};
    call.first = first;
    call.second = second;
    return call;
}

void noteEnum(Kind kind, GLenum first, GLenum second = 0) {
    if (isRecording()) {
        note(enumCall(kind, first, second));
    }
}

// Up to four values of a vector parameter.
void noteVector(Kind kind, GLenum first, GLenum second, const float* values, int count) {
    if (!isRecording()) {
        return;
    }
    Call call = enumCall(kind, first, second);
    call.count = count;
    // count never exceeds four from the callers here: lights and materials give at most four,
    // texture environments four or one, the light model four or one, normals three, and in-place
    // values four at most.
    for (int index = 0; index < count; ++index) {
        call.values[index] = values[index];
    }
    note(call);
}

// Also serves materials. Colours and positions take four values, the spot direction three, and
// scalars such as the shininess one.
int lightValueCount(GLenum name) {
    switch (name) {
        case GL_AMBIENT:
        case GL_DIFFUSE:
        case GL_SPECULAR:
        case GL_POSITION:
        case GL_EMISSION:
        case GL_AMBIENT_AND_DIFFUSE:
            return 4;
        case GL_SPOT_DIRECTION:
            return 3;
        default:
            return 1;
    }
}

// Both enabling and disabling GL_BLEND count, so an enable followed by a disable counts as two
// switches.
void countSwitch(GLenum capability) {
    if (capability == GL_BLEND && tap.insideGlu == 0) {
        ++tap.counts.blendSwitches;
    }
}

// Only triangles and quads are counted. For example, 10 quad vertices give 10 / 4 = 2 quads, which
// is 4 triangles, and the partial quad is dropped. Strips, fans and lines count as zero.
long trianglesOf(GLenum mode, long vertices) {
    switch (mode) {
        case GL_TRIANGLES:
            return vertices / kTriangleVertices;
        case GL_QUADS:
            return vertices / kQuadVertices * kTrianglesPerQuad;
        default:
            return 0;
    }
}

// The array's vertices from the first, packed.
void copyArray(const ClientArray& array, GLint first, GLsizei count, std::vector<float>& into) {
    // The stride is converted from bytes to floats. For example, size 2 with stride 16 steps 4
    // floats between vertices and copies the first 2 of them.
    const GLsizei stride = array.stride == 0 ? array.size : array.stride / sizeof(float);
    for (GLsizei vertex = 0; vertex < count; ++vertex) {
        // Vertex indices count from the array's start, so copying begins at first, while replay
        // draws the packed copy from index zero.
        const float* values = array.pointer + (first + vertex) * stride;
        into.insert(into.end(), values, values + array.size);
    }
}

void noteDrawArrays(GLenum mode, GLint first, GLsizei count) {
    RecordedCalls& record = *tap.recording;
    // A draw whose vertex array is off or not float, or whose last texture coordinate pointer was
    // not float, is not recorded and marks the recording incomplete.
    if (!tap.vertices.enabled || !tap.vertices.isFloat || !tap.texCoords.isFloat) {
        record.complete = false;
        return;
    }
    noteMatrixIfChanged();
    Call call = enumCall(Kind::DrawArrays, mode);
    call.count = count;
    // Layout in data: count vertices of vertexSize floats, then, when texture coordinates are on,
    // count of texCoordSize floats. A texCoordSize of zero means there are none.
    call.values[0] = tap.vertices.size;
    call.values[1] = tap.texCoords.enabled ? tap.texCoords.size : 0;
    call.data = record.data.size();
    copyArray(tap.vertices, first, count, record.data);
    if (tap.texCoords.enabled) {
        copyArray(tap.texCoords, first, count, record.data);
    }
    note(call);
}

void noteEnumsAndInt(Kind kind, GLenum first, GLenum second, GLint value) {
    if (isRecording()) {
        Call call = enumCall(kind, first, second);
        call.extra = value;
        note(call);
    }
}

// The counts of calls that draw nothing.
void countNothing(GLenum) {}

// Every bind counts, including a bind of the texture already bound.
void countBind(GLenum) {
    ++tap.counts.binds;
}

// Any array other than the vertex array is taken to be the texture coordinate array.
void enableArray(GLenum array) {
    (array == GL_VERTEX_ARRAY ? tap.vertices : tap.texCoords).enabled = true;
}

void disableArray(GLenum array) {
    (array == GL_VERTEX_ARRAY ? tap.vertices : tap.texCoords).enabled = false;
}

void noteMatrixChange() {
    tap.matrixChanged = true;
}

// A light is recorded after the model-view matrix it is set under.
void noteLight(GLenum light, GLenum name, const GLfloat* values) {
    // Light positions and spot directions are transformed by the model-view matrix current when
    // glLightfv is called, so that matrix must come first. It is noted only while recording, since
    // noteMatrixIfChanged writes into the recording.
    if (isRecording()) {
        noteMatrixIfChanged();
    }
    noteVector(Kind::Lightfv, light, name, values, lightValueCount(name));
}

// Records the values of a call given in place.
void noteValues(Kind kind, std::initializer_list<float> values) {
    // The list lives only for this call; noteVector copies its values into the Call.
    noteVector(kind, 0, 0, values.begin(), static_cast<int>(values.size()));
}

void point(ClientArray& array, GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
    // The enabled flag survives a new pointer; only glEnableClientState and glDisableClientState
    // change it.
    array = {array.enabled, size, stride, static_cast<const float*>(pointer), type == GL_FLOAT};
}

int texEnvValueCount(GLenum name) {
    return name == GL_TEXTURE_ENV_COLOR ? 4 : 1;
}

// Replays from the packed copy with stride zero. For example, 6 vertices of size 3 with 2-float
// texture coordinates put the vertices at data[0..17] and the coordinates from data[18]. These
// calls go through the taps in this file, so the replay's triangles are counted like the game's.
void replayDrawArrays(const Call& call, const std::vector<float>& data) {
    const int vertexSize = static_cast<int>(call.values[0]);
    const int texCoordSize = static_cast<int>(call.values[1]);
    const float* vertices = data.data() + call.data;
    glVertexPointer(vertexSize, GL_FLOAT, 0, vertices);
    // Whether the texture coordinate array is on comes from the recorded EnableClientState calls;
    // only its pointer is set here.
    if (texCoordSize > 0) {
        glTexCoordPointer(texCoordSize, GL_FLOAT, 0, vertices + call.count * vertexSize);
    }
    glDrawArrays(call.first, 0, call.count);
}

// Converts every stored value to float for the fv calls, which read up to four values.
void floatsOf(const Call& call, float* values) {
    for (int index = 0; index < kCallValues; ++index) {
        values[index] = static_cast<float>(call.values[index]);
    }
}

// Maps each kind back to its call. DrawArrays and LoadMatrix read from the shared float store, and
// GLU shapes draw with the replay's quadric, whose settings come from the recorded quadric calls.
void replayCall(const Call& call, const std::vector<float>& data, GLUquadric* quadric) {
    float values[kCallValues];
    floatsOf(call, values);
    switch (call.kind) {
        case Kind::Enable:
            glEnable(call.first);
            return;
        case Kind::Disable:
            glDisable(call.first);
            return;
        case Kind::BindTexture:
            glBindTexture(call.first, call.second);
            return;
        case Kind::TexParameteri:
            glTexParameteri(call.first, call.second, call.extra);
            return;
        case Kind::TexEnvi:
            glTexEnvi(call.first, call.second, call.extra);
            return;
        case Kind::TexEnvfv:
            glTexEnvfv(call.first, call.second, values);
            return;
        case Kind::BlendFunc:
            glBlendFunc(call.first, call.second);
            return;
        case Kind::ShadeModel:
            glShadeModel(call.first);
            return;
        case Kind::MatrixMode:
            glMatrixMode(call.first);
            return;
        case Kind::LoadMatrix:
            glLoadMatrixf(data.data() + call.data);
            return;
        case Kind::Begin:
            glBegin(call.first);
            return;
        case Kind::End:
            glEnd();
            return;
        case Kind::Vertex:
            glVertex3f(values[0], values[1], values[2]);
            return;
        case Kind::TexCoord:
            glTexCoord2f(values[0], values[1]);
            return;
        case Kind::Normal:
            glNormal3fv(values);
            return;
        case Kind::Color:
            glColor4f(values[0], values[1], values[2], values[3]);
            return;
        case Kind::EnableClientState:
            glEnableClientState(call.first);
            return;
        case Kind::DisableClientState:
            glDisableClientState(call.first);
            return;
        case Kind::DrawArrays:
            replayDrawArrays(call, data);
            return;
        case Kind::Lightf:
            glLightf(call.first, call.second, values[0]);
            return;
        case Kind::Lightfv:
            glLightfv(call.first, call.second, values);
            return;
        case Kind::LightModelfv:
            glLightModelfv(call.first, values);
            return;
        case Kind::Materialfv:
            glMaterialfv(call.first, call.second, values);
            return;
        case Kind::Materiali:
            glMateriali(call.first, call.second, call.extra);
            return;
        case Kind::FrontFace:
            glFrontFace(call.first);
            return;
        case Kind::CullFace:
            glCullFace(call.first);
            return;
        case Kind::DepthMask:
            // Recorded through noteEnum as a GLenum, so it is cast back to GLboolean.
            glDepthMask(static_cast<GLboolean>(call.first));
            return;
        case Kind::Clear:
            glClear(call.first);
            return;
        case Kind::Flush:
            glFlush();
            return;
        case Kind::Sphere:
            // Slices travel in count and stacks in extra, as gluSphere stored them.
            gluSphere(quadric, call.values[0], call.count, call.extra);
            return;
        case Kind::Cylinder:
            gluCylinder(quadric, call.values[0], call.values[1], call.values[2], call.count,
                        call.extra);
            return;
        case Kind::QuadricTexture:
            gluQuadricTexture(quadric, static_cast<GLboolean>(call.first));
            return;
        case Kind::QuadricNormals:
            gluQuadricNormals(quadric, call.first);
            return;
        case Kind::QuadricOrientation:
            gluQuadricOrientation(quadric, call.first);
            return;
        case Kind::QuadricDrawStyle:
            gluQuadricDrawStyle(quadric, call.first);
            return;
    }
}

}  // namespace

// Subtracts field by field, to give one drawing's counts from two readings of the running totals.
DrawCounts DrawCounts::operator-(const DrawCounts& earlier) const {
    return {triangles - earlier.triangles, spheres - earlier.spheres, binds - earlier.binds,
            blendSwitches - earlier.blendSwitches};
}

bool DrawCounts::operator==(const DrawCounts& other) const {
    return triangles == other.triangles && spheres == other.spheres && binds == other.binds &&
           blendSwitches == other.blendSwitches;
}

std::string DrawCounts::describe() const {
    std::ostringstream text;
    text << triangles << " triangles, " << spheres << " spheres, " << binds << " binds, "
         << blendSwitches << " blend switches";
    return text.str();
}

namespace GlTap {

DrawCounts counts() {
    return tap.counts;
}

// Marking the matrix as changed makes the first recorded draw start with a LoadMatrix, so the
// recording does not depend on the matrix left before it. Passing null ends recording.
void record(RecordedCalls* into) {
    tap.recording = into;
    tap.matrixChanged = true;
}

// Calls are made in recording order against the recording's shared float store.
void replay(const RecordedCalls& recorded, GLUquadric* quadric) {
    for (const Call& call : recorded.calls) {
        replayCall(call, recorded.data, quadric);
    }
}

}  // namespace GlTap

// ---- The entry points ----

ONE_ENUM(glEnable, GLenum, Enable, countSwitch)
ONE_ENUM(glDisable, GLenum, Disable, countSwitch)
ONE_ENUM(glShadeModel, GLenum, ShadeModel, countNothing)
ONE_ENUM(glMatrixMode, GLenum, MatrixMode, countNothing)
ONE_ENUM(glEnableClientState, GLenum, EnableClientState, enableArray)
ONE_ENUM(glDisableClientState, GLenum, DisableClientState, disableArray)
ONE_ENUM(glFrontFace, GLenum, FrontFace, countNothing)
ONE_ENUM(glCullFace, GLenum, CullFace, countNothing)
ONE_ENUM(glDepthMask, GLboolean, DepthMask, countNothing)
ONE_ENUM(glClear, GLbitfield, Clear, countNothing)

TWO_ENUMS(glBindTexture, GLuint, BindTexture, countBind)
TWO_ENUMS(glBlendFunc, GLenum, BlendFunc, countNothing)

ENUMS_AND_INT(glTexParameteri, TexParameteri)
ENUMS_AND_INT(glTexEnvi, TexEnvi)
ENUMS_AND_INT(glMateriali, Materiali)

ENUMS_AND_VECTOR(glTexEnvfv, TexEnvfv, texEnvValueCount)
ENUMS_AND_VECTOR(glMaterialfv, Materialfv, lightValueCount)

TAPPED(glLightfv, (GLenum light, GLenum name, const GLfloat* values), (light, name, values),
       noteLight(light, name, values))
TAPPED(glLightf, (GLenum light, GLenum name, GLfloat value), (light, name, value),
       noteVector(Kind::Lightf, light, name, &value, 1))
TAPPED(glLightModelfv, (GLenum name, const GLfloat* values), (name, values),
       noteVector(Kind::LightModelfv, name, 0, values, name == GL_LIGHT_MODEL_AMBIENT ? 4 : 1))

TAPPED(glLoadIdentity, (), (), noteMatrixChange())
TAPPED(glLoadMatrixf, (const GLfloat* matrix), (matrix), noteMatrixChange())
TAPPED(glTranslatef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z), noteMatrixChange())
TAPPED(glRotatef, (GLfloat angle, GLfloat x, GLfloat y, GLfloat z), (angle, x, y, z),
       noteMatrixChange())

TAPPED(glVertex3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z), ++tap.beginVertices;
       noteValues(Kind::Vertex, {x, y, z}))
TAPPED(glTexCoord2f, (GLfloat s, GLfloat t), (s, t), noteValues(Kind::TexCoord, {s, t}))
TAPPED(glNormal3fv, (const GLfloat* values), (values), noteVector(Kind::Normal, 0, 0, values, 3))
TAPPED(glColor4f, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha),
       (red, green, blue, alpha), noteValues(Kind::Color, {red, green, blue, alpha}))

TAPPED(glVertexPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid* pointer),
       (size, type, stride, pointer), point(tap.vertices, size, type, stride, pointer))
TAPPED(glTexCoordPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid* pointer),
       (size, type, stride, pointer), point(tap.texCoords, size, type, stride, pointer))

TAPPED(glFlush, (), (), noteEnum(Kind::Flush, 0))

QUADRIC_SETTING(gluQuadricTexture, GLboolean, QuadricTexture)
QUADRIC_SETTING(gluQuadricNormals, GLenum, QuadricNormals)
QUADRIC_SETTING(gluQuadricOrientation, GLenum, QuadricOrientation)
QUADRIC_SETTING(gluQuadricDrawStyle, GLenum, QuadricDrawStyle)

// The calls that draw, counted by what they draw.

void glBegin(GLenum mode) {
    // driver is a function-local static, so the dlsym lookup happens on the first call only.
    DRIVER(glBegin);
    if (isRecording()) {
        // A begin/end block draws under the current matrix, so the matrix is recorded before the
        // Begin.
        noteMatrixIfChanged();
        note(enumCall(Kind::Begin, mode));
    }
    tap.beginMode = mode;
    // The vertex count restarts even while a GLU shape draws; glEnd then ignores it.
    tap.beginVertices = 0;
    driver(mode);
}

void glEnd() {
    DRIVER(glEnd);
    if (tap.insideGlu == 0) {
        // For example, GL_TRIANGLES with 7 vertices adds 7 / 3 = 2 triangles.
        tap.counts.triangles += trianglesOf(tap.beginMode, tap.beginVertices);
    }
    if (isRecording()) {
        note(Call{Kind::End});
    }
    driver();
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    DRIVER(glDrawArrays);
    if (tap.insideGlu == 0) {
        tap.counts.triangles += trianglesOf(mode, count);
    }
    if (isRecording()) {
        // The vertex data is copied now, before the driver runs, while the game's pointers still
        // point at it.
        noteDrawArrays(mode, first, count);
    }
    driver(mode, first, count);
}

void gluSphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks) {
    DRIVER(gluSphere);
    // Each sphere counts once as a sphere; its own triangles are not counted, because insideGlu is
    // raised around the driver call.
    ++tap.counts.spheres;
    if (isRecording()) {
        noteMatrixIfChanged();
        Call call{Kind::Sphere};
        call.values[0] = radius;
        call.count = slices;
        call.extra = stacks;
        note(call);
    }
    // Raised while the driver draws, so any GL calls that reach the taps from inside the sphere
    // are neither counted nor recorded; replaying the Sphere call makes them again.
    ++tap.insideGlu;
    driver(quadric, radius, slices, stacks);
    --tap.insideGlu;
}

void gluCylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                 GLint stacks) {
    DRIVER(gluCylinder);
    // Cylinders are recorded but counted neither as spheres nor as triangles.
    if (isRecording()) {
        noteMatrixIfChanged();
        Call call{Kind::Cylinder};
        call.values[0] = base;
        call.values[1] = top;
        call.values[2] = height;
        call.count = slices;
        call.extra = stacks;
        note(call);
    }
    // As for the sphere, the cylinder's inner calls are kept out of the counts and the recording.
    ++tap.insideGlu;
    driver(quadric, base, top, height, slices, stacks);
    --tap.insideGlu;
}
