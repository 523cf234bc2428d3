#pragma once

#include <list>
#include <string>

#include "Game/FrontEnd/FrontEndScreen.h"

class GameFont;
class GphRect;
class Profile;
class UiButton;
class UiIcon;
class UiTextBox;

// The dialog in which the player chooses who is playing: the profiles in
// eight rows, the selected one marked, and buttons to accept, make a new
// profile, delete one (with its saved game) and rename one. It owns every
// profile and keeps them in "profiles.dat", written whenever they change.
class ProfileWindow : public FrontEndScreen {
public:
    static const int kRowCount = 8;
    static const int kMaxProfiles = 8;

    explicit ProfileWindow(Application* owner);
    ~ProfileWindow() override;

    // The selected profile.
    Profile* getProfile() const { return current; }
    const std::list<Profile*>& getProfiles() const { return profiles; }
    int getSelectedRow() const { return selectedRow; }
    int getNextSaveNumber() const { return nextSaveNumber; }
    // What row 1 to 8 shows, and where the check mark stands.
    const std::string& getRowText(int row) const;
    double getCheckMarkY() const;
    // Writes "profiles.dat" when the profiles or the selection differ from
    // what it holds; the application calls it when it changed a profile's
    // difficulty.
    void saveIfChanged();

    void onKeyDown(char key) override;
    void onButtonClicked(int childId) override;
    void onControlClicked(int childId) override;
    void onTextEntered(int childId, const std::string& text) override;

private:
    void readProfiles();
    void writeProfiles();
    std::string fileText() const;
    void selectProfile(int row);
    void deleteProfile(int row);
    void makeProfile();
    // The rows show the names of the profiles of rows 1 to 8.
    void refreshRows();
    // The row whose box has the input focus, or null.
    UiTextBox* getEditedRow() const;
    void updateButtons();

    // The text box of a row 1 to 8, or null.
    UiTextBox* rowBox(int row) const;
    // The profile of a row, or null.
    Profile* profileAt(int row) const;
    // Opening a row lets the player type into it; closing it locks it again.
    void openRow(UiTextBox* row);
    void closeRow(UiTextBox* row);
    // The profile takes the row's text as its name, as long as a row can
    // hold; the row is closed.
    void takeName(Profile* profile, UiTextBox* row);
    // Ends an edit in progress with the text typed so far.
    void finishEditing();

    GameFont* font;                // owned; the rows' font
    GphRect* dialog;               // owned, with its texture; the window's graphic
    std::list<Profile*> profiles;  // in row order; owns the profiles
    Profile* current = nullptr;    // one of the profiles
    UiIcon* checkMark;             // owned
    UiButton* acceptButton;        // owned
    UiButton* newButton;           // owned
    UiButton* deleteButton;        // owned
    UiButton* renameButton;        // owned
    UiTextBox* rows[kRowCount];    // owned; rows 1 to 8
    int selectedRow = 1;           // counted from 1
    int nextSaveNumber = 0;        // given to the next new profile while any are left; never falls
    std::string savedText;         // what "profiles.dat" holds
};
