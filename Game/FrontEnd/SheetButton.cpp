/*
 * Builds buttons whose faces are all cut from one sheet at a fixed face size. create passes the
 * sheet for every face, and accept fixes the accept button's corners on that sheet.
 */
#include "Game/FrontEnd/SheetButton.h"

#include "Base/FatalError.h"
#include "Base/Sprite.h"
#include "Base/Ui/UiButton.h"
#include "Game/FrontEnd/Application.h"
#include "Game/FrontEnd/FrontEndScreen.h"

namespace {

const char* const kSheet = "profilebuttons.png";
const int kFaceLength = 76;
const int kFaceWidth = 33;
const bool kTransparent = true;
const int kAcceptNormalX = 0;
const int kAcceptLitX = 76;
const int kAcceptY = 223;

}  // namespace

namespace SheetButton {

UiButton* create(Application* owner, int id, int normalX, int normalY, int litX, int litY, double x,
                 double y, int anchor) {
    // The normal corner is passed a second time, as the third face. The face size is given both as
    // the region cut from the sheet and as the drawn size, so no face is scaled.
    return NEW_OR_EXIT(UiButton(owner, id, kSheet, kSheet, kSheet, normalX, normalY, litX, litY,
                                normalX, normalY, kFaceLength, kFaceWidth, x, y,
                                FrontEndScreen::kDepth, kFaceLength, kFaceWidth, anchor,
                                kTransparent));
}

UiButton* accept(Application* owner, int id, double left, double top) {
    // Both faces lie on row kAcceptY and differ only in x, 0 and 76. The lit face therefore sits
    // exactly one face length to the right of the normal one.
    return create(owner, id, kAcceptNormalX, kAcceptY, kAcceptLitX, kAcceptY, left, top,
                  SpriteAnchor::TopLeft);
}

}  // namespace SheetButton
