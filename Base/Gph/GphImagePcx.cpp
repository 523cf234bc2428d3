#include "Base/Gph/GphImagePcx.h"

#include <FreeImage.h>

GphImagePcx::GphImagePcx(const std::string& fileName, bool transparency)
    : GphImage(fileName, transparency) {}

// Any depth FreeImage reads is turned into 24 bits.
int GphImagePcx::readPixels() {
    return decode(FIF_PCX, true);
}
