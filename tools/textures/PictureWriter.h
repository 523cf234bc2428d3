#pragma once

#include <string>

class Canvas;

// The file formats the game reads its pictures in.
enum class FileFormat {
    PngRgba,  // 32-bit PNG, transparency from the alpha channel
    PngRgb,   // 24-bit PNG, opaque
    Pcx,      // 24-bit PCX; transparent areas become pure black (the game's colour key)
    Bmp,      // uncompressed 24-bit BMP
};

// Writes a canvas to a file in one of the game's formats; 0 or -1 with a
// message on stderr.
int writePicture(const Canvas& canvas, FileFormat format, const std::string& path);
