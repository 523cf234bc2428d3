// The player's part of the saved game: the exact text, the round trip, and
// damaged records refused with the ship left as it was.

#include "Game/PlayAreaCore/PlayerRecord.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Game/PlayAreaCore/Player.h"
#include "support/DrawingTest.h"
#include "support/LogCapture.h"

namespace {

// A newly made Normal ship has 17 values after the opening tag and six in the sprite block. That
// is 27 whitespace-separated tokens in all, which the cut-record test relies on.
const char* const kFreshShip =
    "<PLAYER> 0 5 5 3 0 1 0 0 0 0 0 0 0 0 0 1 0 <SPRITE> 2500 2500 -10 30 40 1 </SPRITE>\n"
    "</PLAYER>\n";

// Every caller also checks that write reports success with 0.
std::string written(const Player& player) {
    std::ostringstream out;
    EXPECT_EQ(player.write(out), 0);
    return out.str();
}

class PlayerRecordTest : public DrawingTest {};

TEST_F(PlayerRecordTest, AFreshShipWritesTheseBytes) {
    Player player(nullptr, Difficulty::Normal);
    EXPECT_EQ(written(player), kFreshShip);
}

TEST_F(PlayerRecordTest, TheRecordReadsBackIntoAFreshShip) {
    Player saved(nullptr, Difficulty::Normal);
    saved.setScore(98765);
    saved.setMaxArmor(9);
    saved.setArmor(7);
    saved.setLives(2);
    saved.setShield(4);
    saved.addFireLevel(1);
    saved.setPlasmaCannon(true);
    saved.setHeatseeking(true);
    saved.setSpray(true);
    // The heading is written with six significant digits, as 12.3457. That rounded value is what
    // reads back, and a second write then yields the same text.
    saved.setHeading(12.3456789);
    saved.setSpeed(250.5);
    // Toggling the arrow off turns the sixteenth value from 1 to 0. addFireLevel(1) raises the
    // sixth value from 1 to 2.
    saved.onKeyDown('A');
    saved.setPosition(1234.5, 42, -10);
    const std::string record = written(saved);
    EXPECT_EQ(record,
              "<PLAYER> 98765 9 7 2 4 2 1 0 1 0 1 0 12.3457 250.5 0 0 0 "
              "<SPRITE> 1234.5 42 -10 30 40 1 </SPRITE>\n</PLAYER>\n");

    Player loaded(nullptr, Difficulty::Normal);
    // The trailing word checks that read consumes exactly the closing tag and stops there.
    std::istringstream in(record + "next");
    ASSERT_EQ(loaded.read(in), 0);
    EXPECT_EQ(written(loaded), record);
    EXPECT_DOUBLE_EQ(loaded.getHeading(), 12.3457);
    // 4/9*0.5+0.2 = 0.4222…. The shield alpha is recomputed from the loaded shield and capacity
    // rather than stored.
    EXPECT_DOUBLE_EQ(loaded.getShieldAlpha(), 4.0 / 9 * 0.5 + 0.2);
    EXPECT_EQ(loaded.getX(), 1234.5);
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "next");  // the record is read to its end and no further
}

// The tag words are read but never checked, so misspelt tags and a closing tag without the slash
// are still accepted. The twelfth value (1) reads as starburst, the thirteenth as heading 90 and
// the fifteenth as a thrust count of 4.
TEST_F(PlayerRecordTest, MisspeltTagsAreNotCompared) {
    Player loaded(nullptr, Difficulty::Normal);
    std::istringstream in(
        "<PLAYR> 10 6 6 3 1 3 0 1 0 1 0 1 90 0 4 1 0 <SPRIT> 100 200 -10 30 40 1 </SPRIT>\n"
        "<PLAYER>\n");
    ASSERT_EQ(loaded.read(in), 0);
    EXPECT_EQ(loaded.getScore(), 10);
    EXPECT_EQ(loaded.getFireLevel(), 3);
    EXPECT_TRUE(loaded.hasAtomic());
    EXPECT_TRUE(loaded.hasStarburst());
    EXPECT_EQ(loaded.getHeading(), 90);
    EXPECT_EQ(loaded.getThrustCount(), 4);
    EXPECT_EQ(loaded.getY(), 200);
}

struct DamagedCase {
    const char* what;
    const char* record;
};

