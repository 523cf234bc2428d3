#pragma once

struct GLUquadric;
class GphAnimatedTexture;

// The GLU quadric of one round shape: made with the shape, a new one for
// every copy, freed with it.
class GphQuadric {
public:
    GphQuadric();
    GphQuadric(const GphQuadric& other);
    // Each shape keeps its own quadric.
    GphQuadric& operator=(const GphQuadric&) { return *this; }
    ~GphQuadric();

    // Readies the quadric for a smooth, filled, outward-facing surface: with
    // the texture bound, or with texturing switched off so the shape never
    // shows the picture bound last. Null when GLU could not make a quadric.
    GLUquadric* prepare(GphAnimatedTexture* texture) const;

private:
    GLUquadric* quadric;  // owned
};
