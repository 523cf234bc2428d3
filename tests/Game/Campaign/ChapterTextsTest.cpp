/*
 * Checks the campaign's story texts from two sides. The table tests walk every chapter, difficulty
 * and dialogue through ChapterTexts::messages: each line must fit the dialogue in characters and
 * font units and use printable characters only, each chapter must have its dialogues, the totals
 * must match, and only chapter three may change with difficulty. The fill tests put the texts into
 * three real MissionWindow dialogues with ChapterTexts::fill and page through them with the mouse,
 * checking the order, that refilling replaces, and which dialogues ignore keys.
 */
#include "Game/Campaign/ChapterTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "CampaignTestBench.h"
#include "Game/Campaign/GameFont.h"
#include "Game/Campaign/MissionWindow.h"

namespace {

using Dialogue = ChapterTexts::Dialogue;

const int kFirst = ChapterTexts::kFirstChapter;
const int kLast = ChapterTexts::kLastChapter;
const Difficulty kDifficulties[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};
const Dialogue kDialogues[] = {Dialogue::Briefing, Dialogue::Success, Dialogue::Failure};
// The only chapters whose failure dialogue has a tip; the totals test expects nine tips.
const std::set<int> kChaptersWithFailureTips = {1, 2, 3, 4, 6, 17, 20, 23, 38};

// A line must fit the dialogue: from where its text starts to the picture's
// right edge.
const size_t kMostCharacters = 33;
// Measured with GameFont::textWidth, alongside the plain character limit above.
const unsigned kMostFontUnits = 355;

// Each line is followed by a newline, so a search over the result sees the whole message.
std::string joined(const ChapterTexts::Lines& lines) {
    std::string text;
    for (const char* line : lines) {
        text += std::string(line) + "\n";
    }
    return text;
}

TEST(ChapterTextsTest, EveryLineFitsTheDialogueAndHasAGlyphForEachCharacter) {
    const GameFont font;
    int lines = 0;
    for (int chapter = kFirst; chapter <= kLast; ++chapter) {
        for (const Difficulty difficulty : kDifficulties) {
            for (const Dialogue dialogue : kDialogues) {
                // messages gives pointers to line arrays, and every line of each is checked.
                for (const auto* message : ChapterTexts::messages(chapter, difficulty, dialogue)) {
                    for (const char* line : *message) {
                        ASSERT_NE(line, nullptr) << "chapter " << chapter;
                        SCOPED_TRACE(line);
                        EXPECT_LE(std::strlen(line), kMostCharacters);
                        EXPECT_LE(font.textWidth(line), kMostFontUnits);
                        for (const char* c = line; *c; ++c) {
                            // Only printable ASCII from space to tilde passes.
                            EXPECT_TRUE(*c >= ' ' && *c <= '~') << int(*c);
                        }
                        ++lines;
                    }
                }
            }
        }
    }
    // Makes sure the loops saw at least one line and so checked something.
    EXPECT_GT(lines, 0);
}

TEST(ChapterTextsTest, EveryChapterHasABriefingAndASuccessStoryAndNineHaveATip) {
    for (int chapter = kFirst; chapter <= kLast; ++chapter) {
        for (const Difficulty difficulty : kDifficulties) {
            SCOPED_TRACE(testing::Message()
                         << "chapter " << chapter << " at " << difficultyNumber(difficulty));
            EXPECT_GE(ChapterTexts::messages(chapter, difficulty, Dialogue::Briefing).size(), 1u);
            EXPECT_GE(ChapterTexts::messages(chapter, difficulty, Dialogue::Success).size(), 1u);
            // count gives 1 for a chapter in the set and 0 otherwise, so these chapters have
            // exactly one tip and the rest have none.
            EXPECT_EQ(ChapterTexts::messages(chapter, difficulty, Dialogue::Failure).size(),
                      kChaptersWithFailureTips.count(chapter));
        }
    }
}

TEST(ChapterTextsTest, TheStoryHasItsFullLengthAtEveryDifficulty) {
    for (const Difficulty difficulty : kDifficulties) {
        size_t counts[3] = {0, 0, 0};
        for (int chapter = kFirst; chapter <= kLast; ++chapter) {
            for (int kind = 0; kind < 3; ++kind) {
                counts[kind] +=
                    ChapterTexts::messages(chapter, difficulty, kDialogues[kind]).size();
            }
        }
        // Totals over all chapters: 64 briefings, 52 success messages and 9 tips, the same at each
        // difficulty.
        EXPECT_EQ(counts[0], 64u) << difficultyNumber(difficulty);
        EXPECT_EQ(counts[1], 52u) << difficultyNumber(difficulty);
        EXPECT_EQ(counts[2], 9u) << difficultyNumber(difficulty);
    }
}

TEST(ChapterTextsTest, NoChapterOutsideTheCampaignHasAStory) {
    // Values below, just above and far above the campaign's chapters all give no messages.
    for (const int chapter : {-1, 0, 49, 1000}) {
        for (const Dialogue dialogue : kDialogues) {
            EXPECT_TRUE(ChapterTexts::messages(chapter, Difficulty::Normal, dialogue).empty())
                << chapter;
        }
    }
}

TEST(ChapterTextsTest, ChapterThreeSpeaksOfOneMothershipOnEasyAndTwoOtherwise) {
    for (const Dialogue dialogue : {Dialogue::Briefing, Dialogue::Failure}) {
        const auto easy = ChapterTexts::messages(3, Difficulty::Easy, dialogue);
        const auto normal = ChapterTexts::messages(3, Difficulty::Normal, dialogue);
        const auto hard = ChapterTexts::messages(3, Difficulty::Hard, dialogue);
        ASSERT_EQ(easy.size(), 1u);
        ASSERT_EQ(normal.size(), 1u);
        ASSERT_EQ(hard.size(), 1u);
        // Pointers are compared, so normal and hard share one table entry.
        EXPECT_EQ(normal[0], hard[0]);
        // Easy names a single mothership: the word appears and its plural does not.
        EXPECT_EQ(joined(*easy[0]).find("motherships"), std::string::npos);
        EXPECT_NE(joined(*easy[0]).find("mothership"), std::string::npos);
        EXPECT_NE(joined(*normal[0]).find("motherships"), std::string::npos);
    }
    // The success story is the same at every difficulty.
    EXPECT_EQ(ChapterTexts::messages(3, Difficulty::Easy, Dialogue::Success),
              ChapterTexts::messages(3, Difficulty::Hard, Dialogue::Success));
}

TEST(ChapterTextsTest, NoOtherChapterDependsOnTheDifficulty) {
    for (int chapter = kFirst; chapter <= kLast; ++chapter) {
        if (chapter == 3) {
            continue;
        }
        for (const Dialogue dialogue : kDialogues) {
            const auto normal = ChapterTexts::messages(chapter, Difficulty::Normal, dialogue);
            // Whole vectors are compared, so the entries must be the same and in the same order.
            EXPECT_EQ(ChapterTexts::messages(chapter, Difficulty::Easy, dialogue), normal)
                << chapter;
            EXPECT_EQ(ChapterTexts::messages(chapter, Difficulty::Hard, dialogue), normal)
                << chapter;
        }
    }
}

TEST(ChapterTextsTest, TheFirstChapterShowsTheDefaultControlsAfterItsOrders) {
    const auto briefing = ChapterTexts::messages(1, Difficulty::Normal, Dialogue::Briefing);
    ASSERT_EQ(briefing.size(), 2u);
    const ChapterTexts::Lines& controls = *briefing[1];
    // The first line must not be empty; the seven control lines follow from index 1, the blank
    // line included.
    EXPECT_STRNE(controls[0], "");
    const std::vector<std::string> expected = {
        "Rotate left - left arrow key", "Rotate right - right arrow key",
        "Move forward - up arrow key",  "Brake - down arrow key",
        "Fire cannons - space bar",     "",
        "You may also use a joystick."};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(controls[i + 1], expected[i]);
    }
}

