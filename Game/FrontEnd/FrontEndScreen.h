#pragma once

#include <initializer_list>
#include <string>

#include "Base/OverlayDepth.h"
#include "Base/Ui/UiWindow.h"

class Application;
class GphAnimatedTexture;
class GphRect;
class GphTexture;

// A screen around the game (title, menus, dialogs, tables). It belongs to
// the application, which it asks for every switch of screen and every
// setting, and it pauses the music while the program is in the background:
// losing the input focus or being minimised pauses it, the reverse resumes.
class FrontEndScreen : public UiWindow {
public:
    // The screen's centre: the middle of the 800 by 600 view, on the plane
    // of the overlay pictures.
    static constexpr double kCentreX = 400.0;
    static constexpr double kCentreY = 300.0;
    static constexpr double kDepth = kOverlayDepth;
    // The size of the view the screens are laid out in.
    static constexpr int kScreenLength = 800;
    static constexpr int kScreenWidth = 600;

    FrontEndScreen(Application* owner, int id);

    void onInputFocusGained() override;
    void onInputFocusLost() override;
    void onAppHidden() override;
    void onAppShown() override;

protected:
    Application* getApplication() const { return application; }

    // The screen's picture: the texture on a rectangle of length by width
    // centred on the screen, which becomes the window's graphic; the window
    // takes the same size. The caller owns the rectangle, which owns the
    // texture.
    GphRect* attachPicture(GphAnimatedTexture* texture, double length, double width);
    // attachPicture with the length by width pixel region of the file whose
    // corner lies at (regionX, regionY).
    GphRect* attachPicture(const std::string& file, int regionX, int regionY, int length, int width,
                           bool transparent);
    // The 800 by 600 picture cut from the middle of a full-screen image.
    GphRect* attachFullScreenPicture(const std::string& file);
    // The region of a full-screen image that attachFullScreenPicture shows,
    // as one frame for a picture of several.
    static GphTexture* fullScreenFrame(const std::string& file);

    // Adds the controls as children in the order given.
    void addChildren(std::initializer_list<UiControl*> controls);
    // Places the window on the screen's centre.
    void placeAtCentre();
    // Removes every child, the last one first, and deletes it.
    void deleteChildren();

private:
    Application* application;  // not owned
};
