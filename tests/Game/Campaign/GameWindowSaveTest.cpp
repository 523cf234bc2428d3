#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/PageWindow.h"
#include "Game/PlayAreaCore/Player.h"
#include "GameWindowBench.h"
#include "support/FileBytes.h"
#include "support/PictureKeeper.h"

namespace {

std::string zeros(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "0 ";
    }
    return text;
}

// The file of the game SaveTest::playSomeChapters leaves.
const std::string kShipLine =
    "2 <PLAYER> 4620 7 6 2 3 2 1 0 1 0 1 0 90.5 12.25 0 0 2 "
    "<SPRITE> 1234.5 -20 -10 ";
const std::string kPagesLine = "3 1 0 0 0 0 0 0 3120 1500 0 0 0 0 0 0 " + std::string("2 ") +
                               zeros(7) + "2000 " + zeros(7) + zeros(4 * 16);

class GameWindowSaveTest : public GameWindowTest {
protected:
    // Chapters 1 (gold, 3120), 2 (bronze, 1500) and 9 (silver, 2000) are
    // finished; the ship has been changed in every saved value; page 2 is
    // shown.
    void playSomeChapters() {
        game->getPageWindow(1)->setChapterResult(1, 3120, MedalKind::Gold);
        game->getPageWindow(1)->setChapterResult(2, 1500, MedalKind::Bronze);
        game->getPageWindow(2)->setChapterResult(9, 2000, MedalKind::Silver);
        game->nextPage();
        Player* ship = game->getPlayer();
        ship->setScore(4620);
        ship->addArmorCapacity(2);
        ship->setArmor(6);
        ship->setLives(2);
        ship->setShield(3);
        ship->addFireLevel(1);
        ship->setPlasmaCannon(true);
        ship->setHeatseeking(true);
        ship->setSpray(true);
        ship->setHeading(90.5);
        ship->setSpeed(12.25);
        ship->onKeyDown('A');  // the objective arrow off
        ship->setShipImage(2);
        ship->setPosition(1234.5, -20, -10);
    }
    // The sprite's size as the ship writes it.
    std::string shipSize() const {
        std::ostringstream size;
        size << game->getPlayer()->getWidth() << ' ' << game->getPlayer()->getLength() << ' ';
        return size.str();
    }
    std::string expectedFile() const {
        return kShipLine + shipSize() + "1 </SPRITE>\n</PLAYER>\n" + kPagesLine;
    }
    // Everything a load could change, as text.
    std::string screenState() const {
        std::ostringstream out;
        out << game->isGameInProgress() << ' ' << game->getPage() << ' ' << game->getProfile()
            << ' ' << game->getPlayer() << ' ';
        if (game->getPlayer() != nullptr) {
            game->getPlayer()->write(out);
        }
        for (int page = 1; page <= GameWindow::kPageCount; ++page) {
            game->getPageWindow(page)->write(out);
        }
        return out.str();
    }
};

TEST_F(GameWindowSaveTest, SavedGameIsWrittenByteForByte) {
    playSomeChapters();
    ASSERT_EQ(game->saveGame(&profile), 0);
    EXPECT_EQ(FileBytes::read(savePath()), expectedFile());
    EXPECT_TRUE(log.contains("GameWindowSave.cpp"));
    EXPECT_TRUE(log.contains("Writing save game file: " + savePath()));
    EXPECT_TRUE(log.contains("Saved game file written."));
    EXPECT_FALSE(std::filesystem::exists(savePath() + ".tmp"));

    // Saving again replaces the file whole with the same bytes.
    FileBytes::write(savePath(), expectedFile() + std::string(500, 'x'));
    ASSERT_EQ(game->saveGame(&profile), 0);
    EXPECT_EQ(FileBytes::read(savePath()), expectedFile());
}