// Fills real dialogues and reads them as the in-game screen opens them.
class ChapterTextsFillTest : public CampaignDrawingTest {
protected:
    void SetUp() override {
        CampaignDrawingTest::SetUp();
        for (auto& dialogue : dialogues) {
            // All three dialogues share the app and the flow, so a dialogue reporting that it is
            // finished shows up in flow.calls.
            dialogue = std::make_unique<MissionWindow>(app(), &flow);
        }
    }
    void fill(int chapter, Difficulty difficulty) {
        ChapterTexts::fill(chapter, difficulty, dialogues[0].get(), dialogues[1].get(),
                           dialogues[2].get());
    }
    // The messages of one dialogue as it shows them, each advance made with
    // the mouse button, which the lock does not hold back.
    std::vector<std::string> read(Dialogue dialogue) {
        // The Dialogue value indexes dialogues, in the order briefing, success, failure.
        MissionWindow* window = dialogues[static_cast<int>(dialogue)].get();
        std::vector<std::string> shown;
        // An empty dialogue gives an empty list at once, without paging.
        if (!window->hasMessages()) {
            return shown;
        }
        // Emptied so that the first call recorded marks the end of the last message.
        flow.calls.clear();
        window->setPosition(2500, 2500);
        // Each pass copies every line of the message on show and then advances. After the last
        // message the dialogue reports to the flow and the loop stops. Lines are gathered in
        // order, so they compare line for line with expected.
        while (flow.calls.empty()) {
            for (int i = 0; i < MissionMessage::kLineCount; ++i) {
                shown.push_back(window->getLine(i));
            }
            window->onLeftUp(0, 0);
        }
        return shown;
    }
    static std::vector<std::string> expected(int chapter, Difficulty difficulty,
                                             Dialogue dialogue) {
        std::vector<std::string> lines;
        for (const auto* message : ChapterTexts::messages(chapter, difficulty, dialogue)) {
            // The lines of all messages, in the order that messages gives them.
            lines.insert(lines.end(), message->begin(), message->end());
        }
        return lines;
    }
    // Whether a dialogue holding a message ignores a key on show.
    bool isLocked(Dialogue dialogue) {
        MissionWindow* window = dialogues[static_cast<int>(dialogue)].get();
        MissionMessage::Lines lines;
        lines[0] = "FIRST";
        // Two messages are added, so that advancing would show SECOND.
        window->addMessage(0, lines);
        lines[0] = "SECOND";
        window->addMessage(0, lines);
        window->setPosition(2500, 2500);
        // A locked dialogue ignores the key and still shows FIRST, while one that is not locked
        // advances to SECOND.
        window->onKeyDown('x');
        return window->getLine(0) == "FIRST";
    }

