/*
 * Builds the shared portrait panel. The constructor gives it its portrait picture, the game font
 * and a home spot. addRowBox hangs disabled, read-only text boxes on the rows, and placeAt moves
 * the panel and every box together. Each box is kept with its row, so a move can work out every
 * box's centre again from the same row offsets.
 */
#include "Game/Campaign/PortraitPanel.h"

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/OverlayDepth.h"
#include "Base/Shp/ShpCoord.h"
#include "Base/Ui/UiTextBox.h"
#include "Game/Campaign/GameFont.h"

namespace {

const int kWindowId = 1;
const bool kWindowFlag = true;

const char* const kPortraitFile = "jaxjetley.png";
const bool kPortraitTransparent = false;
const bool kModulate = false;
const bool kOwnsTexture = true;
const bool kSquareGraphic = true;
const double kPanelLength = 512;
const double kPanelWidth = 256;
// Until its owner places it, the panel waits at the middle of a default
// play area.
const double kHomeX = 2500;
const double kHomeY = 2500;

// The text strip of every row, relative to the panel's centre.
const double kRowOffsetX = 60;
const double kTopRowOffsetY = 94;
const double kRowSpacing = 24;
const double kRowLength = 340;
const double kRowWidth = 24;
const bool kReadOnly = true;

}  // namespace

PortraitPanel::PortraitPanel(AppBase* owner) : UiWindow(owner, kWindowId, kWindowFlag) {
    auto* portrait = new GphAnimatedTexture(kPortraitFile, kPortraitTransparent, kModulate);
    Sprite::setSize(kPanelWidth, kPanelLength, kSquareGraphic);
    const ShpCoord home(kHomeX, kHomeY, kOverlayDepth);
    picture =
        new GphRect(kPanelLength, kPanelWidth, &home, portrait, kOwnsTexture, GphObjectType::Rect);
    setGraphic(picture);
    font = new GameFont();
    Sprite::setPosition(kHomeX, kHomeY, kOverlayDepth);
}

PortraitPanel::~PortraitPanel() {
    // Every box leaves the child list before any box is deleted, so the window never holds a freed
    // box. The font goes only after the boxes that were given it.
    for (auto entry = rowBoxes.rbegin(); entry != rowBoxes.rend(); ++entry) {
        removeChild(entry->box);
    }
    for (auto entry = rowBoxes.rbegin(); entry != rowBoxes.rend(); ++entry) {
        delete entry->box;
    }
    delete font;
    delete picture;
}

UiTextBox* PortraitPanel::addRowBox(int id, int row, int alignment) {
    // The box starts at its row's place for the panel's current centre, so a panel that has
    // already been moved gets the box in the right spot.
    auto* box = new UiTextBox(getOwner(), id, "", "", rowCentreX(getX()), rowCentreY(getY(), row),
                              kOverlayDepth, kRowLength, kRowWidth, font, "", alignment, kReadOnly);
    addChild(box);
    box->disable();
    rowBoxes.push_back({box, row});
    return box;
}

void PortraitPanel::placeAt(double x, double y) {
    Sprite::setPosition(x, y, kOverlayDepth);
    for (const RowBox& entry : rowBoxes) {
        entry.box->setPosition(rowCentreX(x), rowCentreY(y, entry.row), kOverlayDepth);
    }
}

double PortraitPanel::rowCentreX(double x) {
    return x + kRowOffsetX;
}

// Rows run downward from 94 above the centre: row 0 sits at y + 94 and row 7 at y + 94 - 168 = y -
// 74.
double PortraitPanel::rowCentreY(double y, int row) {
    return y + kTopRowOffsetY - kRowSpacing * row;
}