TEST_F(GameWindowSaveTest, LoadedGameIsTakenUpOnItsPageWithTheShipRestarted) {
    playSomeChapters();
    ASSERT_EQ(game->saveGame(&profile), 0);
    game->discardGame();
    ASSERT_FALSE(game->isGameInProgress());
    log.clear();

    ASSERT_EQ(game->loadGame(&profile), 0);
    EXPECT_TRUE(log.contains("Reading save game file: " + savePath()));
    EXPECT_TRUE(log.contains("Saved game file read. Resuming game..."));
    EXPECT_TRUE(game->isGameInProgress());
    EXPECT_EQ(game->getProfile(), &profile);
    EXPECT_EQ(game->getPage(), 2);
    const PageRecord first = game->getPageWindow(1)->getRecord();
    EXPECT_EQ(first.medals[0], MedalKind::Gold);
    EXPECT_EQ(first.medals[1], MedalKind::Bronze);
    EXPECT_EQ(first.scores[0], 3120);
    EXPECT_EQ(first.scores[1], 1500);
    EXPECT_EQ(game->getPageWindow(2)->getRecord().medals[0], MedalKind::Silver);
    EXPECT_EQ(game->getPageWindow(2)->getRecord().scores[0], 2000);
    for (int page = 3; page <= GameWindow::kPageCount; ++page) {
        EXPECT_EQ(game->getPageWindow(page)->getTotalScore(), 0);
    }
    const Player* ship = game->getPlayer();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->getScore(), 4620);
    EXPECT_EQ(ship->getMaxArmor(), 7);
    EXPECT_EQ(ship->getLives(), 2);
    EXPECT_EQ(ship->getShield(), 3);
    EXPECT_EQ(ship->getFireLevel(), 2);
    EXPECT_TRUE(ship->hasPlasmaCannon());
    EXPECT_FALSE(ship->hasAtomic());
    EXPECT_FALSE(ship->isArrowShown()) << "a new ship shows it";
    // What a restart sets.
    EXPECT_EQ(ship->getArmor(), 7);
    EXPECT_FALSE(ship->hasHeatseeking());
    EXPECT_FALSE(ship->hasSpray());
    EXPECT_EQ(ship->getHeading(), 0);
    EXPECT_EQ(ship->getSpeed(), 0);
    EXPECT_EQ(ship->getShipImage(), 0);
    EXPECT_EQ(ship->getX(), 2500);
    EXPECT_EQ(ship->getY(), 2500);

    // Chapter 10 opened with chapter 9's medal: its button starts it.
    const double chapter10X = 235 + 145 / 2.0;
    const double chapter10Y = 525 - 200 / 2.0;
    game->onLeftDown(chapter10X, chapter10Y);
    game->onLeftUp(chapter10X, chapter10Y);
    EXPECT_EQ(state(), "briefing");
    EXPECT_EQ(game->getChapter(), 10);
}

TEST_F(GameWindowSaveTest, LineFeedsAndSpacesMayBeExchanged) {
    playSomeChapters();
    std::string text = expectedFile();
    for (char& c : text) {
        c = c == ' ' ? '\n' : (c == '\n' ? ' ' : c);
    }
    FileBytes::write(savePath(), "\t" + text + "\n\n");
    game->discardGame();
    ASSERT_EQ(game->loadGame(&profile), 0);
    EXPECT_EQ(game->getPage(), 2);
    EXPECT_EQ(game->getPlayer()->getScore(), 4620);
    EXPECT_EQ(game->getPageWindow(2)->getTotalScore(), 2000);
}

// The file with the word at the index (counted from 0) replaced.
std::string withWord(const std::string& file, int index, const std::string& word) {
    std::istringstream in(file);
    std::string out;
    std::string each;
    for (int at = 0; in >> each; ++at) {
        out += (at == index ? word : each) + " ";
    }
    return out;
}

struct DamageCase {
    const char* what;
    int word;
    const char* replacement;
};

TEST_F(GameWindowSaveTest, DamagedFileIsRefusedAndTheScreenStaysAsItWas) {
    playSomeChapters();
    ASSERT_EQ(game->saveGame(&profile), 0);
    const std::string good = FileBytes::read(savePath());
    // Word 0 is the page, 2 to 18 the ship's values, 20 to 25 its sprite's
    // values, 28 to 123 the pages' medals and totals.
    const DamageCase replaced[] = {
        {"page 0", 0, "0"},
        {"page 7", 0, "7"},
        {"page not a number", 0, "two"},
        {"negative score", 2, "-5"},
        {"armour above its capacity", 4, "8"},
        {"fire level 4", 7, "4"},
        {"a flag not a number", 8, "yes"},
        {"heading not a number", 14, "north"},
        {"sprite x not a number", 20, "x"},
        {"medal 4", 28, "4"},
        {"negative medal", 29, "-1"},
        {"negative chapter total", 36, "-3120"},
        {"chapter total not a number", 123, "many"},
    };
    std::vector<std::pair<std::string, std::string>> files;
    for (const DamageCase& c : replaced) {
        files.emplace_back(c.what, withWord(good, c.word, c.replacement));
    }
    files.emplace_back("empty", "");
    files.emplace_back("a word after the last record", good + "7");
    // Cut short at every word.
    std::istringstream words(good);
    std::string prefix;
    int count = 0;
    for (std::string word; words >> word; ++count) {
        files.emplace_back("cut after word " + std::to_string(count), prefix);
        prefix += word + " ";
    }
    ASSERT_EQ(count, 124);

    // Each load builds a ship before it reads the file: its pictures are
    // decoded once, from the ship of the game in progress.
    PictureKeeper pictures;
    pictures.keepLoaded();
    // Once on a screen with the game in progress, once on a fresh screen.
    for (bool fresh : {false, true}) {
        if (fresh) {
            game->discardGame();
        }
        const std::string before = screenState();
        for (const auto& [what, bytes] : files) {
            SCOPED_TRACE(what);
            FileBytes::write(savePath(), bytes);
            log.clear();
            EXPECT_EQ(game->loadGame(&profile), -1);
            EXPECT_TRUE(log.contains("Save game file is damaged")) << "no line for the refusal";
            EXPECT_FALSE(log.contains("Resuming game"));
            EXPECT_EQ(screenState(), before);
        }
    }
}

