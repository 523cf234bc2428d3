#include "GlTap.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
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
    GLsizei stride = 0;
    const float* pointer = nullptr;
    bool isFloat = true;
};

struct TapState {
    DrawCounts counts;
    RecordedCalls* recording = nullptr;
    // The model-view matrix changed since it was last recorded.
    bool matrixChanged = true;
    // Inside a GLU call, whose own drawing is counted as its shape.
    int insideGlu = 0;
    GLenum beginMode = 0;
    long beginVertices = 0;
    ClientArray vertices;
    ClientArray texCoords;
};

TapState tap;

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

bool isRecording() {
    return tap.recording != nullptr && tap.insideGlu == 0;
}

void note(const Call& call) {
    tap.recording->calls.push_back(call);
}

// A draw is recorded after the matrix it is drawn with.
void noteMatrixIfChanged() {
    if (!tap.matrixChanged) {
        return;
    }
    float matrix[kMatrixFloats];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    Call call{Kind::LoadMatrix};
    call.data = tap.recording->data.size();
    tap.recording->data.insert(tap.recording->data.end(), matrix, matrix + kMatrixFloats);
    note(call);
    tap.matrixChanged = false;
}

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
    for (int index = 0; index < count; ++index) {
        call.values[index] = values[index];
    }
    note(call);
}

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

void countSwitch(GLenum capability) {
    if (capability == GL_BLEND && tap.insideGlu == 0) {
        ++tap.counts.blendSwitches;
    }
}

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
    const GLsizei stride = array.stride == 0 ? array.size : array.stride / sizeof(float);
    for (GLsizei vertex = 0; vertex < count; ++vertex) {
        const float* values = array.pointer + (first + vertex) * stride;
        into.insert(into.end(), values, values + array.size);
    }
}

void noteDrawArrays(GLenum mode, GLint first, GLsizei count) {
    RecordedCalls& record = *tap.recording;
    if (!tap.vertices.enabled || !tap.vertices.isFloat || !tap.texCoords.isFloat) {
        record.complete = false;
        return;
    }
    noteMatrixIfChanged();
    Call call = enumCall(Kind::DrawArrays, mode);
    call.count = count;
    call.values[0] = tap.vertices.size;
    call.values[1] = tap.texCoords.enabled ? tap.texCoords.size : 0;
    call.data = record.data.size();
    copyArray(tap.vertices, first, count, record.data);
    if (tap.texCoords.enabled) {
        copyArray(tap.texCoords, first, count, record.data);
    }
    note(call);
}

void noteQuadric(Kind kind, GLenum value) {
    if (isRecording()) {
        note(enumCall(kind, value));
    }
}

void replayDrawArrays(const Call& call, const std::vector<float>& data) {
    const int vertexSize = static_cast<int>(call.values[0]);
    const int texCoordSize = static_cast<int>(call.values[1]);
    const float* vertices = data.data() + call.data;
    glVertexPointer(vertexSize, GL_FLOAT, 0, vertices);
    if (texCoordSize > 0) {
        glTexCoordPointer(texCoordSize, GL_FLOAT, 0, vertices + call.count * vertexSize);
    }
    glDrawArrays(call.first, 0, call.count);
}

void floatsOf(const Call& call, float* values) {
    for (int index = 0; index < kCallValues; ++index) {
        values[index] = static_cast<float>(call.values[index]);
    }
}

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
            glDepthMask(static_cast<GLboolean>(call.first));
            return;
        case Kind::Clear:
            glClear(call.first);
            return;
        case Kind::Flush:
            glFlush();
            return;
        case Kind::Sphere:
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

void record(RecordedCalls* into) {
    tap.recording = into;
    tap.matrixChanged = true;
}

void replay(const RecordedCalls& recorded, GLUquadric* quadric) {
    for (const Call& call : recorded.calls) {
        replayCall(call, recorded.data, quadric);
    }
}

}  // namespace GlTap

// ---- The entry points ----

void glEnable(GLenum capability) {
    DRIVER(glEnable);
    countSwitch(capability);
    noteEnum(Kind::Enable, capability);
    driver(capability);
}

