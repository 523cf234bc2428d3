#pragma once

#include <vector>

#include "Base/Ui/UiWindow.h"

class GameFont;
class GphRect;
class UiTextBox;

// The 512 by 256 panel that the story dialogue and the results screen share:
// Jax's portrait on the left and eight rows of text, 24 units apart, over the
// picture's right-hand part. The rows are read-only text boxes in the game
// font that only display: they are disabled, so they never take a key or a
// click. The panel stands in the play area's world coordinates.
class PortraitPanel : public UiWindow {
public:
    static constexpr int kRowCount = 8;

protected:
    explicit PortraitPanel(AppBase* owner);
    ~PortraitPanel() override;

    // A new text box on a row (0 at the top) across the text strip, added
    // as the panel's last child; the panel owns it.
    UiTextBox* addRowBox(int id, int row, int alignment);
    // Centres the panel on (x, y) and moves every row box along with it.
    void placeAt(double x, double y);

private:
    struct RowBox {
        UiTextBox* box;  // owned
        int row;
    };

    // The centre of a row's text strip for a panel centred on (x, y).
    static double rowCentreX(double x);
    static double rowCentreY(double y, int row);

    GameFont* font = nullptr;    // owned
    GphRect* picture = nullptr;  // owned, with its portrait texture; the panel's graphic
    std::vector<RowBox> rowBoxes;
};
