#pragma once

class AppBase;
class GphBillboard;
class Player;
class ScoreFont;
class SndSoundEffect;
class UiTextBox;

// The head-up display in the top left of the play area: the running score
// in its box, and a frame with the shield bar and the damage bar. When the
// ship has no shield and at most one armour point the frame turns red and a
// looping alarm sounds until the ship recovers. Everything is pinned to the
// camera.
class StatusPanel {
public:
    // The application owns the score's text box; the player is read, not
    // owned.
    StatusPanel(AppBase* application, Player* player);
    ~StatusPanel();
    StatusPanel(const StatusPanel&) = delete;
    StatusPanel& operator=(const StatusPanel&) = delete;

    // Added to the player's score in the score box.
    void setScore(int offset) { scoreOffset = offset; }
    // Rescales the bars to the armour capacity, sizes the bars that show,
    // switches the red alert and the alarm, and writes the score.
    void update(int ms);
    // The score box and its text, the frame, then each bar that shows.
    void draw();

    // Held and taken up again with the game; a silent alarm stays silent.
    void pauseAlarm();
    void resumeAlarm();
    // Silences the alarm for good; nothing when it is not sounding.
    void stopAlarm();

    // What the panel shows, as the last update left it.
    bool isRedAlert() const;
    bool isAlarmSounding() const;
    bool hasAlarm() const { return alarm != nullptr; }
    // The extent of each bar along y in screen units.
    double getShieldBarHeight() const;
    double getDamageBarHeight() const;
    const UiTextBox& getScoreText() const { return *scoreText; }

private:
    void rescale();
    // Shows the bottom rows of the bar's picture, standing on the frame.
    static void sizeBar(GphBillboard* bar, int pixelRows);
    void switchAlert();

    GphBillboard* scoreBox;   // owned
    GphBillboard* base;       // owned; the frame, plain and red
    GphBillboard* shieldBar;  // owned
    GphBillboard* damageBar;  // owned
    ScoreFont* font;          // owned
    UiTextBox* scoreText;     // owned
    Player* player;           // not owned
    int knownMaxArmor;
    double shieldScale;
    double damageScale;
    SndSoundEffect* alarm;  // owned through destroy; null without the sample or once stopped
    bool alarmPaused = false;
    int scoreOffset = 0;
};
