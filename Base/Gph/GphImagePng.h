/*
 * A GphImage for PNG files: readPixels decodes them, and an empty file name is refused.
 */
#pragma once

#include <string>

#include "Base/Gph/GphImage.h"

// Decodes PNG picture files.
class GphImagePng : public GphImage {
public:
    GphImagePng() = default;
    GphImagePng(const std::string& fileName, bool transparency);

    int readPixels() override;
    int checkFileName() const override { return checkNameNotEmpty(); }
};
