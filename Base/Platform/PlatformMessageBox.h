#pragma once

#include <string>

// Tells the player about a problem at start-up. There is no modal box on
// this platform: the caption and text go to standard error and the log, and
// the call never blocks.
class PlatformMessageBox {
public:
    static void show(const std::string& caption, const std::string& text);
};
