// Times every chapter of the campaign for 600 frames in the game's window:
// the play area's update, update and drawing together, and beside them
// the bare loop (see BareLoop) drawing the same quads and spheres. The
// player circles and fires the whole time, his armour topped up, as in the
// chapter tests. Prints one line a chapter and names the worst.
//
// With --fps CHAPTER it plays that chapter alone, update and drawing, and
// prints the frames per second it keeps; scripts/bench runs it so on two
// cores.

#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BareLoop.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Snd/SndManager.h"
#include "BenchWindow.h"
#include "Game/PlayArea/ChapterListener.h"
#include "Game/PlayArea/ControlAction.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Sector.h"

namespace {

const int kFirstChapter = 1;
const int kLastChapter = 48;
const int kFrames = 600;
const int kFrameMs = 16;
const int kNormal = 1;
const unsigned kSeed = 1;
const int kChannels = 64;

// The goals: update and drawing within this share of the bare drawing, the
// update alone under this many milliseconds a frame.
const double kDrawShareGoal = 1.3;
const double kUpdateGoalMs = 0.5;
// The frames a second a player's machine keeps in any chapter.
const double kFpsGoal = 60;
const double kMillisecondsPerSecond = 1000;
const char* const kFpsFlag = "--fps";

using Clock = std::chrono::steady_clock;

// Hears the chapter end and lets the run go on.
class QuietListener : public ChapterListener {
public:
    void onChapterWon(const ChapterCounters&, int) override {}
    void onPlayerLost() override {}
    void onChapterFailed() override {}
};

// A chapter freshly built with the player holding fire, a turn and thrust.
struct Run {
    explicit Run(int chapter) {
        std::srand(kSeed);
        player = std::make_unique<Player>(nullptr, kNormal);
        sector = std::make_unique<Sector>(nullptr, &listener, player.get(), kNormal, chapter);
        player->setBinding(ControlAction::Fire, 'F', -1, -1);
        player->setBinding(ControlAction::TurnLeft, 'L', -1, -1);
        player->setBinding(ControlAction::Thrust, 'T', -1, -1);
        player->onKeyDown('F');
        player->onKeyDown('L');
        player->onKeyDown('T');
    }
    void update() {
        player->setArmor(player->getMaxArmor());
        player->update(kFrameMs, kFrameMs / 1000.0);
        sector->update(kFrameMs, kFrameMs / 1000.0);
    }
    void draw() {
        GphWindow::getInstance()->clear();
        sector->draw();
        glFinish();
    }

