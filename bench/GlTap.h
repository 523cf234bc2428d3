#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstddef>
#include <string>
#include <vector>

// What reached the driver: triangles drawn (a quad counts two), lit
// spheres, texture binds and switches of blending on or off.
struct DrawCounts {
    long triangles = 0;
    long spheres = 0;
    long binds = 0;
    long blendSwitches = 0;

    DrawCounts operator-(const DrawCounts& earlier) const;
    bool operator==(const DrawCounts& other) const;
    std::string describe() const;
};

// The OpenGL and GLU calls the play area draws with, in the order made. The
// model-view matrix is kept as the driver computed it, once for each draw
// after a change; client arrays are copied as they were drawn. The quadrics
// are not kept: the game sets every setting of its quadric before each
// shape, so one quadric serves the whole record.
struct RecordedCalls {
    enum class Kind {
        Enable,
        Disable,
        BindTexture,
        TexParameteri,
        TexEnvi,
        TexEnvfv,
        BlendFunc,
        ShadeModel,
        MatrixMode,
        LoadMatrix,
        Begin,
        End,
        Vertex,
        TexCoord,
        Normal,
        Color,
        EnableClientState,
        DisableClientState,
        DrawArrays,
        Lightf,
        Lightfv,
        LightModelfv,
        Materialfv,
        Materiali,
        FrontFace,
        CullFace,
        DepthMask,
        Clear,
        Flush,
        Sphere,
        Cylinder,
        QuadricTexture,
        QuadricNormals,
        QuadricOrientation,
        QuadricDrawStyle,
    };
    struct Call {
        Kind kind;
        GLenum first = 0;
        GLenum second = 0;
        int count = 0;
        int extra = 0;
        double values[4] = {};
        std::size_t data = 0;  // where its floats start in the data
    };

    std::vector<Call> calls;
    std::vector<float> data;
    // False when the drawing used an array layout the record cannot copy.
    bool complete = true;
};

// Stands between the benchmarks and the driver: every OpenGL and GLU entry
// point the play area draws with is defined here and passes its call on,
// counting what it draws and, while a record is open, recording it.
namespace GlTap {

// Everything drawn since the program started.
DrawCounts counts();
// Records every call into the record until stopped by a null record.
void record(RecordedCalls* into);
// Makes the recorded calls again, through the tap, with the matrices and
// arrays as recorded and the given quadric for the game's.
void replay(const RecordedCalls& recorded, GLUquadric* quadric);

}  // namespace GlTap
