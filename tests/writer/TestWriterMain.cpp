// The program the kill tests stop in the middle of its writes. It writes one
// kind of the game's files, in one of two known states, with the game's own
// writer, into the user data folder that XDG_DATA_HOME gives:
//
//     jj_test_writer KIND old|new [STEP]   writes the state once; with STEP
//                                          it kills itself with SIGKILL at
//                                          that step of the write (1 = the
//                                          first step), exit code 3 when the
//                                          write has fewer steps
//     jj_test_writer KIND loop             writes old and new in turn until
//                                          it is killed, having created the
//                                          file "writing" in XDG_DATA_HOME
//                                          once the first pair is written
//
// Exit code 0 after a complete write, 1 when the write failed, 2 for bad
// arguments. The random filler of a file is drawn after seeding with a fixed
// value, so each state is written byte for byte the same every time.
//
// Another kind of file is one more writing function in the table below.

#include <SDL.h>
#include <signal.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "Base/Gph/GphWindow.h"
#include "Base/Platform/PlatformFileReplacer.h"
#include "Base/UserFile.h"
#include "Base/UserPaths.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/Options.h"
#include "Game/Campaign/PageWindow.h"
#include "Game/Campaign/Profile.h"
#include "Game/Campaign/Score.h"
#include "Game/FrontEnd/Application.h"
#include "Game/FrontEnd/HighScoreWindow.h"
#include "Game/FrontEnd/ProfileWindow.h"
#include "Game/PlayAreaCore/Player.h"
#include "support/QuietCampaignHost.h"

namespace {

const char* const kAppFolderName = "JaxJetley";
const char* const kReadyFileName = "writing";
const unsigned kFillerSeed = 1947;
const int kExitWritten = 0;
const int kExitFailed = 1;
const int kExitUsage = 2;
const int kExitFewerSteps = 3;

int stopAtStep = 0;
int stepsTaken = 0;

void countStep() {
    ++stepsTaken;
    if (stepsTaken == stopAtStep) {
        raise(SIGKILL);
    }
}

// "game.dat" and "controls.dat": the defaults, or every field changed.
int writeOptions(bool newState) {
    Options options;
    if (newState) {
        options.setFullScreen(false);
        options.setMusicOn(false);
        options.setSoundOn(false);
        options.setMusicVolume(7);
        options.setSoundVolume(93);
        const char keys[kControlActionCount] = {'W', 'S', 'A', 'D', 'J', 'K', 'L'};
        for (int i = 0; i < kControlActionCount; ++i) {
            options.bindings[i].key = keys[i];
            options.bindings[i].keyCode = i + 10;
            options.bindings[i].joystickCode = kControlActionCount - i;
        }
    }
    UserFile files;
    return options.write(files, true);
}

// The screens need the application and its window, on the display the
// tests run on; the application itself is not started.
class WindowedApplication : public Application {
public:
    WindowedApplication() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            adoptWindow(GphWindow::createInstance(800, 600, 24, false, true, 1.0, 10000.0, 45.0,
                                                  400.0, "./Textures/iconwin.bmp"));
        }
    }
};

Application* application() {
    static WindowedApplication app;
    return &app;
}

// "profiles.dat" as the profile screen keeps it: its one profile, "Ann Lee"
// on easy, or "Bo Vance" on hard. The screen, made once, writes each change,
// and again as it is destroyed at exit.
int writeProfiles(bool newState) {
    static ProfileWindow screen(application());
    Profile* profile = screen.getProfile();
    profile->setName(newState ? "Bo Vance" : "Ann Lee");
    profile->setDifficulty(newState ? Difficulty::Hard : Difficulty::Easy);
    screen.saveIfChanged();
    return 0;
}

// "highscores.dat" as the high-score screen keeps it: the default table, or
// the default table with a finished game added. The screen, made once,
// writes on the reset, on the new entry and as it is destroyed at exit; each
// write draws its filler after the same seed, so that every file of a state
// is the same.
int writeHighScores(bool newState) {
    const int kResetButtonId = 26;  // the control id of the screen's reset button
    static HighScoreWindow screen(application());
    screen.onButtonClicked(kResetButtonId);
    if (newState) {
        std::srand(kFillerSeed);
        screen.addScore(new Score("Kim Rayne", 150000, 7));
    }
    std::srand(kFillerSeed);
    return 0;
}

// "save3.dat": a new game of the profile, or one on page 2 with chapter 1
// won (gold, 3120) and the ship's score raised to match.
int writeSavedGame(bool newState) {
    static QuietCampaignHost host;
    static GameWindow game(application(), &host);
    static Profile profile;
    profile.setSaveNumber(3);
    game.newGame(&profile);
    game.getPageWindow(1)->setChapterResult(1, newState ? 3120 : 0,
                                            newState ? MedalKind::Gold : MedalKind::None);
    if (newState) {
        game.nextPage();
        game.getPlayer()->setScore(3120);
    }
    return game.saveGame(&profile);
}

struct Kind {
    const char* name;
    int (*write)(bool newState);
};

const Kind kKinds[] = {
    {"options", writeOptions},
    {"profiles", writeProfiles},
    {"highscores", writeHighScores},
    {"savegame", writeSavedGame},
};

int writeState(const Kind& kind, bool newState) {
    std::srand(kFillerSeed);
    return kind.write(newState);
}

int loopWriting(const Kind& kind) {
    if (writeState(kind, false) != 0 || writeState(kind, true) != 0) {
        return kExitFailed;
    }
    std::ofstream(std::string(std::getenv("XDG_DATA_HOME")) + "/" + kReadyFileName) << "ready";
    for (bool newState = false;; newState = !newState) {
        if (writeState(kind, newState) != 0) {
            return kExitFailed;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || std::getenv("XDG_DATA_HOME") == nullptr) {
        std::cerr << "usage: jj_test_writer KIND old|new [STEP] | jj_test_writer KIND loop\n";
        return kExitUsage;
    }
    const Kind* kind = nullptr;
    for (const Kind& known : kKinds) {
        if (std::strcmp(known.name, argv[1]) == 0) {
            kind = &known;
        }
    }
    const std::string state = argv[2];
    if (kind == nullptr || (state != "old" && state != "new" && state != "loop")) {
        std::cerr << "jj_test_writer: unknown kind or state\n";
        return kExitUsage;
    }
    UserPaths::getInstance()->setAppFolderName(kAppFolderName);
    if (state == "loop") {
        return loopWriting(*kind);
    }
    if (argc == 4) {
        stopAtStep = std::atoi(argv[3]);
        PlatformFileReplacer::setStepHook(countStep);
    }
    if (writeState(*kind, state == "new") != 0) {
        return kExitFailed;
    }
    return argc == 4 ? kExitFewerSteps : kExitWritten;
}
