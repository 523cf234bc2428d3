/*
 * Tests the mission dialogue, which shows queued messages one at a time and then reports itself
 * closed. Each test gets a fresh MissionWindow from the fixture, hidden, over the campaign drawing
 * bench. Messages queued with addMessage appear once setPosition or start opens the dialogue, and
 * each advancing input shows the next one. After the last message, the dialogue reports its close
 * to the bench's flow recorder. The tests cover which inputs advance, the input lock counted down
 * by update, where late messages go in the queue, clearing, reopening from the close callback, and
 * the pixels draw produces.
 */
#include "Game/Campaign/MissionWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/Ui/UiTextAlignment.h"
#include "Base/Ui/UiTextBox.h"
#include "CampaignTestBench.h"
#include "Game/Campaign/GameFont.h"

namespace {

// The tests read the lock length from the dialogue itself, so they can probe one millisecond
// before the lock ends and the moment it ends.
const int kLockMs = MissionWindow::kInputLockMs;

// A message whose first line names it; the other lines stay empty.
MissionMessage::Lines titled(const std::string& title) {
    MissionMessage::Lines lines;
    lines[0] = title;
    return lines;
}

class MissionWindowTest : public CampaignDrawingTest {
protected:
    void SetUp() override {
        CampaignDrawingTest::SetUp();
        // The bench's recorder receives the close reports. Hiding the dialogue straight away means
        // each test opens it itself with setPosition or start.
        dialogue = std::make_unique<MissionWindow>(app(), &flow);
        dialogue->hide();
    }

    void queue(const std::vector<std::string>& titles) {
        for (const std::string& title : titles) {
            dialogue->addMessage(0, titled(title));
        }
    }
    // The first line of every message shown from now on, up to the close,
    // advancing with the given input.
    std::vector<std::string> readToTheEnd(const std::function<void()>& advance) {
        std::vector<std::string> shown;
        // The loop ends when the recorder gains any call, which is the close. The cap of 20 makes
        // a dialogue that never closes fail the comparison instead of looping forever.
        const size_t closes = flow.calls.size();
        while (flow.calls.size() == closes && shown.size() < 20) {
            // The line is read before advancing, so each shown message is recorded once. For
            // {"ONLY"} there is one read and one advance, and that advance closes the dialogue.
            shown.push_back(dialogue->getLine(0));
            advance();
        }
        return shown;
    }
    void pressKey() { dialogue->onKeyDown('x'); }

