// The program's start as the player gets it, and its memory through the
// chapters. Each start is a new process (this program run again with
// --child and the moment it was launched), so that loading the libraries
// counts: it sets up the user data folder and the log as the game's entry
// point does, then runs the real Application start-up (options, window,
// sounds, every screen, the music) to the first drawn frame of the title
// screen, presses a key at once and runs the main loop to the first drawn
// frame of the main menu. The medians of several starts are printed beside
// their goals, and beside the wall time to the title the processor time the
// process spent to get there, all its threads counted (the renderer's
// included) from its launch. A last child then starts a new game and flies every chapter
// of the campaign in turn, holding fire, a turn and thrust, and the peak of
// its resident memory is printed beside its goal with the chapter it was
// reached in.

#include <GL/gl.h>
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Base/Log.h"
#include "Base/UserPaths.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/MissionWindow.h"
#include "Game/Campaign/ScoreWindow.h"
#include "Game/FrontEnd/Application.h"
#include "Game/FrontEnd/MainMenuWindow.h"
#include "Game/FrontEnd/TitleWindow.h"
#include "Game/PlayAreaCore/Player.h"

namespace {

// As the game's entry point sets them up.
const char* const kAppFolderName = "JaxJetley";
const char* const kLogFileName = "jjlog.txt";
const char* const kBaseFolder = "./";

const char* const kChildFlag = "--child";
const char* const kFlyFlag = "--fly";
const int kStarts = 7;

// The goals, in milliseconds and megabytes.
const double kTitleGoalMs = 500;
const double kTitleCpuGoalMs = 500;
const double kMenuGoalMs = 1500;
const double kMemoryGoalMb = 250;

// Each chapter is flown for this many frames of this length (ten seconds
// of play), or until it ends.
const int kFirstChapter = 1;
const int kLastChapter = GameWindow::kLastChapter;
const int kFlightFrames = 600;
const unsigned kFrameMs = 16;

const double kKilobytesPerMegabyte = 1024;
// Written to /proc/self/clear_refs, resets the peak resident memory.
const char* const kResetPeakResident = "5";
const double kNanosecondsPerMillisecond = 1e6;
const double kMicrosecondsPerMillisecond = 1e3;
const double kMillisecondsPerSecond = 1e3;

long long nowNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double millisecondsOf(const timeval& time) {
    return time.tv_sec * kMillisecondsPerSecond + time.tv_usec / kMicrosecondsPerMillisecond;
}

// The processor time the process has spent so far, user and system, in
// every thread.
double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return millisecondsOf(usage.ru_utime) + millisecondsOf(usage.ru_stime);
}

// The process's peak resident memory so far, in kilobytes; 0 when unknown.
long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmHWM:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

// The peak so far becomes the memory in use now.
void resetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << kResetPeakResident;
}

void pushKey(Uint8 type, SDLKey symbol) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = symbol;
    SDL_PushEvent(&event);
}

// The real application, timed from the moment its process was launched to
// the frames it shows; the player's key is pressed as soon as the title
// shows, and the main loop ends at the main menu's first frame.
class TimedApplication : public Application {
public:
    explicit TimedApplication(long long launchedNs) : launchedNs(launchedNs) {}

    double titleMs = -1;
    double titleCpuMs = -1;
    double menuMs = -1;

    // A new game, then every chapter flown in turn; prints the peak memory
    // of each, counted from the page it was started from.
    void flyEveryChapter() {
        play();
        for (int chapter = kFirstChapter; chapter <= kLastChapter; ++chapter) {
            resetPeakResident();
            flyChapter(chapter);
            std::printf("chapter %d %ld\n", chapter, peakResidentKb());
            std::fflush(stdout);
        }
    }

protected:
    GameScreen* createGameScreen() override {
        GameScreen* screen = Application::createGameScreen();
        game = dynamic_cast<GameWindow*>(screen);
        return screen;
    }

