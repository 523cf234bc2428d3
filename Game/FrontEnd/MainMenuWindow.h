#pragma once

#include "Game/FrontEnd/FrontEndScreen.h"

class GameFont;
class GphRect;
class Profile;
class UiButton;
class UiIcon;
class UiTextBox;

// The hub of the program: greets the current player and leads to the
// profiles, the game, the instructions, the options, the high scores and
// out of the program. Worked with the mouse; Esc quits.
class MainMenuWindow : public FrontEndScreen {
public:
    explicit MainMenuWindow(Application* owner);
    ~MainMenuWindow() override;

    // Greets the profile by name.
    void setPlayer(Profile* newProfile);
    Profile* getPlayer() const { return profile; }
    // The greeting's two lines.
    const std::string& getWelcomeText() const;
    const std::string& getNameText() const;

    void onKeyDown(char key) override;
    void onButtonClicked(int childId) override;

private:
    Profile* profile = nullptr;    // not owned; the profile screen owns it
    GphRect* background;           // owned, with its texture; the window's graphic
    GameFont* font;                // owned; the greeting's font
    UiIcon* titleArt;              // owned
    UiTextBox* welcomeText;        // owned
    UiTextBox* nameText;           // owned
    UiButton* changePlayerButton;  // owned
    UiButton* playButton;          // owned
    UiButton* instructionsButton;  // owned
    UiButton* optionsButton;       // owned
    UiButton* highScoresButton;    // owned
    UiButton* quitButton;          // owned
};