// Each damaged record must return -1, log the error and leave the ship writing the same bytes as
// before the read. Values are therefore checked in full before any of them is applied.
TEST_F(PlayerRecordTest, DamagedRecordsAreRefusedAndLeaveTheShipAsItWas) {
    const DamagedCase cases[] = {
        {"empty", ""},
        {"a word for a number",
         "<PLAYER> zero 5 5 3 0 1 0 0 0 0 0 0 0 0 0 1 0 <SPRITE> 1 2 -10 30 40 1 </SPRITE> "
         "</PLAYER>"},
        {"a number with a tail",
         "<PLAYER> 0 5 5 3 0 1 0 0 0 0 0 0 0x 0 0 1 0 <SPRITE> 1 2 -10 30 40 1 </SPRITE> "
         "</PLAYER>"},
        {"negative score",
         "<PLAYER> -1 5 5 3 0 1 0 0 0 0 0 0 0 0 0 1 0 <SPRITE> 1 2 -10 30 40 1 </SPRITE> "
         "</PLAYER>"},
        {"armour capacity 0",
         "<PLAYER> 0 0 0 3 0 1 0 0 0 0 0 0 0 0 0 1 0 <SPRITE> 1 2 -10 30 40 1 </SPRITE> </PLAYER>"},
        {"armour above capacity",
         "<PLAYER> 0 5 6 3 0 1 0 0 0 0 0 0 0 0 0 1 0 <SPRITE> 1 2 -10 30 40 1 </SPRITE> </PLAYER>"},
        {"negative armour",
         "<PLAYER> 0 5 -1 3 0 1 0 0 0 0 0 0 0 0 0 1 0 <SPRITE> 1 2 -10 30 40 1 </SPRITE> "
         "</PLAYER>"},
        {"negative lives",
         "<PLAYER> 0 5 5 -3 0 1 0 0 0 0 0 0 0 0 0 1 0 <SPRITE> 1 2 -10 30 40 1 </SPRITE> "
         "</PLAYER>"},
        {"negative shield",
         "<PLAYER> 0 5 5 3 -2 1 0 0 0 0 0 0 0 0 0 1 0 <SPRITE> 1 2 -10 30 40 1 </SPRITE> "
         "</PLAYER>"},
        {"fire level 0",
         "<PLAYER> 0 5 5 3 0 0 0 0 0 0 0 0 0 0 0 1 0 <SPRITE> 1 2 -10 30 40 1 </SPRITE> </PLAYER>"},
        {"fire level 4",
         "<PLAYER> 0 5 5 3 0 4 0 0 0 0 0 0 0 0 0 1 0 <SPRITE> 1 2 -10 30 40 1 </SPRITE> </PLAYER>"},
        {"a flag of 2",
         "<PLAYER> 0 5 5 3 0 1 0 2 0 0 0 0 0 0 0 1 0 <SPRITE> 1 2 -10 30 40 1 </SPRITE> </PLAYER>"},
        {"a damaged sprite value",
         "<PLAYER> 0 5 5 3 0 1 0 0 0 0 0 0 0 0 0 1 0 <SPRITE> 1 y -10 30 40 1 </SPRITE> </PLAYER>"},
        {"a damaged shown flag",
         "<PLAYER> 0 5 5 3 0 1 0 0 0 0 0 0 0 0 0 1 0 <SPRITE> 1 2 -10 30 40 yes </SPRITE> "
         "</PLAYER>"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new ship so that a partly applied record could not carry into
        // the next case.
        Player player(nullptr, Difficulty::Normal);
        const std::string before = written(player);
        // LogCapture holds the log output only while this iteration runs.
        LogCapture log;
        std::istringstream in(c.record);
        EXPECT_EQ(player.read(in), -1);
        EXPECT_EQ(written(player), before);
        EXPECT_TRUE(log.contains("ERROR! Damaged player record"));
    }
}

// Keeps 0 to 26 of the 27 tokens. Every cut, including the empty one and a record missing only its
// closing tag, must fail without touching the ship.
TEST_F(PlayerRecordTest, ARecordCutAtAnyTokenIsRefused) {
    Player source(nullptr, Difficulty::Normal);
    source.setScore(7);
    std::istringstream tokens(written(source));
    std::vector<std::string> words;
    for (std::string word; tokens >> word;) {
        words.push_back(word);
    }
    // The count guards the loop. If the record gains a field, this changes and the cut positions
    // must follow.
    ASSERT_EQ(words.size(), 27u);
    for (size_t kept = 0; kept < words.size(); ++kept) {
        SCOPED_TRACE(kept);
        std::string cut;
        for (size_t index = 0; index < kept; ++index) {
            cut += words[index] + " ";
        }
        Player player(nullptr, Difficulty::Normal);
        std::istringstream in(cut);
        EXPECT_EQ(player.read(in), -1);
        EXPECT_EQ(player.getScore(), 0);
        EXPECT_EQ(written(player), kFreshShip);
    }
}

// A stream already in a bad state makes write return -1 instead of 0.
TEST_F(PlayerRecordTest, AFailingStreamIsReported) {
    Player player(nullptr, Difficulty::Normal);
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(player.write(out), -1);
}

}  // namespace
