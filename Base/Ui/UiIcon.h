#pragma once

#include <string>

#include "Base/Ui/UiControl.h"

class GphRect;

// A picture on a textured rectangle: the face of the other widgets and the
// plain pictures of the screens. It shows a whole picture file or a pixel
// region of one, and never takes clicks, so a click on it reaches whatever
// lies beneath.
class UiIcon : public UiControl {
public:
    // The whole picture, centred at (x, y, z).
    UiIcon(AppBase* owner, int id, const std::string& file, double x, double y, double z,
           double length, double width, bool transparent);
    // The regionW by regionH pixel region whose bottom-left pixel is
    // (regionX, regionY), placed at (x, y, z) by the anchor.
    UiIcon(AppBase* owner, int id, const std::string& file, int regionX, int regionY, int regionW,
           int regionH, double x, double y, double z, double length, double width, int anchor,
           bool transparent);
    ~UiIcon() override;

private:
    GphRect* rect = nullptr;  // owned, with the picture it owns; the sprite's graphic
};
