/*
 * Shared support for the front-end screens: it pauses and resumes the music as the program loses
 * or regains focus or visibility, builds a screen's picture from a region of an image file as a
 * rectangle that becomes the window's graphic, and adds, centres and deletes child controls. The
 * file overload creates the texture and hands it to the texture overload, so every picture follows
 * the same path.
 */
#include "Game/FrontEnd/FrontEndScreen.h"

#include <list>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Shp/ShpCoord.h"
#include "Game/FrontEnd/Application.h"

namespace {

const bool kWindowFlag = true;
const bool kSquareGraphic = true;
const bool kOwnsTexture = true;
const bool kModulate = false;

// A full-screen image holds its 800 by 600 picture in its middle, at this
// corner, drawn without transparency.
const int kFullScreenRegionX = 112;
// attachFullScreenPicture and fullScreenFrame both cut the same 800 by 600 region starting at this
// corner.
const int kFullScreenRegionY = 212;
const bool kFullScreenTransparent = false;

}  // namespace

FrontEndScreen::FrontEndScreen(Application* owner, int id)
    : UiWindow(owner, id, kWindowFlag), application(owner) {}

void FrontEndScreen::onInputFocusGained() {
    application->resumeMusic();
}

void FrontEndScreen::onInputFocusLost() {
    application->pauseMusic();
}

void FrontEndScreen::onAppHidden() {
    application->pauseMusic();
}

void FrontEndScreen::onAppShown() {
    application->resumeMusic();
}

GphRect* FrontEndScreen::attachPicture(GphAnimatedTexture* texture, double length, double width) {
    setSize(width, length, kSquareGraphic);
    // The picture is centred on (400, 300) at the overlay depth, where placeAtCentre also puts the
    // window.
    const ShpCoord centre(kCentreX, kCentreY, kDepth);
    GphRect* picture =
        NEW_OR_EXIT(GphRect(length, width, &centre, texture, kOwnsTexture, GphObjectType::Rect));
    setGraphic(picture);
    return picture;
}

GphRect* FrontEndScreen::attachPicture(const std::string& file, int regionX, int regionY,
                                       int length, int width, bool transparent) {
    // The new texture is owned by the rectangle the other overload makes, so the caller deletes
    // only the returned rectangle.
    return attachPicture(NEW_OR_EXIT(GphAnimatedTexture(file, transparent, regionX, regionY, length,
                                                        width, kModulate)),
                         length, width);
}

GphRect* FrontEndScreen::attachFullScreenPicture(const std::string& file) {
    return attachPicture(file, kFullScreenRegionX, kFullScreenRegionY, kScreenLength, kScreenWidth,
                         kFullScreenTransparent);
}

GphTexture* FrontEndScreen::fullScreenFrame(const std::string& file) {
    return NEW_OR_EXIT(GphTexture(file, kFullScreenTransparent, kFullScreenRegionX,
                                  kFullScreenRegionY, kScreenLength, kScreenWidth, kModulate));
}

void FrontEndScreen::addChildren(std::initializer_list<UiControl*> controls) {
    for (UiControl* control : controls) {
        addChild(control);
    }
}

void FrontEndScreen::placeAtCentre() {
    setPosition(kCentreX, kCentreY, kDepth);
}

void FrontEndScreen::deleteChildren() {
    // Each child is unhooked before it is deleted, so the window never holds a pointer to a
    // deleted control; the loop ends once the list is empty.
    while (!getChildren().empty()) {
        UiControl* child = getChildren().back();
        removeChild(child);
        delete child;
    }
}
