/*
 * Writes the caption and text to standard error, then the same line to the log.
 */
#include "Base/Platform/PlatformMessageBox.h"

#include <iostream>

#include "Base/Log.h"

void PlatformMessageBox::show(const std::string& caption, const std::string& text) {
    std::cerr << caption << ": " << text << std::endl;
    LOG(caption, ": ", text);
}
