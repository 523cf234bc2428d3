#pragma once

#include <string>

#include "Base/Gph/GphImage.h"

// Decodes PCX picture files.
class GphImagePcx : public GphImage {
public:
    GphImagePcx() = default;
    GphImagePcx(const std::string& fileName, bool transparency);

    int readPixels() override;
    int checkFileName() const override { return checkNameNotEmpty(); }

protected:
    // FreeImage fills what a PCX file lacks (lines shorter than the picture
    // is wide, data cut short) from memory it never wrote, so such a file is
    // refused before it is decoded.
    bool hasWholePixelData() const override;
};
