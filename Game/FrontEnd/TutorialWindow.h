#pragma once

#include "Game/FrontEnd/FrontEndScreen.h"

class GphAnimatedTexture;
class GphRect;
class UiButton;

// The instructions: four picture pages turned forward and back with two
// buttons, and a button (or Esc) back to the main menu. The page shown is
// kept between visits; the pictures are held only while the window is open.
class TutorialWindow : public FrontEndScreen {
public:
    explicit TutorialWindow(Application* owner);
    ~TutorialWindow() override;

    // Loads the pictures, showing the page of the last visit.
    void open();
    // Lets the pictures go.
    void close();
    // The page shown, 0 to 3.
    int getPage() const { return page; }

    void onKeyDown(char key) override;
    void onButtonClicked(int childId) override;

private:
    // Turns by step pages within the first and the last.
    void turnPage(int step);
    // The page buttons answer only where there is a page to turn to.
    void refreshPageButtons();

    int page = 0;
    GphAnimatedTexture* pages;  // one frame per page while open; owned by the picture
    GphRect* picture;           // owned; the window's graphic
    UiButton* returnButton;     // owned
    UiButton* nextButton;       // owned
    UiButton* previousButton;   // owned
};