    // The frame is on the screen once the drawing has finished.
    void onFrame(unsigned ms) override {
        Application::onFrame(ms);
        glFinish();
        if (titleMs < 0 && dynamic_cast<TitleWindow*>(getCurrentWindow()) != nullptr) {
            titleMs = millisecondsSinceLaunch();
            titleCpuMs = processCpuMs();
            pushKey(SDL_KEYDOWN, SDLK_x);
            pushKey(SDL_KEYUP, SDLK_x);
        } else if (menuMs < 0 && dynamic_cast<MainMenuWindow*>(getCurrentWindow()) != nullptr) {
            menuMs = millisecondsSinceLaunch();
            quit();
        }
    }

private:
    double millisecondsSinceLaunch() const {
        return (nowNanoseconds() - launchedNs) / kNanosecondsPerMillisecond;
    }

    // The chapter from its briefing, the ship kept whole, until it ends or
    // the flight is over.
    void flyChapter(int chapter) {
        game->startChapter(chapter);
        hideOverlays();
        holdControls();
        for (int frame = 0; frame < kFlightFrames && isFlying(); ++frame) {
            Player* ship = game->getPlayer();
            ship->setArmor(ship->getMaxArmor());
            onFrame(kFrameMs);
        }
        leaveChapter();
    }
    // Back to the chapter page by the abort key, and a frame on the page,
    // which deletes the play area.
    void leaveChapter() {
        hideOverlays();
        pushKey(SDL_KEYDOWN, SDLK_q);
        pushKey(SDL_KEYUP, SDLK_q);
        processEvents();
        onFrame(kFrameMs);
    }
    void hideOverlays() {
        game->getBriefingWindow()->hide();
        game->getSuccessWindow()->hide();
        game->getFailureWindow()->hide();
        game->getScoreWindow()->hide();
    }
    bool isFlying() const {
        return game->getSector() != nullptr && !game->getSuccessWindow()->isVisible() &&
               !game->getFailureWindow()->isVisible() && !game->getScoreWindow()->isVisible();
    }
    // Fire, a left turn and thrust, pressed again for each chapter.
    void holdControls() {
        const SDLKey controls[] = {SDLK_SPACE, SDLK_LEFT, SDLK_UP};
        for (SDLKey control : controls) {
            pushKey(SDL_KEYUP, control);
            pushKey(SDL_KEYDOWN, control);
        }
        processEvents();
    }

    long long launchedNs;
    GameWindow* game = nullptr;  // owned by the application
};