    std::unique_ptr<MissionWindow> dialogues[3];  // briefing, success, failure
};

TEST_F(ChapterTextsFillTest, EachDialogueShowsItsChaptersMessagesInOrder) {
    // Chapters from the first to the last, chapter three among them, at both ends of the
    // difficulty range; each fill replaces what the one before left.
    for (const int chapter : {1, 3, 24, 41, 48}) {
        for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Hard}) {
            fill(chapter, difficulty);
            for (const Dialogue dialogue : kDialogues) {
                EXPECT_EQ(read(dialogue), expected(chapter, difficulty, dialogue))
                    << "chapter " << chapter;
            }
        }
    }
}

TEST_F(ChapterTextsFillTest, RefillingLeavesExactlyOneChaptersMessages) {
    for (int retry = 0; retry < 3; ++retry) {
        // Three fills of one chapter, then another chapter, then the first again: reading must
        // give one copy of chapter 17, with nothing doubled or left over.
        fill(17, Difficulty::Normal);
    }
    fill(24, Difficulty::Normal);
    fill(17, Difficulty::Normal);
    EXPECT_EQ(read(Dialogue::Briefing), expected(17, Difficulty::Normal, Dialogue::Briefing));
    EXPECT_EQ(read(Dialogue::Success), expected(17, Difficulty::Normal, Dialogue::Success));
    EXPECT_EQ(read(Dialogue::Failure), expected(17, Difficulty::Normal, Dialogue::Failure));
}

TEST_F(ChapterTextsFillTest, TheSuccessAndFailureDialoguesAreLockedAndTheBriefingIsNot) {
    fill(5, Difficulty::Normal);
    for (auto& dialogue : dialogues) {
        // Emptied so that the two messages isLocked adds are the only ones held.
        dialogue->clearMessages();
    }
    EXPECT_FALSE(isLocked(Dialogue::Briefing));
    EXPECT_TRUE(isLocked(Dialogue::Success));
    EXPECT_TRUE(isLocked(Dialogue::Failure));
}

TEST_F(ChapterTextsFillTest, OutsideTheCampaignTheDialoguesStayEmptyYetLocked) {
    for (const int chapter : {0, 49}) {
        // Filling chapter four first gives the dialogues something that the out-of-range fill must
        // clear.
        fill(4, Difficulty::Normal);
        fill(chapter, Difficulty::Normal);
        for (auto& dialogue : dialogues) {
            EXPECT_FALSE(dialogue->hasMessages()) << chapter;
        }
        // The lock setting is kept even though no messages were given.
        EXPECT_FALSE(isLocked(Dialogue::Briefing)) << chapter;
        EXPECT_TRUE(isLocked(Dialogue::Success)) << chapter;
        EXPECT_TRUE(isLocked(Dialogue::Failure)) << chapter;
    }
}

}  // namespace