    std::unique_ptr<MissionWindow> dialogue;
};

TEST_F(MissionWindowTest, ShowsEachMessageOnceThenReportsItselfFinished) {
    // Each entry is one kind of input expected to advance: two plain key codes, two special keys,
    // a joystick direction and button, and a left-button release at any point.
    const std::vector<std::function<void(MissionWindow&)>> advances = {
        [](MissionWindow& d) { d.onKeyDown(27); },
        [](MissionWindow& d) { d.onKeyDown('P'); },
        [](MissionWindow& d) { d.onSpecialKeyDown(SpecialKey::SHIFT); },
        [](MissionWindow& d) { d.onSpecialKeyDown(SpecialKey::F12); },
        [](MissionWindow& d) { d.onJoyDown(JoystickInput::UP); },
        [](MissionWindow& d) { d.onJoyDown(JoystickInput::BUTTON10); },
        [](MissionWindow& d) { d.onLeftUp(0, 0); },
    };
    for (size_t kind = 0; kind < advances.size(); ++kind) {
        SCOPED_TRACE(kind);
        for (const auto& titles :
             std::vector<std::vector<std::string>>{{"ONLY"}, {"ONE", "TWO", "THREE", "FOUR"}}) {
            // The same dialogue is reused for every kind and every title list. Without these
            // resets, closedDialogues would collect one entry per run and the single-entry check
            // below would fail.
            flow.calls.clear();
            flow.closedDialogues.clear();
            queue(titles);
            // Setting the position also opens the dialogue and shows the first queued message.
            dialogue->setPosition(2500, 2500);
            EXPECT_TRUE(dialogue->isVisible());
            EXPECT_EQ(readToTheEnd([&] { advances[kind](*dialogue); }), titles);
            // Exactly one close is reported per run, naming this dialogue.
            EXPECT_EQ(flow.closedDialogues, std::vector<MissionWindow*>{dialogue.get()});
            EXPECT_FALSE(dialogue->hasMessages());
            // It keeps the last message on show until it is filled again.
            EXPECT_EQ(dialogue->getLine(0), titles.back());
        }
    }
}

// Key, special-key and joystick releases, mouse moves, the left press (as opposed to its release),
// middle and right buttons, and a long update leave the first message on show. The queue stays
// full and no close is reported.
TEST_F(MissionWindowTest, OtherInputNeverAdvances) {
    queue({"FIRST", "SECOND"});
    dialogue->setPosition(2500, 2500);
    dialogue->onKeyUp('x');
    dialogue->onSpecialKeyUp(SpecialKey::LEFT);
    dialogue->onJoyUp(JoystickInput::BUTTON1);
    dialogue->onMouseMove(2500, 2500);
    dialogue->onLeftDown(2500, 2500);
    dialogue->onMiddleDown(2500, 2500);
    dialogue->onMiddleUp(2500, 2500);
    dialogue->onRightDown(2500, 2500);
    dialogue->onRightUp(2500, 2500);
    dialogue->update(5000);
    EXPECT_EQ(dialogue->getLine(0), "FIRST");
    EXPECT_TRUE(dialogue->hasMessages());
    EXPECT_TRUE(flow.calls.empty());
}

TEST_F(MissionWindowTest, LockedInputIsDroppedUntilTheLockHasRunDownOnShow) {
    queue({"FIRST", "SECOND", "THIRD"});
    dialogue->lockInput();
    dialogue->setPosition(2500, 2500);
    // This update leaves 1 ms of lock, so the key, special key and joystick press that follow are
    // all dropped.
    dialogue->update(kLockMs - 1);
    pressKey();
    dialogue->onSpecialKeyDown(SpecialKey::DOWN);
    dialogue->onJoyDown(JoystickInput::BUTTON1);
    EXPECT_EQ(dialogue->getLine(0), "FIRST");

    // Nothing pressed during the lock is remembered.
    dialogue->update(1);
    EXPECT_EQ(dialogue->getLine(0), "FIRST");
    pressKey();
    EXPECT_EQ(dialogue->getLine(0), "SECOND");
}

TEST_F(MissionWindowTest, TheMouseButtonAdvancesThroughTheLock) {
    queue({"FIRST", "SECOND"});
    dialogue->lockInput();
    dialogue->setPosition(2500, 2500);
    // A left-button release advances even while the lock is running.
    dialogue->onLeftUp(2500, 2500);
    EXPECT_EQ(dialogue->getLine(0), "SECOND");
}

TEST_F(MissionWindowTest, ALongUpdateEndsTheLockWithoutRunningBelowZero) {
    queue({"FIRST", "SECOND", "THIRD"});
    dialogue->lockInput();
    dialogue->setPosition(2500, 2500);
    dialogue->update(1000);
    // This second update alone is a full lock's length, so after the two updates the lock has
    // ended and the next press advances.
    dialogue->update(kLockMs);
    pressKey();
    EXPECT_EQ(dialogue->getLine(0), "SECOND");

    // A lock that ran below zero would now be shorter than a full lock.
    dialogue->lockInput();
    // One millisecond short of a full lock still blocks the press. The last millisecond lets the
    // next press through.
    dialogue->update(kLockMs - 1);
    pressKey();
    EXPECT_EQ(dialogue->getLine(0), "SECOND");
    dialogue->update(1);
    pressKey();
    EXPECT_EQ(dialogue->getLine(0), "THIRD");
}

TEST_F(MissionWindowTest, AnUnlockedDialogueAdvancesOnItsFirstKey) {
    queue({"FIRST", "SECOND"});
    dialogue->setPosition(2500, 2500);
    pressKey();
    EXPECT_EQ(dialogue->getLine(0), "SECOND");
}

TEST_F(MissionWindowTest, EveryMessageReplacesAllEightLines) {
    MissionMessage::Lines full;
    for (int i = 0; i < MissionMessage::kLineCount; ++i) {
        full[i] = "LINE " + std::to_string(i + 1);
    }
    MissionMessage::Lines sparse;
    sparse[3] = "ONLY THE FOURTH";
    // The second message sets only its fourth line. Its other lines are empty strings, and the
    // check after the press expects those to overwrite the first message's text.
    dialogue->addMessage(0, full);
    dialogue->addMessage(0, sparse);
    dialogue->setPosition(2500, 2500);
    for (int i = 0; i < MissionMessage::kLineCount; ++i) {
        EXPECT_EQ(dialogue->getLine(i), full[i]);
    }
    pressKey();
    for (int i = 0; i < MissionMessage::kLineCount; ++i) {
        EXPECT_EQ(dialogue->getLine(i), sparse[i]) << i;
    }
}

TEST_F(MissionWindowTest, AMessageAddedWhileShowingGoesBehindTheWaitingOnes) {
    queue({"ONE", "TWO", "THREE"});
    dialogue->setPosition(2500, 2500);
    // FOUR is added after the dialogue opened and goes behind TWO and THREE. FIVE, added after the
    // press, goes behind FOUR, so reading on from TWO gives them in arrival order.
    queue({"FOUR"});
    pressKey();
    queue({"FIVE"});
    EXPECT_EQ(readToTheEnd([&] { pressKey(); }),
              (std::vector<std::string>{"TWO", "THREE", "FOUR", "FIVE"}));
}

TEST_F(MissionWindowTest, ClearingDropsTheQueueButKeepsWhatIsShown) {
    queue({"SHOWN", "WAITING"});
    dialogue->setPosition(2500, 2500);
    // Clearing empties only the waiting queue. The shown message stays and the dialogue stays
    // visible, so the next press has nothing to show and closes it. A second clear on the empty
    // queue leaves it empty.
    dialogue->clearMessages();
    EXPECT_FALSE(dialogue->hasMessages());
    EXPECT_EQ(dialogue->getLine(0), "SHOWN");
    EXPECT_TRUE(dialogue->isVisible());
    pressKey();
    EXPECT_EQ(flow.calls, std::vector<std::string>{"closed"});
    dialogue->clearMessages();
    EXPECT_FALSE(dialogue->hasMessages());
}

TEST_F(MissionWindowTest, TheScreenMayRefillAndReopenTheDialogueWhenItCloses) {
    // The callback runs inside the press. Its setPosition reopens the dialogue with AGAIN on show
    // at 100, 200. hasMessages is then false because the shown message no longer counts as
    // waiting.
    flow.onClosed = [](MissionWindow* closed) {
        closed->hide();
        closed->clearMessages();
        closed->addMessage(0, titled("AGAIN"));
        closed->setPosition(100, 200);
    };
    queue({"ONCE"});
    dialogue->setPosition(2500, 2500);
    pressKey();
    EXPECT_EQ(dialogue->getLine(0), "AGAIN");
    EXPECT_TRUE(dialogue->isVisible());
    EXPECT_FALSE(dialogue->hasMessages());
    EXPECT_EQ(dialogue->getX(), 100);
    EXPECT_EQ(dialogue->getY(), 200);
}

TEST_F(MissionWindowTest, AnEmptyDialogueReportsItselfFinishedAsItOpens) {
    // With nothing queued, opening reports the close at once. The callback's hide leaves the
    // dialogue invisible.
    flow.onClosed = [](MissionWindow* closed) { closed->hide(); };
    dialogue->setPosition(2500, 2500);
    EXPECT_EQ(flow.calls, std::vector<std::string>{"closed"});
    EXPECT_FALSE(dialogue->isVisible());
}

TEST_F(MissionWindowTest, StartShowsTheFirstMessageWhereTheDialogueStands) {
    queue({"HERE"});
    // start opens the dialogue where it already stands. This test never calls setPosition, yet the
    // dialogue stands at 2500, 2500.
    dialogue->start();
    EXPECT_TRUE(dialogue->isVisible());
    EXPECT_EQ(dialogue->getLine(0), "HERE");
    EXPECT_EQ(dialogue->getX(), 2500);
    EXPECT_EQ(dialogue->getY(), 2500);
}

TEST_F(MissionWindowTest, DrawsThePortraitAndEachLineOfTheMessageInItsPlace) {
    MissionMessage::Lines lines;
    lines[0] = "THE FIRST LINE";
    lines[6] = "and the seventh";
    // The first message is empty, so the first draw shows only the portrait. The press later
    // brings up the lines set here.
    dialogue->addMessage(0, MissionMessage::Lines());
    dialogue->addMessage(0, lines);
    dialogue->setPosition(400, 300);

    // The portrait covers the panel, 1 unit per pixel of the 512 by 256
    // picture.
    dialogue->draw();
    for (const auto& [x, y] : {std::pair{60, 128}, std::pair{300, 40}, std::pair{480, 220}}) {
        // Texel (60, 128) lands at pixel (400 - 256 + 60, 300 - 128 + 128) = (204, 300). The
        // picture's centre sits on the dialogue's position.
        EXPECT_TRUE(sameColour(TestWindow::readPixel(400 - 256 + x, 300 - 128 + y),
                               texelOf("jaxjetley.png", x, y)))
            << x << ", " << y;
    }
    // The panel spans x 144 = 400 - 256 and y 172 = 300 - 128, for 512 by 256 pixels. This capture
    // holds the portrait with no text.
    const std::vector<Rgb> blank = readArea(144, 172, 512, 256);
    // Each line as a text box of its own writes it: left-aligned along a
    // strip 340 long, centred 60 right of the panel's centre and 94, 70,
    // 46 ... above it.
    GameFont font;
    for (int i = 0; i < MissionMessage::kLineCount; ++i) {
        // The reference boxes stand at x 460 = 400 + 60 and y 394 - 24i = 300 + 94 - 24i, so they
        // sit at 394, 370, 346 and so on. They are drawn over the portrait and give the expected
        // picture.
        UiTextBox line(app(), 99, "", "", 460, 394 - 24 * i, -10, 340, 24, &font, lines[i],
                       UiTextAlignment::Left, true);
        line.draw();
    }
    const std::vector<Rgb> expected = readArea(144, 172, 512, 256);

    pressKey();
    TestWindow::clear();
    dialogue->draw();
    const std::vector<Rgb> seen = readArea(144, 172, 512, 256);
    // More than 200 changed pixels against the blank panel proves text was drawn. Zero changes
    // against the reference proves each line sits where the reference boxes put it.
    EXPECT_GT(countChanged(blank, seen), 200);
    EXPECT_EQ(countChanged(expected, seen), 0);
}

TEST_F(MissionWindowTest, AHiddenDialogueDrawsNothing) {
    queue({"HIDDEN"});
    dialogue->setPosition(400, 300);
    // Hiding after opening, with a message on show, is enough for draw to leave the panel area
    // untouched.
    dialogue->hide();
    const std::vector<Rgb> before = readArea(144, 172, 512, 256);
    dialogue->draw();
    EXPECT_EQ(countChanged(before, readArea(144, 172, 512, 256)), 0);
}

}  // namespace
