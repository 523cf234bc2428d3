#pragma once

class Application;
class UiButton;

// The small buttons of the dialogs and the tutorial, cut from the button
// sheet "profilebuttons.png": each face a 76 by 33 pixel region drawn at
// that size, with transparency. A disabled one keeps its normal face, so it
// looks the same and only stops answering.
namespace SheetButton {

// A button whose normal and lit faces lie at those corners of the sheet,
// placed at (x, y) by the anchor (a SpriteAnchor).
UiButton* create(Application* owner, int id, int normalX, int normalY, int litX, int litY, double x,
                 double y, int anchor);
// The accept button, placed by its top-left corner.
UiButton* accept(Application* owner, int id, double left, double top);

}  // namespace SheetButton