    QuietListener listener;
    std::unique_ptr<Player> player;
    std::unique_ptr<Sector> sector;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The middle one of the frames' times: a frame held up by the rest of the
// machine does not count.
double median(std::vector<double> samples) {
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

struct Timing {
    double updateMs;
    double updateDrawMs;
    double bareDrawMs;
    double drawShare() const { return updateDrawMs / bareDrawMs; }
};

// The median milliseconds a frame. The chapter is built twice and both
// are played frame by frame in turn, each frame from the same seed, so both
// show the same pictures under the same load of the machine: one times its
// update and drawing together, the other its update alone, and the bare
// loop then draws what the second shows.
Timing measure(int chapter, BareLoop& bare) {
    std::vector<double> updateDraw;
    std::vector<double> update;
    std::vector<double> bareDraw;
    Run measured(chapter);
    Run reference(chapter);
    for (int i = 0; i < kFrames; ++i) {
        std::srand(kSeed + i);
        const Clock::time_point start = Clock::now();
        measured.update();
        measured.draw();
        updateDraw.push_back(millisecondsSince(start));

        std::srand(kSeed + i);
        const Clock::time_point updateStart = Clock::now();
        reference.update();
        update.push_back(millisecondsSince(updateStart));
        const DrawnShapes shapes = DrawnShapes::of(*reference.sector);
        const Clock::time_point drawStart = Clock::now();
        bare.draw(shapes);
        bareDraw.push_back(millisecondsSince(drawStart));
    }
    return {median(update), median(updateDraw), median(bareDraw)};
}

// Measures every chapter, prints its line, and names the worst.
void measureEveryChapter() {
    BareLoop bare;
    std::printf(
        "median ms a frame over %d frames; goals: update+draw <= %.1f x bare loop, update < %.1f\n",
        kFrames, kDrawShareGoal, kUpdateGoalMs);
    std::printf("chapter   update  update+draw  bare loop  share\n");
    int worstChapter = kFirstChapter;
    double worstShare = 0;
    double bestShare = std::numeric_limits<double>::max();
    int slowestChapter = kFirstChapter;
    double slowestUpdateMs = 0;
    for (int chapter = kFirstChapter; chapter <= kLastChapter; ++chapter) {
        const Timing timing = measure(chapter, bare);
        const bool met = timing.drawShare() <= kDrawShareGoal && timing.updateMs < kUpdateGoalMs;
        std::printf("%7d %8.3f %12.3f %10.3f %6.2f%s\n", chapter, timing.updateMs,
                    timing.updateDrawMs, timing.bareDrawMs, timing.drawShare(), met ? "" : "  *");
        std::fflush(stdout);
        bestShare = std::min(bestShare, timing.drawShare());
        if (timing.drawShare() > worstShare) {
            worstShare = timing.drawShare();
            worstChapter = chapter;
        }
        if (timing.updateMs > slowestUpdateMs) {
            slowestUpdateMs = timing.updateMs;
            slowestChapter = chapter;
        }
    }
    std::printf(
        "worst chapter: %d (update+draw %.2f x bare loop); slowest update: chapter %d "
        "(%.3f ms)\n",
        worstChapter, worstShare, slowestChapter, slowestUpdateMs);
    std::printf("%-30s %9s %12s %8s\n", "figure", "measured", "reference", "ratio");
    std::printf("%-30s %6.2f x  %9.2f x  %8.2f   (goal: 1 at most; chapters from %.2f to %.2f x)\n",
                ("worst chapter " + std::to_string(worstChapter) + " vs. bare loop").c_str(),
                worstShare, kDrawShareGoal, worstShare / kDrawShareGoal, bestShare, worstShare);
    std::printf("%-30s %6.3f ms %9.3f ms %8.2f   (goal: below 1)\n",
                ("slowest update, chapter " + std::to_string(slowestChapter)).c_str(),
                slowestUpdateMs, kUpdateGoalMs, slowestUpdateMs / kUpdateGoalMs);
}

// Plays one chapter, update and drawing, and prints the frames a second it
// keeps over all its frames and at the median frame.
void measureFrameRate(int chapter) {
    std::vector<double> frames;
    Run run(chapter);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
        std::srand(kSeed + i);
        const Clock::time_point frameStart = Clock::now();
        run.update();
        run.draw();
        frames.push_back(millisecondsSince(frameStart));
    }
    const double fps = kFrames * kMillisecondsPerSecond / millisecondsSince(start);
    const double medianFps = kMillisecondsPerSecond / median(frames);
    std::printf("%-30s %6.0f fps %7.0f fps %8.2f   (goal: 1 at least; median frame %.0f fps)\n",
                ("chapter " + std::to_string(chapter) + " update + draw").c_str(), fps, kFpsGoal,
                fps / kFpsGoal, medianFps);
}

}  // namespace

int main(int argc, char** argv) {
    const bool oneChapter = argc == 3 && std::strcmp(argv[1], kFpsFlag) == 0;
    const int chapter = oneChapter ? std::atoi(argv[2]) : kFirstChapter;
    if (argc > 1 && (!oneChapter || chapter < kFirstChapter || chapter > kLastChapter)) {
        std::fprintf(stderr, "usage: %s [%s CHAPTER]\n", argv[0], kFpsFlag);
        return 1;
    }
    std::unique_ptr<GphWindow> window = openBenchWindow();
    if (!window) {
        return 1;
    }
    SndManager sound;
    sound.open(kChannels);
    Explosion::initPools();
    if (oneChapter) {
        measureFrameRate(chapter);
    } else {
        measureEveryChapter();
    }
    Explosion::freePools();
    sound.close();
    window.reset();
    SDL_Quit();
    return 0;
}
