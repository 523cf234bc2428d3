#pragma once

#include "Base/UserFile.h"
#include "Game/Campaign/CampaignHost.h"
#include "Game/Campaign/Score.h"

// The application behind an in-game screen that runs on its own: the menus
// and the music are not there, and the entry the end of the campaign hands
// over is dropped. It keeps the player's files of its run itself.
class QuietCampaignHost : public CampaignHost {
public:
    void pauseToMainMenu() override {}
    void gameOver(Score* score) override { delete score; }
    void resetMusic() override {}
    void playAccomplishedMusic() override {}
    void playEndingMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    UserFile& getUserFiles() override { return userFiles; }

private:
    UserFile userFiles;
};
