#pragma once

#include <string>

#include "Base/Gph/GphImage.h"

// Decodes BMP picture files.
class GphImageBmp : public GphImage {
public:
    GphImageBmp() = default;
    GphImageBmp(const std::string& fileName, bool transparency);

    int readPixels() override;
    int checkFileName() const override { return checkNameNotEmpty(); }
};
