// Plays every chapter of the campaign in the game's window until it is
// won or failed, or for five minutes of play, flown by the scripted pilot
// (see ScriptedPilot) with his armour topped up; a short chapter is played
// again, from another seed, until enough of its frames were timed for its
// median and 95th percentile (the last play stopping there). Every frame is played as fast as it
// goes; one frame in a few is timed: the play area's update, update and drawing together, and
// beside them the bare loop (see BareLoop) making the same drawing calls the frame made, each
// drawing the faster of two. Each timed frame must draw as much through the bare loop as through
// the game (triangles, spheres, texture binds and blend switches) and the first of each chapter the
// same pixels, or the run stops with an error. Prints the median and the 95th-percentile frame of
// each chapter and names the worst.
//
// With --fps CHAPTER it plays that chapter alone, update and drawing, and
// prints the frames per second it keeps; scripts/bench runs it so on two
// cores.

#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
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
#include "Game/Chapters/ChapterBuilder.h"
#include "Game/PlayArea/ChapterListener.h"
#include "Game/PlayArea/ChapterNumbers.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Player.h"
#include "ScriptedPilot.h"

namespace {

const int kFrameMs = 16;
// Five minutes of play at most.
const int kPlayFrames = 5 * 60 * 1000 / kFrameMs;
// One frame in this many is timed, about one a second of play.
const int kTimedEvery = 60;
// A chapter is played again until at least this many frames were timed,
// so that its 95th percentile lies below its ten slowest frames.
const std::size_t kLeastTimedFrames = 200;
// The frames a second a player's machine keeps, timed over this many.
const int kFpsFrames = 600;
const unsigned kSeed = 1;
const int kChannels = 64;

// The goals: update and drawing within this share of the bare loop at the
// median and at the 95th-percentile frame, the update alone under this
// many milliseconds a frame.
const double kDrawShareGoal = 1.2;
const double kUpdateGoalMs = 0.5;
const double kMiddle = 0.5;
const double kHigh = 0.95;
// The frames a second a player's machine keeps in any chapter.
const double kFpsGoal = 60;
const double kMillisecondsPerSecond = 1000;
const char* const kFpsFlag = "--fps";
const int kWindowWidth = 800;
const int kWindowHeight = 600;
const int kPixelBytes = 4;

using Clock = std::chrono::steady_clock;

// Hears the chapter end.
class EndListener : public ChapterListener {
public:
    void onChapterWon(const ChapterCounters&, int) override { won = true; }
    void onPlayerLost() override { ended = true; }
    void onChapterFailed() override { ended = true; }

    bool won = false;
    bool ended = false;
};

// A chapter freshly built with the scripted pilot at the controls. The
// explosion pools are made afresh for it: a pooled explosion replays its
// sparks without drawing random numbers, so pools left by the plays before
// would change how the chapter goes.
struct Run {
    Run(int chapter, unsigned seed) {
        Explosion::freePools();
        Explosion::initPools();
        std::srand(seed);
        player = std::make_unique<Player>(nullptr, Difficulty::Normal);
        sector =
            std::make_unique<Sector>(nullptr, &listener, player.get(), Difficulty::Normal, chapter);
        buildChapter(*sector);
        pilot = std::make_unique<ScriptedPilot>(*player);
    }
    bool isOver() const { return listener.won || listener.ended; }
    void update() {
        pilot->fly(*sector);
        player->setArmor(player->getMaxArmor());
        player->update(kFrameMs, kFrameMs / kMillisecondsPerSecond);
        sector->update(kFrameMs, kFrameMs / kMillisecondsPerSecond);
    }
    void draw() {
        GphWindow::getInstance()->clear();
        sector->draw();
        glFinish();
    }

