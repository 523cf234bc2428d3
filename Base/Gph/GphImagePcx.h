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
};