// A damaged file is kept under a name of its own, so that the profile can
// save a new game without losing it; no earlier one is replaced.
TEST_F(GameWindowSaveTest, DamagedFileIsSetAsideUnderANameOfItsOwn) {
    playSomeChapters();
    FileBytes::write(savePath() + ".damaged", "set aside before");
    const std::string allZeros(300, '\0');
    FileBytes::write(savePath(), allZeros);
    log.clear();
    EXPECT_EQ(game->loadGame(&profile), -1);
    EXPECT_TRUE(
        log.contains("ERROR! Save game file is damaged, the game is not loaded: " + savePath()));
    EXPECT_TRUE(
        log.contains("Damaged file set aside as " + savePath() + ".damaged2: " + savePath()));
    EXPECT_FALSE(std::filesystem::exists(savePath()));
    EXPECT_EQ(FileBytes::read(savePath() + ".damaged"), "set aside before");
    EXPECT_EQ(FileBytes::read(savePath() + ".damaged2"), allZeros);

    EXPECT_EQ(game->saveGame(&profile), 0);
    EXPECT_EQ(FileBytes::read(savePath()), expectedFile());
}

// A folder or a pipe where the saved game should be is neither waited on
// nor replaced.
TEST_F(GameWindowSaveTest, SomethingOtherThanAFileInItsPlaceIsLeftAsItIs) {
    playSomeChapters();
    std::filesystem::create_directory(savePath());
    log.clear();
    EXPECT_EQ(game->loadGame(&profile), -1);
    EXPECT_TRUE(
        log.contains("Not a regular file, the defaults stand in for it and it is left as "
                     "it is: " +
                     savePath()));
    EXPECT_TRUE(log.contains("Failed to open save game file for read: " + savePath()));
    EXPECT_EQ(game->saveGame(&profile), -1);
    EXPECT_TRUE(std::filesystem::is_directory(savePath()));
    EXPECT_TRUE(game->isGameInProgress()) << "the game in progress stays";
}

TEST_F(GameWindowSaveTest, MissingFileLeavesTheScreenWithoutAGame) {
    game->discardGame();
    EXPECT_EQ(game->loadGame(&profile), -1);
    EXPECT_TRUE(log.contains("Failed to open save game file for read: " + savePath()));
    EXPECT_FALSE(game->isGameInProgress());
    EXPECT_EQ(game->getPlayer(), nullptr);
}

TEST_F(GameWindowSaveTest, FailedWriteKeepsTheOldFileAndReportsIt) {
    playSomeChapters();
    FileBytes::write(savePath(), "the old game");
    // A folder where the temporary file would go: nothing can be written.
    std::filesystem::create_directory(savePath() + ".tmp");
    log.clear();
    EXPECT_EQ(game->saveGame(&profile), -1);
    EXPECT_EQ(FileBytes::read(savePath()), "the old game");
    EXPECT_TRUE(log.contains("Failed to write save game file"));
    EXPECT_FALSE(log.contains("Saved game file written."));

    // Without a game there is nothing to save.
    std::filesystem::remove(savePath() + ".tmp");
    game->discardGame();
    EXPECT_EQ(game->saveGame(&profile), -1);
    EXPECT_EQ(FileBytes::read(savePath()), "the old game");
}

}  // namespace
