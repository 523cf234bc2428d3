#include "Base/Gph/GphImagePcx.h"

#include <FreeImage.h>

GphImagePcx::GphImagePcx(const std::string& fileName, bool transparency)
    : GphImage(fileName, transparency) {}

int GphImagePcx::readPixels() {  // Any depth FreeImage reads is turned into 24 bits.
    return decode(FIF_PCX, true);
}
