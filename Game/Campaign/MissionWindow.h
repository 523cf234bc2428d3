#pragma once

#include <deque>
#include <string>

#include "Game/Campaign/MissionMessage.h"
#include "Game/Campaign/PortraitPanel.h"

class CampaignFlow;
class UiTextBox;

// The story dialogue box: Jax's portrait with eight lines of text, showing a
// queue of messages one after another. Each key, special key or joystick
// press (once the input lock has run out) and each release of the left mouse
// button shows the next message; the advance after the last one tells the
// in-game screen that the dialogue is finished.
class MissionWindow : public PortraitPanel {
public:
    // How long a locked dialogue ignores keys and the joystick once it is
    // updated on show.
    static constexpr int kInputLockMs = 1500;

    MissionWindow(AppBase* owner, CampaignFlow* game);

    // Queues a message behind every message still waiting.
    void addMessage(int frame, const MissionMessage::Lines& lines);
    // Drops every queued message; the lines on show and the visibility stay.
    void clearMessages();
    bool hasMessages() const { return !queue.empty(); }
    // Keys, special keys and joystick input are ignored for the next
    // kInputLockMs of updates.
    void lockInput() { inputLock = kInputLockMs; }

    // Opens the dialogue centred on (x, y) of the play area: shows the first
    // queued message and makes the dialogue visible. Open a dialogue only
    // when it has messages.
    void setPosition(double x, double y);
    // Opens the dialogue where it stands.
    void start();
    // Shows the next queued message, or reports the dialogue finished.
    void nextMessage();

    // The text on show in a line, 0 (top) to 7.
    const std::string& getLine(int index) const;

    // Counts the input lock down, then updates the lines.
    void update(int ms) override;
    void onKeyDown(char key) override;
    void onSpecialKeyDown(int key) override;
    void onJoyDown(int input) override;
    void onLeftUp(double px, double py) override;

private:
    // A key or joystick press: an advance unless the input is locked.
    void advanceUnlessLocked();

    CampaignFlow* game;  // not owned; told when the last message has been read
    UiTextBox* lines[MissionMessage::kLineCount] = {};  // owned by the panel
    std::deque<MissionMessage> queue;                   // the front is shown next
    int inputLock = 0;                                  // milliseconds
};
