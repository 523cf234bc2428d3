/*
 * Drives the profile dialog through the front-end test harness: each test opens it from the main
 * menu with open(), then feeds clicks at fixed screen points and key presses, and checks both the
 * dialog's state and the bytes of profiles.dat. Changes are expected in the file as soon as they
 * are made, so most tests read the file right after an action. The helpers turn text into key
 * presses, and read back the full profile list, the eight shown rows and the file. Some tests
 * write profiles.dat before open() to check how unusual files are read, mended and written back.
 */
#include "Game/FrontEnd/ProfileWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Base/UserPaths.h"
#include "FrontEndTest.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/MainMenuWindow.h"

namespace {

// Screen points of the Accept button; the New, Rename and Delete buttons share one x and differ
// only in y.
const double kAcceptX = 400, kAcceptY = 108.5;
const double kSideX = 543, kNewY = 443.5, kRenameY = 388.5, kDeleteY = 333.5;
const double kRowX = 357;
// Index row - 1 gives row's y, from row 1 at 438 down to row 8 at 162; kCheckMarkY is indexed the
// same way, so a selected row n puts the check mark at kCheckMarkY[n - 1].
const double kRowY[] = {438, 400, 360, 320, 280, 240, 200, 162};
const double kCheckMarkY[] = {440, 403, 363, 323, 283, 243, 203, 165};

class ProfileWindowTest : public FrontEndTest {
protected:
    // Starts with the profile dialog open.
    void open() {
        // Space leaves the title screen, and the click at (215, 37) on the main menu opens the
        // profile dialog.
        start();
        press(SDLK_SPACE);
        click(215, 37);
        dialog = screen<ProfileWindow>();
        ASSERT_NE(dialog, nullptr);
    }
    void newProfile() { click(kSideX, kNewY); }
    void rename() { click(kSideX, kRenameY); }
    void remove() { click(kSideX, kDeleteY); }
    void clickRow(int row) { click(kRowX, kRowY[row - 1]); }
    void type(const std::string& text) {
        for (char c : text) {
            // Letter keys are sent as lower-case key codes, so a capital is its lower-case code
            // plus left shift; for example, 'A' becomes 'a' with KMOD_LSHIFT, while digits and
            // spaces go through unchanged.
            const bool capital = c >= 'A' && c <= 'Z';
            press(capital ? c - 'A' + 'a' : c, capital ? KMOD_LSHIFT : 0);
        }
    }
    void erase(int count) {
        for (int i = 0; i < count; ++i) {
            press(SDLK_BACKSPACE);
        }
    }
    // A profile typed in with new and Enter.
    void addProfile(const std::string& name) {
        newProfile();
        type(name);
        press(SDLK_RETURN);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const Profile* profile : dialog->getProfiles()) {
            found.push_back(profile->getName());
        }
        return found;
    }
    std::vector<std::string> rows() const {
        std::vector<std::string> shown;
        for (int row = 1; row <= ProfileWindow::kRowCount; ++row) {
            shown.push_back(dialog->getRowText(row));
        }
        return shown;
    }
    // The raw text of profiles.dat, compared byte for byte in the tests.
    std::string profilesFile() const { return fileBytes(userFile("profiles.dat")); }

