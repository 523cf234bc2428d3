#pragma once

#include "Game/FrontEnd/FrontEndScreen.h"

class GphRect;
class UiButton;

// The first screen: the title picture while the program starts up, then a
// continue button. Any character key or the button opens the main menu.
class TitleWindow : public FrontEndScreen {
public:
    explicit TitleWindow(Application* owner);
    ~TitleWindow() override;

    // Start-up is complete: the continue button appears.
    void showContinueButton();

    void onKeyDown(char key) override;
    void onButtonClicked(int childId) override;

private:
    GphRect* picture;          // owned, with its texture; the window's graphic
    UiButton* continueButton;  // owned
};