void glDisable(GLenum capability) {
    DRIVER(glDisable);
    countSwitch(capability);
    noteEnum(Kind::Disable, capability);
    driver(capability);
}

void glBindTexture(GLenum target, GLuint texture) {
    DRIVER(glBindTexture);
    ++tap.counts.binds;
    noteEnum(Kind::BindTexture, target, texture);
    driver(target, texture);
}

void glTexParameteri(GLenum target, GLenum name, GLint value) {
    DRIVER(glTexParameteri);
    if (isRecording()) {
        Call call = enumCall(Kind::TexParameteri, target, name);
        call.extra = value;
        note(call);
    }
    driver(target, name, value);
}

void glTexEnvi(GLenum target, GLenum name, GLint value) {
    DRIVER(glTexEnvi);
    if (isRecording()) {
        Call call = enumCall(Kind::TexEnvi, target, name);
        call.extra = value;
        note(call);
    }
    driver(target, name, value);
}

void glTexEnvfv(GLenum target, GLenum name, const GLfloat* values) {
    DRIVER(glTexEnvfv);
    noteVector(Kind::TexEnvfv, target, name, values, name == GL_TEXTURE_ENV_COLOR ? 4 : 1);
    driver(target, name, values);
}

void glBlendFunc(GLenum source, GLenum destination) {
    DRIVER(glBlendFunc);
    noteEnum(Kind::BlendFunc, source, destination);
    driver(source, destination);
}

void glShadeModel(GLenum mode) {
    DRIVER(glShadeModel);
    noteEnum(Kind::ShadeModel, mode);
    driver(mode);
}

void glMatrixMode(GLenum mode) {
    DRIVER(glMatrixMode);
    noteEnum(Kind::MatrixMode, mode);
    driver(mode);
}

void glLoadIdentity() {
    DRIVER(glLoadIdentity);
    tap.matrixChanged = true;
    driver();
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    DRIVER(glTranslatef);
    tap.matrixChanged = true;
    driver(x, y, z);
}

void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    DRIVER(glRotatef);
    tap.matrixChanged = true;
    driver(angle, x, y, z);
}

void glBegin(GLenum mode) {
    DRIVER(glBegin);
    if (isRecording()) {
        noteMatrixIfChanged();
        note(enumCall(Kind::Begin, mode));
    }
    tap.beginMode = mode;
    tap.beginVertices = 0;
    driver(mode);
}

void glEnd() {
    DRIVER(glEnd);
    if (tap.insideGlu == 0) {
        tap.counts.triangles += trianglesOf(tap.beginMode, tap.beginVertices);
    }
    if (isRecording()) {
        note(Call{Kind::End});
    }
    driver();
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    DRIVER(glVertex3f);
    ++tap.beginVertices;
    const float values[] = {x, y, z};
    noteVector(Kind::Vertex, 0, 0, values, 3);
    driver(x, y, z);
}

void glTexCoord2f(GLfloat s, GLfloat t) {
    DRIVER(glTexCoord2f);
    const float values[] = {s, t};
    noteVector(Kind::TexCoord, 0, 0, values, 2);
    driver(s, t);
}

void glNormal3fv(const GLfloat* values) {
    DRIVER(glNormal3fv);
    noteVector(Kind::Normal, 0, 0, values, 3);
    driver(values);
}

void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    DRIVER(glColor4f);
    const float values[] = {red, green, blue, alpha};
    noteVector(Kind::Color, 0, 0, values, 4);
    driver(red, green, blue, alpha);
}

void glEnableClientState(GLenum array) {
    DRIVER(glEnableClientState);
    (array == GL_VERTEX_ARRAY ? tap.vertices : tap.texCoords).enabled = true;
    noteEnum(Kind::EnableClientState, array);
    driver(array);
}

void glDisableClientState(GLenum array) {
    DRIVER(glDisableClientState);
    (array == GL_VERTEX_ARRAY ? tap.vertices : tap.texCoords).enabled = false;
    noteEnum(Kind::DisableClientState, array);
    driver(array);
}

void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
    DRIVER(glVertexPointer);
    tap.vertices = {tap.vertices.enabled, size, stride, static_cast<const float*>(pointer),
                    type == GL_FLOAT};
    driver(size, type, stride, pointer);
}

