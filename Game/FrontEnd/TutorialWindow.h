#pragma once

#include "Game/FrontEnd/FrontEndScreen.h"

class GphAnimatedTexture;
class GphRect;
class UiButton;

// The instructions: four picture pages turned forward and back with two
// buttons, and a button (or Esc) back to the main menu. The page shown is
// kept between visits.
class TutorialWindow : public FrontEndScreen {
public:
    explicit TutorialWindow(Application* owner);
    ~TutorialWindow() override;

    // The page shown, 0 to 3.
    int getPage() const;

    void onKeyDown(char key) override;
    void onButtonClicked(int childId) override;

private:
    // Turns by step pages within the first and the last.
    void turnPage(int step);
    // The page buttons answer only where there is a page to turn to.
    void refreshPageButtons();

    GphAnimatedTexture* pages;  // one frame per page; owned by the picture
    GphRect* picture;           // owned; the window's graphic
    UiButton* returnButton;     // owned
    UiButton* nextButton;       // owned
    UiButton* previousButton;   // owned
};
