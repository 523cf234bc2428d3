/*
 * Writes the first-session files through the game's own encoders, each to the path UserFile gives
 * in the user data folder.
 */
#include "support/GameFiles.h"

#include <gtest/gtest.h>

#include "Base/UserFile.h"
#include "Game/Campaign/Options.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/HighScoreFile.h"
#include "Game/FrontEnd/HighScoreTable.h"
#include "Game/FrontEnd/ProfileFile.h"

namespace GameFiles {

void writeDefaults() {
    UserFile files;
    // ASSERT inside a helper returns only from the helper; the test is marked failed but goes on
    // unless it checks HasFatalFailure.
    ASSERT_EQ(Options().write(files, true), 0);
    Profile ann;
    ann.setName("Ann");
    ann.setSaveNumber(0);
    ProfileFile::Contents profiles;
    profiles.nextSaveNumber = 1;
    // The list holds a pointer to the local ann, so encoding must happen before ann goes out of
    // scope, as it does here.
    profiles.profiles.push_back(&ann);
    ASSERT_TRUE(files.replace(UserFile::path("profiles.dat"), ProfileFile::encode(profiles)));
    HighScoreTable table;
    table.fillWithDefaults();
    ASSERT_TRUE(files.replace(UserFile::path("highscores.dat"), HighScoreFile::encode(table)));
}

}  // namespace GameFiles