void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
    DRIVER(glTexCoordPointer);
    tap.texCoords = {tap.texCoords.enabled, size, stride, static_cast<const float*>(pointer),
                     type == GL_FLOAT};
    driver(size, type, stride, pointer);
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    DRIVER(glDrawArrays);
    if (tap.insideGlu == 0) {
        tap.counts.triangles += trianglesOf(mode, count);
    }
    if (isRecording()) {
        noteDrawArrays(mode, first, count);
    }
    driver(mode, first, count);
}

void glLightf(GLenum light, GLenum name, GLfloat value) {
    DRIVER(glLightf);
    noteVector(Kind::Lightf, light, name, &value, 1);
    driver(light, name, value);
}

void glLightfv(GLenum light, GLenum name, const GLfloat* values) {
    DRIVER(glLightfv);
    if (isRecording()) {
        noteMatrixIfChanged();
    }
    noteVector(Kind::Lightfv, light, name, values, lightValueCount(name));
    driver(light, name, values);
}

void glLightModelfv(GLenum name, const GLfloat* values) {
    DRIVER(glLightModelfv);
    noteVector(Kind::LightModelfv, name, 0, values, name == GL_LIGHT_MODEL_AMBIENT ? 4 : 1);
    driver(name, values);
}

void glMaterialfv(GLenum face, GLenum name, const GLfloat* values) {
    DRIVER(glMaterialfv);
    noteVector(Kind::Materialfv, face, name, values, lightValueCount(name));
    driver(face, name, values);
}

void glMateriali(GLenum face, GLenum name, GLint value) {
    DRIVER(glMateriali);
    if (isRecording()) {
        Call call = enumCall(Kind::Materiali, face, name);
        call.extra = value;
        note(call);
    }
    driver(face, name, value);
}

void glFrontFace(GLenum mode) {
    DRIVER(glFrontFace);
    noteEnum(Kind::FrontFace, mode);
    driver(mode);
}

void glCullFace(GLenum mode) {
    DRIVER(glCullFace);
    noteEnum(Kind::CullFace, mode);
    driver(mode);
}

void glDepthMask(GLboolean on) {
    DRIVER(glDepthMask);
    noteEnum(Kind::DepthMask, on);
    driver(on);
}

void glClear(GLbitfield buffers) {
    DRIVER(glClear);
    noteEnum(Kind::Clear, buffers);
    driver(buffers);
}

void glFlush() {
    DRIVER(glFlush);
    if (isRecording()) {
        note(Call{Kind::Flush});
    }
    driver();
}

void gluSphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks) {
    DRIVER(gluSphere);
    ++tap.counts.spheres;
    if (isRecording()) {
        noteMatrixIfChanged();
        Call call{Kind::Sphere};
        call.values[0] = radius;
        call.count = slices;
        call.extra = stacks;
        note(call);
    }
    ++tap.insideGlu;
    driver(quadric, radius, slices, stacks);
    --tap.insideGlu;
}

void gluCylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                 GLint stacks) {
    DRIVER(gluCylinder);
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
    ++tap.insideGlu;
    driver(quadric, base, top, height, slices, stacks);
    --tap.insideGlu;
}

void gluQuadricTexture(GLUquadric* quadric, GLboolean on) {
    DRIVER(gluQuadricTexture);
    noteQuadric(Kind::QuadricTexture, on);
    driver(quadric, on);
}

void gluQuadricNormals(GLUquadric* quadric, GLenum normals) {
    DRIVER(gluQuadricNormals);
    noteQuadric(Kind::QuadricNormals, normals);
    driver(quadric, normals);
}

void gluQuadricOrientation(GLUquadric* quadric, GLenum orientation) {
    DRIVER(gluQuadricOrientation);
    noteQuadric(Kind::QuadricOrientation, orientation);
    driver(quadric, orientation);
}

void gluQuadricDrawStyle(GLUquadric* quadric, GLenum style) {
    DRIVER(gluQuadricDrawStyle);
    noteQuadric(Kind::QuadricDrawStyle, style);
    driver(quadric, style);
}