    ProfileWindow* dialog = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(ProfileWindowTest, AFirstStartHasPlayer1AndKeepsItInTheFile) {
    open();
    EXPECT_EQ(names(), Names{"Player 1"});
    EXPECT_EQ(dialog->getProfile()->getSaveNumber(), 0);
    EXPECT_EQ(dialog->getProfile()->getDifficulty(), Difficulty::Normal);
    EXPECT_EQ(dialog->getCheckMarkY(), kCheckMarkY[0]);
    // The first line is the next save number to give, the second the selected row, the third the
    // profile count, and then two lines for each profile: its save number with a second value,
    // then its name.
    EXPECT_EQ(profilesFile(), "1\n1\n1\n0 1\nPlayer 1\n");
    EXPECT_FALSE(std::filesystem::exists(userFile("profiles.dat.tmp")));
    restart();
    EXPECT_EQ(app->getProfile()->getName(), "Player 1");
    EXPECT_EQ(profilesFile(), "1\n1\n1\n0 1\nPlayer 1\n");
}

TEST_F(ProfileWindowTest, ANewProfileIsTypedInAndWrittenAtOnce) {
    open();
    addProfile("Ann");
    EXPECT_EQ(rows(), (Names{"Player 1", "Ann", "", "", "", "", "", ""}));
    EXPECT_EQ(dialog->getProfile()->getName(), "Ann");
    EXPECT_EQ(dialog->getSelectedRow(), 2);
    EXPECT_EQ(dialog->getCheckMarkY(), kCheckMarkY[1]);
    // Ann takes save number 1, so the next number to give becomes 2; the selected row and the
    // count are both 2.
    EXPECT_EQ(profilesFile(), "2\n2\n2\n0 1\nPlayer 1\n1 1\nAnn\n");

    click(kAcceptX, kAcceptY);
    EXPECT_EQ(app->getProfile()->getName(), "Ann");
    EXPECT_EQ(screen<MainMenuWindow>()->getNameText(), "Ann!");
}

TEST_F(ProfileWindowTest, ANewProfileLeftEmptyKeepsAnEmptyName) {
    open();
    newProfile();
    press(SDLK_RETURN);
    EXPECT_EQ(names(), (Names{"Player 1", ""}));
    EXPECT_EQ(dialog->getProfile(), dialog->getProfiles().back());
    EXPECT_EQ(dialog->getRowText(2), "");
    // An empty row answers no click.
    clickRow(1);
    clickRow(2);
    // Row 2 holds the empty name, so clicking it leaves row 1 selected.
    EXPECT_EQ(dialog->getSelectedRow(), 1);
}

TEST_F(ProfileWindowTest, RenamingToNothingBringsTheNameBackUnlessAccepted) {
    open();
    rename();
    erase(8);
    // All eight characters of "Player 1" are erased, and Enter brings the old name back, because
    // an empty rename is not kept.
    press(SDLK_RETURN);
    EXPECT_EQ(dialog->getRowText(1), "Player 1");
    EXPECT_EQ(names(), Names{"Player 1"});

    rename();
    erase(8);
    // Accept while the name is still empty keeps the empty name, and the greeting shows only the
    // "!".
    click(kAcceptX, kAcceptY);
    EXPECT_EQ(app->getProfile()->getName(), "");
    EXPECT_EQ(screen<MainMenuWindow>()->getNameText(), "!");
}

TEST_F(ProfileWindowTest, TheFirstEscapeEndsTypingTheSecondLeaves) {
    open();
    rename();
    type("X");
    press(SDLK_ESCAPE);
    EXPECT_EQ(currentScreen(), "profiles");
    // The rename is kept as typed even though the first Escape only ends typing.
    EXPECT_EQ(names(), Names{"Player 1X"});
    press(SDLK_ESCAPE);
    EXPECT_EQ(currentScreen(), "main menu");
}

TEST_F(ProfileWindowTest, ClickingAnotherRowWhileTypingRenamesThenSelects) {
    open();
    addProfile("Ann");
    rename();
    type("e");
    clickRow(1);
    EXPECT_EQ(names(), (Names{"Player 1", "Anne"}));
    EXPECT_EQ(dialog->getSelectedRow(), 1);
    EXPECT_EQ(dialog->getProfile()->getName(), "Player 1");
    // The row click first commits "Anne", then selects row 1, so the file's selected row becomes 1
    // while the next save number stays 2.
    EXPECT_EQ(profilesFile().substr(0, 4), "2\n1\n");
}

TEST_F(ProfileWindowTest, DeletingRemovesTheProfileAndItsSavedGameAtOnce) {
    open();
    addProfile("Ann");
    addProfile("Bo");
    std::ofstream(userFile("save2.dat")) << "Bo's game\n";
    std::ofstream(userFile("save1.dat")) << "Ann's game\n";
    remove();
    EXPECT_FALSE(std::filesystem::exists(userFile("save2.dat")));
    EXPECT_TRUE(std::filesystem::exists(userFile("save1.dat")));
    EXPECT_EQ(names(), (Names{"Player 1", "Ann"}));
    EXPECT_EQ(dialog->getSelectedRow(), 2);
    EXPECT_EQ(dialog->getProfile()->getName(), "Ann");
    EXPECT_EQ(rows(), (Names{"Player 1", "Ann", "", "", "", "", "", ""}));
    // Bo held save number 2, and the next number stays 3 after his deletion, so a freed number is
    // not reused while higher ones remain.
    EXPECT_EQ(profilesFile(), "3\n2\n2\n0 1\nPlayer 1\n1 1\nAnn\n");

    // The rows below move up; save numbers are never given again.
    clickRow(1);
    remove();
    EXPECT_EQ(rows(), (Names{"Ann", "", "", "", "", "", "", ""}));
    EXPECT_EQ(dialog->getSelectedRow(), 1);
    // Once Player 1 is gone, Ann moves up from index 2 to index 1.
    EXPECT_EQ(dialog->getProfile()->getIndex(), 1);
    addProfile("Cy");
    // Cy gets 3, not one of the freed numbers 0 or 2.
    EXPECT_EQ(dialog->getProfile()->getSaveNumber(), 3);

    // The last profile cannot be deleted.
    clickRow(2);
    remove();
    // The first press deletes Cy; the second finds Ann alone and keeps her.
    remove();
    EXPECT_EQ(names(), Names{"Ann"});
}

TEST_F(ProfileWindowTest, EightProfilesAtMost) {
    open();
    for (int k = 2; k <= 8; ++k) {
        addProfile("P" + std::to_string(k));
    }
    EXPECT_EQ(dialog->getSelectedRow(), 8);
    EXPECT_EQ(dialog->getCheckMarkY(), kCheckMarkY[7]);
    newProfile();
    EXPECT_EQ(dialog->getProfiles().size(), 8u);
    // Player 1 holds save number 0 and P2 to P8 hold 1 to 7, so the next number is 8; the ninth
    // New press adds nothing and gives no number.
    EXPECT_EQ(dialog->getNextSaveNumber(), 8);
}

// Names are limited to what a high-score row can hold.
TEST_F(ProfileWindowTest, ATypedNameIsCutToWhatTheHighScoresHold) {
    open();
    newProfile();
    for (int i = 0; i < 70; ++i) {
        // Shift with backslash types '|'; the 70 presses are cut to 62 characters.
        press(SDLK_BACKSLASH, KMOD_LSHIFT);
    }
    press(SDLK_RETURN);
    EXPECT_EQ(dialog->getProfile()->getName(), std::string(62, '|'));
    EXPECT_EQ(dialog->getRowText(2), std::string(62, '|'));
}

TEST_F(ProfileWindowTest, AFileOfMoreThanEightProfilesIsKeptWhole) {
    std::filesystem::create_directories(UserPaths::getInstance()->getUserDataFolder());
    std::string text = "20\n10\n10\n";
    for (int k = 1; k <= 10; ++k) {
        text += std::to_string(k) + " 1\nP" + std::to_string(k) + "\n";
    }
    std::ofstream(userFile("profiles.dat")) << text;
    open();
    EXPECT_EQ(dialog->getProfiles().size(), 10u);
    EXPECT_EQ(app->getProfile()->getName(), "P10");
    EXPECT_EQ(dialog->getRowText(8), "P8");
    // The tenth profile is selected but only eight rows are shown, so the check mark sits at a y
    // that matches no row's kCheckMarkY.
    EXPECT_EQ(dialog->getCheckMarkY(), 445.0) << "no row shows the tenth";
    newProfile();
    EXPECT_EQ(dialog->getProfiles().size(), 10u);
    stop();
    // stop() writes the file again, and all ten profiles come back byte for byte.
    EXPECT_EQ(profilesFile(), text);
}

// A damaged file is mended when it is read and written back at once, so no
// two profiles share a saved game.
TEST_F(ProfileWindowTest, ADamagedFileIsMendedAndWrittenBack) {
    std::filesystem::create_directories(UserPaths::getInstance()->getUserDataFolder());
    // The next number 0 is already in use, both profiles share save number 0, and the count 3
    // exceeds the two profiles given; the mended file gives Bo save number 1, sets the next to 2
    // and the count to 2.
    std::ofstream(userFile("profiles.dat")) << "0\n2\n3\n0 1\nAnn\n0 7\nBo\n";
    open();
    EXPECT_EQ(names(), (Names{"Ann", "Bo"}));
    EXPECT_EQ(app->getProfile()->getName(), "Bo");
    EXPECT_TRUE(log.contains("Player profiles file is damaged"));
    EXPECT_EQ(profilesFile(), "2\n2\n2\n0 1\nAnn\n1 1\nBo\n");
}

// Save numbers are given once each while they last; after the last one a
// new profile takes the lowest free number, which the file keeps.
TEST_F(ProfileWindowTest, AfterTheLastSaveNumberANewProfileTakesTheLowestFreeOne) {
    std::filesystem::create_directories(UserPaths::getInstance()->getUserDataFolder());
    std::ofstream(userFile("profiles.dat")) << "999999999\n1\n2\n0 1\nAnn\n2 1\nBo\n";
    open();
    addProfile("Cy");
    addProfile("Di");
    stop();
    // Cy takes 999999999 and the next number passes it, so Di takes 1, the lowest number neither
    // Ann (0) nor Bo (2) holds; reading this back is not logged as damage.
    const std::string text = "1000000000\n4\n4\n0 1\nAnn\n2 1\nBo\n999999999 1\nCy\n1 1\nDi\n";
    EXPECT_EQ(profilesFile(), text);
    SDL_Quit();
    open();
    EXPECT_FALSE(log.contains("Player profiles file is damaged"));
    EXPECT_EQ(dialog->getProfile()->getSaveNumber(), 1);
    stop();
    EXPECT_EQ(profilesFile(), text);
}

TEST_F(ProfileWindowTest, AFileThatCannotBeReplacedIsLoggedAndKept) {
    open();
    // A folder at the temporary path makes writing fail, so the old file content must remain.
    std::filesystem::create_directory(userFile("profiles.dat.tmp"));
    addProfile("Ann");
    EXPECT_TRUE(log.contains("Failed to write player profiles to " + userFile("profiles.dat")));
    EXPECT_EQ(profilesFile(), "1\n1\n1\n0 1\nPlayer 1\n");
    // The folder is removed so that the user data folder is left without it.
    std::filesystem::remove(userFile("profiles.dat.tmp"));
}

}  // namespace
