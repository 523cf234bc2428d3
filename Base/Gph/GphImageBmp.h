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

protected:
    // A file of plain (not run-length) rows that ends before its last row
    // is refused before it is decoded: FreeImage would fill the missing rows
    // with black, allocating whatever size the header claims.
    bool hasWholePixelData() const override;
};
