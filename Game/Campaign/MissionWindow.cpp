/*
 * Drives the story dialogue from a queue of messages. Each advance copies the front message's
 * portrait frame and eight lines onto the panel, then pops it. Opening with setPosition or start
 * shows the panel and takes the first message. Key, special-key and joystick presses advance only
 * once update has counted the input lock down to zero, while a left-button release always
 * advances. An advance on an empty queue calls the flow's onMissionWindowClosed.
 */
#include "Game/Campaign/MissionWindow.h"

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Ui/UiTextAlignment.h"
#include "Base/Ui/UiTextBox.h"
#include "Game/Campaign/CampaignFlow.h"

namespace {

const int kFirstLineId = 2;

}  // namespace

MissionWindow::MissionWindow(AppBase* owner, CampaignFlow* game)
    : PortraitPanel(owner), game(game) {
    for (int i = 0; i < MissionMessage::kLineCount; ++i) {
        // Row box ids run 2 to 9 for rows 0 to 7, so line i sits in row i.
        lines[i] = addRowBox(kFirstLineId + i, i, UiTextAlignment::Left);
    }
}

void MissionWindow::addMessage(int frame, const MissionMessage::Lines& text) {
    queue.push_back({frame, text});
}

void MissionWindow::clearMessages() {
    queue.clear();
}

void MissionWindow::setPosition(double x, double y) {
    placeAt(x, y);
    start();
}

void MissionWindow::start() {
    // Shown first: a dialogue opened empty reports itself finished at once,
    // and whatever its owner does about that must stand.
    show();
    nextMessage();
}

void MissionWindow::nextMessage() {
    if (queue.empty()) {
        game->onMissionWindowClosed(this);
        return;
    }
    const MissionMessage& message = queue.front();
    getGraphicTexture()->setCurrentFrame(message.frame);
    for (int i = 0; i < MissionMessage::kLineCount; ++i) {
        lines[i]->setText(message.lines[i]);
    }
    // Popped only after the lines are set, because message refers into the queue's front and would
    // dangle once it is removed.
    queue.pop_front();
}

const std::string& MissionWindow::getLine(int index) const {
    return lines[index]->getText();
}

void MissionWindow::update(int ms) {
    // Clamped at zero: with 200 ms left and an update of 500, the lock becomes 0 rather than -300,
    // so the equality test in advanceUnlessLocked passes.
    inputLock = inputLock > ms ? inputLock - ms : 0;
    PortraitPanel::update(ms);
}

void MissionWindow::onKeyDown(char key) {
    (void)key;
    advanceUnlessLocked();
}

void MissionWindow::onSpecialKeyDown(int key) {
    (void)key;
    advanceUnlessLocked();
}

void MissionWindow::onJoyDown(int input) {
    (void)input;
    advanceUnlessLocked();
}

void MissionWindow::onLeftUp(double px, double py) {
    (void)px, (void)py;
    nextMessage();
}

void MissionWindow::advanceUnlessLocked() {
    if (inputLock == 0) {
        nextMessage();
    }
}
