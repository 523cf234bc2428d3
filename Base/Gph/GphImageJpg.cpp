/*
 * Decodes JPEG files through the shared FreeImage path in GphImage.
 */
#include "Base/Gph/GphImageJpg.h"

#include <FreeImage.h>

GphImageJpg::GphImageJpg(const std::string& fileName, bool transparency)
    : GphImage(fileName, transparency) {}

int GphImageJpg::readPixels() {
    return decode(FIF_JPEG, false);
}
