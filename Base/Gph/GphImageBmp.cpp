#include "Base/Gph/GphImageBmp.h"

#include <FreeImage.h>

GphImageBmp::GphImageBmp(const std::string& fileName, bool transparency)
    : GphImage(fileName, transparency) {}

int GphImageBmp::readPixels() {
    return decode(FIF_BMP, false);
}
