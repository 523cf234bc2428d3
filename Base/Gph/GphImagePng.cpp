/*
 * Decodes PNG files through the shared FreeImage path in GphImage.
 */
#include "Base/Gph/GphImagePng.h"

#include <FreeImage.h>

GphImagePng::GphImagePng(const std::string& fileName, bool transparency)
    : GphImage(fileName, transparency) {}

int GphImagePng::readPixels() {
    return decode(FIF_PNG, false);
}
