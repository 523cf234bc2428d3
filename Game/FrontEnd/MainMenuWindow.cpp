/*
 * Builds the main menu from a background, the title art, a two-line greeting and six buttons, all
 * added as children. A click is matched against kChoices and calls the matching Application member
 * function. After every click, all six buttons lose their highlight. The name line shows a fixed
 * placeholder until setPlayer gives it the profile's name.
 */
#include "Game/FrontEnd/MainMenuWindow.h"

#include <string>

#include "Base/FatalError.h"
#include "Base/Gph/GphRect.h"
#include "Base/Ui/UiButton.h"
#include "Base/Ui/UiIcon.h"
#include "Base/Ui/UiTextAlignment.h"
#include "Base/Ui/UiTextBox.h"
#include "Game/Campaign/GameFont.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/Application.h"

namespace {

const int kWindowId = 1;
const int kWelcomeId = 2;
const int kChangePlayerId = 3;
const int kInstructionsId = 4;
const int kOptionsId = 5;
const int kPlayId = 6;
const int kHighScoresId = 8;
const int kQuitId = 9;
const int kTitleArtId = 10;
const int kNameId = 11;
// The ASCII code of the Esc key.
const char kEscape = 27;

const bool kTransparent = true;
const bool kReadOnly = true;

// The title art on the left with the greeting over it.
const double kTitleArtX = 210.0;
const double kTitleArtY = 342.0;
const double kTitleArtLength = 256.0;
const double kTitleArtWidth = 512.0;
const double kGreetingX = 215.0;
const double kWelcomeY = 367.0;
const double kNameY = 342.0;
const double kGreetingLength = 256.0;
const double kGreetingWidth = 40.0;
const char* const kWelcome = "Welcome,";
// Shown until setPlayer is first called.
const char* const kNameBeforeSetPlayer = "Player1!";
const char* const kNameEnd = "!";

// The buttons, each 256 by 64: change player under the title art, the
// other five in one column, play on top.
const double kButtonLength = 256.0;
const double kButtonWidth = 64.0;
const double kChangePlayerX = 215.0;
const double kChangePlayerY = 37.0;
const double kColumnX = 577.0;
const double kPlayY = 360.0;
const double kInstructionsY = 285.0;
const double kOptionsY = 210.0;
const double kHighScoresY = 135.0;
const double kQuitY = 60.0;

// What each button leads to.
struct Choice {
    int buttonId;
    void (Application::*operation)();
};
const Choice kChoices[] = {
    {kChangePlayerId, &Application::changePlayer}, {kInstructionsId, &Application::showTutorial},
    {kOptionsId, &Application::showOptions},       {kPlayId, &Application::play},
    {kHighScoresId, &Application::showHighScores}, {kQuitId, &Application::quitGame},
};

UiButton* menuButton(Application* owner, int id, const std::string& name, double x, double y) {
    UiButton* button = NEW_OR_EXIT(
        UiButton(owner, id, "button_" + name + "_normal.png", "button_" + name + "_lit.png", x, y,
                 FrontEndScreen::kDepth, kButtonLength, kButtonWidth, kTransparent));
    // With a centre anchor, x and y give the button's middle. A 256-long button at x 577 spans
    // from 449 to 705.
    button->setAnchor(SpriteAnchor::Center);
    return button;
}

// Both greeting lines share x, size, font and centred alignment; only the id, y and text differ.
UiTextBox* greetingLine(Application* owner, int id, double y, GameFont* font,
                        const std::string& text) {
    return NEW_OR_EXIT(UiTextBox(owner, id, "", "", kGreetingX, y, FrontEndScreen::kDepth,
                                 kGreetingLength, kGreetingWidth, font, text,
                                 UiTextAlignment::Center, kReadOnly));
}

}  // namespace

MainMenuWindow::MainMenuWindow(Application* owner) : FrontEndScreen(owner, kWindowId) {
    background = attachFullScreenPicture("mainmenu.png");
    font = NEW_OR_EXIT(GameFont());
    titleArt =
        NEW_OR_EXIT(UiIcon(owner, kTitleArtId, "jaxjetley_mainmenu.png", kTitleArtX, kTitleArtY,
                           kDepth, kTitleArtLength, kTitleArtWidth, kTransparent));
    // The welcome line sits 25 units from the name line, and both lie inside the title art's
    // 512-unit height.
    welcomeText = greetingLine(owner, kWelcomeId, kWelcomeY, font, kWelcome);
    nameText = greetingLine(owner, kNameId, kNameY, font, kNameBeforeSetPlayer);
    changePlayerButton =
        menuButton(owner, kChangePlayerId, "change_player", kChangePlayerX, kChangePlayerY);
    playButton = menuButton(owner, kPlayId, "play", kColumnX, kPlayY);
    instructionsButton =
        menuButton(owner, kInstructionsId, "view_instructions", kColumnX, kInstructionsY);
    optionsButton = menuButton(owner, kOptionsId, "choose_options", kColumnX, kOptionsY);
    highScoresButton = menuButton(owner, kHighScoresId, "view_high_scores", kColumnX, kHighScoresY);
    quitButton = menuButton(owner, kQuitId, "quit", kColumnX, kQuitY);
    addChildren({titleArt, welcomeText, nameText, changePlayerButton, playButton,
                 instructionsButton, optionsButton, highScoresButton, quitButton});
    // Called after every child is added.
    placeAtCentre();
}

// Children go first, then the font they drew with. The background is detached as the graphic
// before it is deleted.
MainMenuWindow::~MainMenuWindow() {
    deleteChildren();
    delete font;
    setGraphic(nullptr);
    delete background;
}

// The profile must not be null. It is kept but not owned, and its name gets a closing "!".
void MainMenuWindow::setPlayer(Profile* newProfile) {
    profile = newProfile;
    nameText->setText(profile->getName() + kNameEnd);
}

const std::string& MainMenuWindow::getWelcomeText() const {
    return welcomeText->getText();
}

const std::string& MainMenuWindow::getNameText() const {
    return nameText->getText();
}

void MainMenuWindow::onKeyDown(char key) {
    if (key == kEscape) {
        getApplication()->quitGame();
    }
}

void MainMenuWindow::onButtonClicked(int childId) {
    for (const Choice& choice : kChoices) {
        // The loop goes on past a match. Ids with no entry, such as the greeting boxes, call
        // nothing.
        if (choice.buttonId == childId) {
            (getApplication()->*choice.operation)();
        }
    }
    // Runs after every click, including clicks that matched no choice.
    for (UiButton* button : {changePlayerButton, playButton, instructionsButton, optionsButton,
                             highScoresButton, quitButton}) {
        button->setHighlighted(false);
    }
}
