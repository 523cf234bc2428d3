#pragma once

class Score;
class UserFile;

// What the in-game screen asks of the application around it: the way to the
// main menu and, once the campaign is over, to the high-score table, and the
// music that fits the moment of the game, and the player's files, through
// which the saved game is read and written.
class CampaignHost {
public:
    virtual ~CampaignHost() = default;

    // Esc: the main menu is shown over the game, which stays where it is.
    virtual void pauseToMainMenu() = 0;
    // The campaign is over; the host takes the entry over and shows the table.
    virtual void gameOver(Score* score) = 0;

    // A chapter starts or is abandoned: the music is chosen afresh.
    virtual void resetMusic() = 0;
    // The success story of a chapter before the last one opens.
    virtual void playAccomplishedMusic() = 0;
    // The success story of the last chapter opens.
    virtual void playEndingMusic() = 0;
    // The window lost the keyboard focus or was minimised, and got it back.
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;

    // The player's files of this run, the host's.
    virtual UserFile& getUserFiles() = 0;
};
