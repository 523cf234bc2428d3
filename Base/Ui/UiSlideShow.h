#pragma once

#include <list>
#include <string>

#include "Base/Ui/UiControl.h"

class GphAnimatedTexture;
class GphRect;
class UiButton;

// A picture viewer: a list of pictures shown one at a time, with next,
// previous and close buttons along its bottom edge. It pages with its
// arrows or the LEFT and RIGHT keys and reports onSlideShowClosed(id) to its
// parent when closed by its button or Escape.
class UiSlideShow : public UiControl {
public:
    UiSlideShow(AppBase* owner, int id, const std::list<std::string>& pictureFiles, double x,
                double y, double z, double length, double width);
    ~UiSlideShow() override;

    // Hides and disables the arrows that lead nowhere.
    void update(int ms) override;
    // Escape closes the slide show.
    void onKeyDown(char key) override;
    // LEFT pages back, RIGHT forward.
    void onSpecialKeyDown(int key) override;
    void onMouseMove(double px, double py) override;
    void onLeftDown(double px, double py) override;
    void onLeftUp(double px, double py) override;
    void onButtonClicked(int childId) override;

    // The index of the picture shown.
    int getCurrentPicture() const;

private:
    enum ButtonId { NextButton = 1, PreviousButton = 2, CloseButton = 3 };

    void showNext();
    void showPrevious();
    void close();
    int pictureCount() const;
    // The button under the point while the slide show takes clicks, or null.
    UiControl* buttonAt(double px, double py) const;
    // Shows, enables or hides and disables one arrow.
    static void offerButton(UiButton* button, bool offered);

    GphAnimatedTexture* pictures = nullptr;  // owned through the rectangle; a frame per picture
    GphRect* rect = nullptr;                 // owned; the sprite's graphic
    UiButton* nextButton = nullptr;          // owned child
    UiButton* previousButton = nullptr;      // owned child
    UiButton* closeButton = nullptr;         // owned child
};
