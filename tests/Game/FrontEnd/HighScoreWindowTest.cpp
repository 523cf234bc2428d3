#include "Game/FrontEnd/HighScoreWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Base/UserPaths.h"
#include "FrontEndTest.h"
#include "Game/Campaign/Score.h"
#include "Game/FrontEnd/HighScoreFile.h"
#include "Game/FrontEnd/HighScoreTable.h"

namespace {

using Row = std::vector<std::string>;

class HighScoreWindowTest : public FrontEndTest {
protected:
    void open() {
        start();
        press(SDLK_SPACE);
        click(577, 135);
        table = screen<HighScoreWindow>();
        ASSERT_NE(table, nullptr);
    }
    // The end of the story hands a finished game to the table.
    void finish(const std::string& name, int points, int goldMedals) {
        // Esc leaves the high score screen for the main menu, where play is pressed.
        press(SDLK_ESCAPE);
        click(577, 360);
        ASSERT_EQ(currentScreen(), "game");
        app->gameOver(new Score(name, points, goldMedals));
        ASSERT_EQ(currentScreen(), "high scores");
    }
    Row row(int r) const {
        return {table->getCell(r, 0), table->getCell(r, 1), table->getCell(r, 2)};
    }
    // The names of the rows the file holds.
    std::vector<std::string> namesInFile() const {
        HighScoreTable stored;
        // An empty path is passed because only the path in log lines depends on it.
        HighScoreFile::decode(fileBytes(userFile("highscores.dat")), "", &stored);
        std::vector<std::string> names;
        for (const Score* score : stored.shownRows()) {
            names.push_back(score->name);
        }
        return names;
    }
    std::vector<std::string> discards() const {
        std::vector<std::string> found;
        for (const std::string& call : app->game->calls) {
            if (call == "discardGame") {
                found.push_back(call);
            }
        }
        return found;
    }

    HighScoreWindow* table = nullptr;
};

TEST_F(HighScoreWindowTest, AFirstStartShowsTheDefaultTable) {
    open();
    EXPECT_EQ(row(0), (Row{"Cal Corvin", "100000", "5"}));
    EXPECT_EQ(row(3), (Row{"Mo Strand", "70000", "3"}));
    EXPECT_EQ(row(7), (Row{"Ned Orrin", "100", "0"}));
    EXPECT_FALSE(table->isMarkShown());
    EXPECT_TRUE(log.contains("Reading high scores from: " + userFile("highscores.dat")));
}

TEST_F(HighScoreWindowTest, AFinishedGameIsMarkedInItsRowAndWrittenAtOnce) {
    open();
    finish("Ann", 200000, 6);
    EXPECT_EQ(row(0), (Row{"Ann", "200000", "6"}));
    EXPECT_EQ(row(1), (Row{"Cal Corvin", "100000", "5"}));
    EXPECT_TRUE(table->isMarkShown());
    // The mark follows the row's place: row 0 sits at 400, and row 7 at 120 shows rows are 40
    // units apart, since (400 - 120) / 7 = 40.
    EXPECT_EQ(table->getMarkY(), 400.0);
    EXPECT_EQ(namesInFile().front(), "Ann");
    EXPECT_TRUE(log.contains("Writing high scores to: " + userFile("highscores.dat")));
    EXPECT_FALSE(std::filesystem::exists(userFile("highscores.dat.tmp")));

    // Leaving drops the finished game; the mark goes with it.
    press(SDLK_ESCAPE);
    EXPECT_EQ(discards().size(), 1u);
    click(577, 135);
    EXPECT_FALSE(table->isMarkShown());
    press(SDLK_ESCAPE);
    EXPECT_EQ(discards().size(), 1u) << "reached from the menu, nothing is dropped";
}

TEST_F(HighScoreWindowTest, TheLastShownRowIsMarkedAtTheBottom) {
    open();
    finish("Bo", 150, 0);
    EXPECT_EQ(row(7), (Row{"Bo", "150", "0"}));
    EXPECT_EQ(table->getMarkY(), 120.0);
    EXPECT_TRUE(table->isMarkShown());
}

TEST_F(HighScoreWindowTest, AGameBelowTheShownRowsIsKeptUnseenAndStillDropped) {
    open();
    finish("Cy", 100, 0);
    EXPECT_EQ(row(7), (Row{"Ned Orrin", "100", "0"}));
    EXPECT_FALSE(table->isMarkShown());
    // 100 points ties the lowest default and lands ninth, kept in the table but not shown.
    EXPECT_EQ(table->getTable().size(), 9);
    click(400, 50);
    EXPECT_EQ(currentScreen(), "main menu");
    EXPECT_EQ(discards().size(), 1u);
}

TEST_F(HighScoreWindowTest, ResetRestoresAndWritesTheDefaultTable) {
    open();
    finish("Ann", 200000, 6);
    // The reset button restores the eight default rows and writes them to the file.
    click(150, 50);
    EXPECT_EQ(currentScreen(), "high scores");
    EXPECT_EQ(row(0), (Row{"Cal Corvin", "100000", "5"}));
    EXPECT_FALSE(table->isMarkShown());
    EXPECT_EQ(table->getTable().size(), 8);
    EXPECT_EQ(namesInFile().front(), "Cal Corvin");
    // The game just finished is still dropped on leaving.
    press(SDLK_ESCAPE);
    EXPECT_EQ(discards().size(), 1u);
}

TEST_F(HighScoreWindowTest, TheTableIsReadBackAtTheNextStart) {
    open();
    finish("Ann", 80000, 4);
    finish(std::string(70, 'n'), 75000, 3);
    restart();
    press(SDLK_SPACE);
    click(577, 135);
    table = screen<HighScoreWindow>();
    EXPECT_EQ(row(2), (Row{"Lin Vance", "80000", "4"}));
    // 80000 ties a default and lands behind it, and the 70-character name comes back cut to 62
    // characters.
    EXPECT_EQ(row(3), (Row{"Ann", "80000", "4"}));
    EXPECT_EQ(row(4), (Row{std::string(62, 'n'), "75000", "3"}));
}

TEST_F(HighScoreWindowTest, ADamagedFileKeepsItsWholeRowsAndTakesTheRestFromTheDefaults) {
    HighScoreTable written;
    written.add(new Score("Ann", 60000, 2));
    written.add(new Score("Bo", 20, 1));
    written.add(new Score("Cy", 10, 0));
    std::string bytes = HighScoreFile::encode(written);
    std::filesystem::create_directories(UserPaths::getInstance()->getUserDataFolder());
    // Cut in the third row's name.
    std::ofstream(userFile("highscores.dat"), std::ios::binary)
        << bytes.substr(0, 4762 + 2 * (3 + 4388 + 2678 + 8302) + 3 + 5 + 2 + 2);
    open();
    EXPECT_TRUE(log.contains("High scores file is damaged"));
    EXPECT_EQ(row(0), (Row{"Lin Vance", "80000", "4"}));
    EXPECT_EQ(row(2), (Row{"Ann", "60000", "2"}));
    EXPECT_EQ(row(7), (Row{"Bo", "20", "1"}));
}

TEST_F(HighScoreWindowTest, AFileThatCannotBeWrittenIsLogged) {
    open();
    // A directory in the temporary file's place makes the write fail.
    std::filesystem::create_directory(userFile("highscores.dat.tmp"));
    finish("Ann", 1, 0);
    EXPECT_TRUE(log.contains("Failed to write high scores to: " + userFile("highscores.dat")));
    // Stops the application before the directory is removed.
    stop();
    std::filesystem::remove(userFile("highscores.dat.tmp"));
}

}  // namespace