    EndListener listener;
    std::unique_ptr<Player> player;
    std::unique_ptr<Sector> sector;
    std::unique_ptr<ScriptedPilot> pilot;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The sample below which the given share of the samples lie.
double percentile(std::vector<double> samples, double share) {
    const auto index = static_cast<std::size_t>(share * (samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + index, samples.end());
    return samples[index];
}

std::vector<unsigned char> readPixels() {
    std::vector<unsigned char> pixels(kWindowWidth * kWindowHeight * kPixelBytes);
    glReadPixels(0, 0, kWindowWidth, kWindowHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// A chapter's timed frames, in milliseconds, over all its plays; its
// frames and end are those of its first play.
struct Timing {
    std::vector<double> update;
    std::vector<double> updateDraw;
    std::vector<double> bareDraw;
    int frames = 0;
    bool won = false;
    int plays = 0;
    long played = 0;  // frames, over all plays

    double share(double at) const { return percentile(updateDraw, at) / percentile(bareDraw, at); }
};

// Stops the run when the bare loop did not draw what the game drew.
void checkSameDrawing(int chapter, int frame, const DrawCounts& game, const DrawnShapes& shapes,
                      const DrawCounts& bare) {
    if (game == shapes.counts && game == bare && shapes.calls.complete) {
        return;
    }
    std::fprintf(stderr,
                 "Chapter %d, frame %d: the bare loop does not draw what the game draws.\n"
                 "  game:      %s\n  recorded:  %s%s\n  bare loop: %s\n",
                 chapter, frame, game.describe().c_str(), shapes.counts.describe().c_str(),
                 shapes.calls.complete ? "" : " (arrays not copied)", bare.describe().c_str());
    std::exit(EXIT_FAILURE);
}

void checkSamePixels(int chapter, const std::vector<unsigned char>& game) {
    if (readPixels() != game) {
        std::fprintf(stderr, "Chapter %d: the bare loop does not show the game's picture.\n",
                     chapter);
        std::exit(EXIT_FAILURE);
    }
}

// Times a drawing and returns its milliseconds.
template <typename Drawing>
double timed(Drawing drawing) {
    const Clock::time_point start = Clock::now();
    drawing();
    return millisecondsSince(start);
}

// Plays the chapter to its end or for five minutes from the seed, or until
// the timing holds the given number of timed frames, adding its timed
// frames to the timing; the frames it played. On a timed frame the
// update is timed, then the drawing is timed, recorded (untimed; drawing
// leaves the play area as it was) and made again by the bare loop, timed;
// both drawings are then timed once more, in turn, and the faster of each
// counts, so that both sides weigh the same frame under the same load of
// the machine and a drawing held up by other work counts for neither.
int play(int chapter, unsigned seed, std::size_t timedFrames, const BareLoop& bare,
         Timing& timing) {
    Run run(chapter, seed);
    // Drawn once untimed, so that every timed frame starts from the states
    // a drawn frame leaves, as the recorded one does.
    run.draw();
    int frame = 0;
    for (; frame < kPlayFrames && !run.isOver() && timing.update.size() < timedFrames; ++frame) {
        if (frame % kTimedEvery != 0) {
            run.update();
            continue;
        }
        const double updateMs = timed([&run] { run.update(); });
        const DrawCounts beforeDraw = GlTap::counts();
        double drawMs = timed([&run] { run.draw(); });
        const DrawCounts game = GlTap::counts() - beforeDraw;
        const std::vector<unsigned char> gamePixels =
            frame == 0 ? readPixels() : std::vector<unsigned char>();

        const DrawnShapes shapes = DrawnShapes::of(*run.sector);
        const DrawCounts beforeBare = GlTap::counts();
        double bareMs = timed([&bare, &shapes] { bare.draw(shapes); });
        checkSameDrawing(chapter, frame, game, shapes, GlTap::counts() - beforeBare);
        if (frame == 0) {
            checkSamePixels(chapter, gamePixels);
        }
        drawMs = std::min(drawMs, timed([&run] { run.draw(); }));
        bareMs = std::min(bareMs, timed([&bare, &shapes] { bare.draw(shapes); }));

        timing.update.push_back(updateMs);
        timing.updateDraw.push_back(updateMs + drawMs);
        timing.bareDraw.push_back(bareMs);
    }
    if (timing.plays == 0) {
        timing.won = run.listener.won;
    }
    ++timing.plays;
    timing.played += frame;
    return frame;
}

// Plays the chapter through once, then again from the following seeds
// until enough frames were timed.
Timing measure(int chapter, const BareLoop& bare) {
    Timing timing;
    timing.frames = play(chapter, kSeed, std::numeric_limits<std::size_t>::max(), bare, timing);
    while (timing.update.size() < kLeastTimedFrames) {
        play(chapter, kSeed + timing.plays, kLeastTimedFrames, bare, timing);
    }
    return timing;
}

// The worst chapter for one figure, and the range over all.
struct Worst {
    int chapter = kFirstChapter;
    double value = 0;
    double best = std::numeric_limits<double>::max();

    void consider(int candidate, double candidateValue) {
        best = std::min(best, candidateValue);
        if (candidateValue > value) {
            value = candidateValue;
            chapter = candidate;
        }
    }
};

void printShareFigure(const char* what, const Worst& worst) {
    std::printf(
        "%-30s %6.2f x  %9.2f x  %8.2f   (goal: 1 at most; chapters from %.2f to %.2f x)\n",
        ("worst " + std::string(what) + ", chapter " + std::to_string(worst.chapter)).c_str(),
        worst.value, kDrawShareGoal, worst.value / kDrawShareGoal, worst.best, worst.value);
}

// Measures every chapter, prints its line, and names the worst.
void measureEveryChapter() {
    const Clock::time_point start = Clock::now();
    BareLoop bare;
    std::printf(
        "ms a frame, one frame in %d timed, each chapter played to its end or for %d frames "
        "of %d ms,\nand again from other seeds until %zu frames were timed (frames and won: the "
        "first play);\ngoals: update+draw <= %.1f x bare loop at the median and at the 95th "
        "percentile, update < %.1f\n",
        kTimedEvery, kPlayFrames, kFrameMs, kLeastTimedFrames, kDrawShareGoal, kUpdateGoalMs);
    std::printf(
        "chapter  frames won plays timed  update  update+draw  bare loop  share  p95 update+draw  "
        "p95 bare  p95 share\n");
    Worst middle;
    Worst high;
    Worst update;
    long frames = 0;
    for (int chapter = kFirstChapter; chapter <= kLastChapter; ++chapter) {
        const Timing timing = measure(chapter, bare);
        const double middleShare = timing.share(kMiddle);
        const double highShare = timing.share(kHigh);
        const double updateMs = percentile(timing.update, kMiddle);
        const bool met = middleShare <= kDrawShareGoal && highShare <= kDrawShareGoal &&
                         updateMs < kUpdateGoalMs;
        std::printf("%7d %7d %3s %5d %5zu %7.3f %12.3f %10.3f %6.2f %16.3f %9.3f %10.2f%s\n",
                    chapter, timing.frames, timing.won ? "yes" : "no", timing.plays,
                    timing.update.size(), updateMs, percentile(timing.updateDraw, kMiddle),
                    percentile(timing.bareDraw, kMiddle), middleShare,
                    percentile(timing.updateDraw, kHigh), percentile(timing.bareDraw, kHigh),
                    highShare, met ? "" : "  *");
        std::fflush(stdout);
        middle.consider(chapter, middleShare);
        high.consider(chapter, highShare);
        update.consider(chapter, updateMs);
        frames += timing.played;
    }
    const Worst& worst = high.value > middle.value ? high : middle;
    std::printf(
        "worst chapter: %d (update+draw %.2f x bare loop); slowest update: chapter %d "
        "(%.3f ms); %ld frames played in %.0f s\n",
        worst.chapter, worst.value, update.chapter, update.value, frames,
        millisecondsSince(start) / kMillisecondsPerSecond);
    std::printf("%-30s %9s %12s %8s\n", "figure", "measured", "reference", "ratio");
    printShareFigure("median", middle);
    printShareFigure("95th pct.", high);
    std::printf("%-30s %6.3f ms %9.3f ms %8.2f   (goal: below 1)\n",
                ("slowest update, chapter " + std::to_string(update.chapter)).c_str(), update.value,
                kUpdateGoalMs, update.value / kUpdateGoalMs);
}

// Plays one chapter, update and drawing, and prints the frames a second it
// keeps over all its frames and at the median frame.
void measureFrameRate(int chapter) {
    std::vector<double> frames;
    Run run(chapter, kSeed);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kFpsFrames; ++i) {
        const Clock::time_point frameStart = Clock::now();
        run.update();
        run.draw();
        frames.push_back(millisecondsSince(frameStart));
    }
    const double fps = kFpsFrames * kMillisecondsPerSecond / millisecondsSince(start);
    const double medianFps = kMillisecondsPerSecond / percentile(frames, kMiddle);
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
