#pragma once

#include "Game/FrontEnd/FrontEndScreen.h"
#include "Game/PlayAreaCore/Difficulty.h"

class GphRect;
class Options;
class Profile;
class UiButton;
class UiCheckBox;
class UiSlider;

// The options dialog: full screen, music and sound switches and volumes,
// and the current player's difficulty. It holds no settings of its own:
// every change goes to the application at once and is in force
// immediately; accept or Esc writes the options and returns to the main
// menu. A button leads to the controls dialog.
class OptionWindow : public FrontEndScreen {
public:
    explicit OptionWindow(Application* owner);
    ~OptionWindow() override;

    // Shows the settings of the options and the profile's difficulty.
    void setOptions(const Options* options, const Profile* profile);
    // The desktop is too small for a window: the full-screen box no longer
    // changes, for the rest of the run.
    void lockFullScreen();

    void onKeyDown(char key) override;
    void onButtonClicked(int childId) override;
    void onCheckBoxChanged(int childId, bool checked) override;
    void onSliderChanged(int childId, int value) override;

private:
    // The full-screen box answers unless it is locked.
    void refreshFullScreenBox();
    // The current profile plays at the difficulty from now on.
    void chooseDifficulty(Difficulty difficulty);
    // Checks the box of the difficulty, unchecks the other two.
    void showDifficulty(Difficulty difficulty);

    GphRect* dialog;            // owned, with its texture; the window's graphic
    UiButton* acceptButton;     // owned
    UiCheckBox* fullScreenBox;  // owned
    UiCheckBox* musicOffBox;    // owned; checked while the music is off
    UiCheckBox* soundOffBox;    // owned; checked while the sound effects are off
    UiSlider* musicVolume;      // owned
    UiSlider* soundVolume;      // owned
    UiCheckBox* easyBox;        // owned
    UiCheckBox* normalBox;      // owned
    UiCheckBox* hardBox;        // owned
    UiButton* controlsButton;   // owned
    bool fullScreenLocked = false;
};