// One start of the program in this process: prints the two times, then,
// when asked, the memory through the chapters.
int runChild(long long launchedNs, bool fly) {
    UserPaths* paths = UserPaths::getInstance();
    paths->setAppFolderName(kAppFolderName);
    const std::string logPath =
        paths->getUserDataFolder() + UserPaths::getPathSeparator() + kLogFileName;
    logStream.open(logPath, std::ios::out | std::ios::trunc);
    paths->setBaseFolder(kBaseFolder);
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    int result = EXIT_FAILURE;
    {
        TimedApplication application(launchedNs);
        if (application.initialize() == 0) {
            application.run();
            std::printf("start %.1f %.1f %.1f\n", application.titleMs, application.titleCpuMs,
                        application.menuMs);
            std::fflush(stdout);
            if (fly) {
                application.flyEveryChapter();
            }
            application.shutdown();
            result = application.menuMs >= 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }
    UserPaths::destroyInstance();
    return result;
}

// What a child printed.
struct ChildReport {
    double titleMs = -1;
    double titleCpuMs = -1;
    double menuMs = -1;
    // The peak memory after each chapter, in kilobytes, by chapter.
    std::vector<std::pair<int, long>> peaks;
};

// Launches this program as a child, timed from just before the launch.
bool runTimedChild(const char* self, bool fly, ChildReport* report) {
    int output[2];
    if (pipe(output) != 0) {
        std::perror("pipe");
        return false;
    }
    const std::string launched = std::to_string(nowNanoseconds());
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl(self, self, kChildFlag, launched.c_str(), fly ? kFlyFlag : nullptr,
              static_cast<char*>(nullptr));
        std::perror("exec");
        _exit(EXIT_FAILURE);
    }
    close(output[1]);
    FILE* lines = fdopen(output[0], "r");
    char line[256];
    while (lines != nullptr && std::fgets(line, sizeof line, lines) != nullptr) {
        int chapter = 0;
        long kilobytes = 0;
        if (std::sscanf(line, "start %lf %lf %lf", &report->titleMs, &report->titleCpuMs,
                        &report->menuMs) == 3) {
            continue;
        }
        if (std::sscanf(line, "chapter %d %ld", &chapter, &kilobytes) == 2) {
            report->peaks.emplace_back(chapter, kilobytes);
        }
    }
    if (lines != nullptr) {
        std::fclose(lines);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS &&
           report->menuMs >= 0;
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void printStartFigure(const char* name, const std::vector<double>& samples, double goalMs,
                      const std::string& note = "") {
    const double middle = median(samples);
    std::printf(
        "%-30s %6.0f ms %9.0f ms %8.2f   (goal: below 1; %zu starts from %.0f to %.0f ms%s)\n",
        name, middle, goalMs, middle / goalMs, samples.size(),
        *std::min_element(samples.begin(), samples.end()),
        *std::max_element(samples.begin(), samples.end()), note.c_str());
}

// The highest of the chapters' peaks, its chapter and the lowest.
void printMemoryFigure(const ChildReport& flight) {
    long peakKb = 0;
    long lowestKb = std::numeric_limits<long>::max();
    int peakChapter = 0;
    for (const auto& [chapter, kilobytes] : flight.peaks) {
        lowestKb = std::min(lowestKb, kilobytes);
        if (kilobytes > peakKb) {
            peakKb = kilobytes;
            peakChapter = chapter;
        }
    }
    const double peakMb = peakKb / kKilobytesPerMegabyte;
    std::printf("%-30s %6.0f MB %9.0f MB %8.2f   (goal: below 1; chapters from %.0f to %.0f MB)\n",
                ("peak memory, chapter " + std::to_string(peakChapter)).c_str(), peakMb,
                kMemoryGoalMb, peakMb / kMemoryGoalMb, lowestKb / kKilobytesPerMegabyte, peakMb);
}

int runBenchmark(const char* self) {
    std::vector<double> titleMs;
    std::vector<double> titleCpuMs;
    std::vector<double> menuMs;
    for (int start = 0; start < kStarts; ++start) {
        ChildReport report;
        if (!runTimedChild(self, false, &report)) {
            std::fprintf(stderr, "The program did not reach its main menu.\n");
            return EXIT_FAILURE;
        }
        titleMs.push_back(report.titleMs);
        titleCpuMs.push_back(report.titleCpuMs);
        menuMs.push_back(report.menuMs);
    }
    ChildReport flight;
    if (!runTimedChild(self, true, &flight) ||
        static_cast<int>(flight.peaks.size()) != kLastChapter - kFirstChapter + 1) {
        std::fprintf(stderr, "The program did not fly every chapter.\n");
        return EXIT_FAILURE;
    }
    std::printf(
        "Start of the program (median of %d starts, a key pressed as the title shows) and its "
        "peak resident memory flying every chapter for up to %d frames of %u ms.\n",
        kStarts, kFlightFrames, kFrameMs);
    std::printf("%-30s %9s %12s %8s\n", "figure", "measured", "reference", "ratio");
    printStartFigure("start to title screen", titleMs, kTitleGoalMs);
    printStartFigure("processor time to title", titleCpuMs, kTitleCpuGoalMs,
                     "; wall time " + std::to_string(static_cast<int>(median(titleMs))) + " ms");
    printStartFigure("start to main menu", menuMs, kMenuGoalMs);
    printMemoryFigure(flight);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], kChildFlag) == 0) {
        const bool fly = argc >= 4 && std::strcmp(argv[3], kFlyFlag) == 0;
        return runChild(std::atoll(argv[2]), fly);
    }
    return runBenchmark("/proc/self/exe");
}
