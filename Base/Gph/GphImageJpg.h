/*
 * A GphImage for JPEG files: readPixels decodes them, and an empty file name is refused.
 */
#pragma once

#include <string>

#include "Base/Gph/GphImage.h"

// Decodes JPG picture files.
class GphImageJpg : public GphImage {
public:
    GphImageJpg() = default;
    GphImageJpg(const std::string& fileName, bool transparency);

    int readPixels() override;
    int checkFileName() const override { return checkNameNotEmpty(); }
};
