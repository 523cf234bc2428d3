#pragma once

#include "Game/FrontEnd/FrontEndScreen.h"

struct ControlBinding;
class GameFont;
class GphRect;
class Options;
class UiButton;
class UiKeyBox;

// The dialog that binds the seven player controls to a key and a joystick
// input each. It edits the application's options in place: a binding is
// stored the moment it is captured. Accept goes back to the options dialog;
// Esc closes the options altogether.
class ControlsWindow : public FrontEndScreen {
public:
    static const int kRowCount = 7;

    explicit ControlsWindow(Application* owner);
    ~ControlsWindow() override;

    // Shows the bindings of the options, which are edited from now on; no
    // editor is active.
    void setOptions(Options* newOptions);

    // The editors of a row, top to bottom.
    const UiKeyBox* getKeyEditor(int row) const { return keyEditors[row]; }
    const UiKeyBox* getJoystickEditor(int row) const { return joystickEditors[row]; }

    void onKeyDown(char key) override;
    void onButtonClicked(int childId) override;
    void onControlClicked(int childId) override;
    void onJoyBound(int childId, int joyKey) override;
    void onKeyBound(int childId, char key, int specialKey) override;

private:
    // Every editor shows its binding again; none captures.
    void stopCapturing();
    // The options' binding the row edits.
    ControlBinding& rowBinding(int row) const;

    GameFont* font;                        // owned; the editors' font
    GphRect* dialog;                       // owned, with its texture; the window's graphic
    Options* options = nullptr;            // not owned; the application's
    UiButton* acceptButton;                // owned
    UiKeyBox* keyEditors[kRowCount];       // owned
    UiKeyBox* joystickEditors[kRowCount];  // owned
};
