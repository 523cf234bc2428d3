/*
 * Drives AppBase's main loop with a scripted clock so each test fixes the tick counts that every
 * pass sees. The traces show one clock read before the first pass and one per pass after. Each
 * frame gets the elapsed milliseconds clamped to 30, and a pass in which no time passed has no
 * frame. Extra reads happen only while spinning for a minimum frame time, and only while active.
 * Further tests cover quitting mid-pass, a throwing frame, the real tick counter and initialize()
 * needing a window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Base/App/AppBase.h"
#include "Base/Gph/GphWindow.h"
#include "RecordingWindow.h"
#include "support/LogCapture.h"
#include "support/SdlEvents.h"
#include "support/TestWindow.h"

namespace {

// A tiny application whose clock reads from a script, so every pass sees
// exactly the tick counts a test chooses. It quits after a given number of
// passes and records the milliseconds of every frame.
class ScriptedApp : public AppBase {
public:
    ScriptedApp(std::deque<unsigned> script, int passLimit)
        : script(std::move(script)), passLimit(passLimit) {}

    std::vector<unsigned> frames;
    int passes = 0;
    int shutdowns = 0;
    bool minFrameAnswer = false;
    unsigned minFrameMs = 0;
    std::function<void(ScriptedApp&)> frameAction;

    size_t ticksLeft() const { return script.size(); }
    using AppBase::processEvents;

protected:
    void onFrame(unsigned ms) override {
        frames.push_back(ms);
        if (frameAction) {
            frameAction(*this);
        }
    }

    void onShutdown() override { ++shutdowns; }

    // Asked once at the start of every pass, so it also counts the passes.
    bool getMinFrameTime(unsigned* ms) override {
        // quit() here lets the current pass finish, so with a limit of 4 the fourth pass still
        // takes its frame.
        if (++passes >= passLimit) {
            quit();
        }
        // ms is written only when a minimum is reported.
        if (minFrameAnswer) {
            *ms = minFrameMs;
        }
        return minFrameAnswer;
    }

    unsigned getTicks() const override {
        if (script.empty()) {
            // An extra read becomes a test failure instead of reading an empty deque.
            ADD_FAILURE() << "the loop read the clock more often than scripted";
            return 0;
        }
        const unsigned now = script.front();
        script.pop_front();
        return now;
    }

private:
    // Mutable because getTicks is const yet consumes the script.
    mutable std::deque<unsigned> script;
    int passLimit;
};

// Trace: starting at 1000, the passes see 100, 100, 5 and 30 ms, and each 100 becomes 30.
TEST(AppBaseLoopTest, ElapsedTimeIsClampedTo30AndTheRestIsDropped) {
    ScriptedApp app({1000, 1100, 1200, 1205, 1235}, 4);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.frames, std::vector<unsigned>({30, 30, 5, 30}));
}

// Deltas are 0, 7, 0 and 1: the two zero passes still count toward the four passes but record no
// frame.
TEST(AppBaseLoopTest, APassInTheSameMillisecondHasNoFrame) {
    ScriptedApp app({1000, 1000, 1007, 1007, 1008}, 4);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.passes, 4);
    EXPECT_EQ(app.frames, std::vector<unsigned>({7, 1}));
}

TEST(AppBaseLoopTest, APassWithoutAFrameStillTakesTheEvents) {
    ASSERT_NE(TestWindow::open(), nullptr);
    ScriptedApp app({500, 500}, 1);
    RecordingWindow screen(&app);
    app.processEvents();
    app.setCurrentWindow(&screen);
    SdlEvents::push(SdlEvents::key(SDL_KEYDOWN, SDLK_k, 0));
    EXPECT_EQ(app.run(), 0);
    EXPECT_TRUE(app.frames.empty());
    EXPECT_EQ(screen.calls, std::vector<std::string>({"keyDown " + std::to_string('k')}));
}

TEST(AppBaseLoopTest, MinimumFrameTimeSpinsWhileActive) {
    // Pass one reads 1005, spins through 1009 and 1014 and stops at 1017.
    ScriptedApp app({1000, 1005, 1009, 1014, 1017, 1033}, 2);
    app.minFrameAnswer = true;
    app.minFrameMs = 16;
    EXPECT_EQ(app.run(), 0);
    // Pass two reads 1033, which is 16 after 1017 and already meets the minimum. No ticks are
    // left, so the loop made exactly the scripted reads.
    EXPECT_EQ(app.frames, std::vector<unsigned>({17, 16}));
    EXPECT_EQ(app.ticksLeft(), 0u);
}

TEST(AppBaseLoopTest, NoSpinWhileInactive) {
    ASSERT_NE(TestWindow::open(), nullptr);
    ScriptedApp app({1000, 1005, 1008}, 2);
    app.minFrameAnswer = true;
    app.minFrameMs = 16;
    SdlEvents::push(SdlEvents::activation(SDL_APPINPUTFOCUS, 0));
    app.processEvents();
    ASSERT_FALSE(app.isActive());
    EXPECT_EQ(app.run(), 0);
    // While inactive each pass reads once, so 1005 and 1008 give frames of 5 and 3, both under 16.
    EXPECT_EQ(app.frames, std::vector<unsigned>({5, 3}));
}

TEST(AppBaseLoopTest, QuitDuringAPassFinishesThatPass) {
    ScriptedApp app({1000, 1010, 1020, 1030}, 100);
    app.frameAction = [](ScriptedApp& self) { self.quit(); };
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.frames, std::vector<unsigned>({10}));
    // Only one pass ran although the limit is 100, so the quit from onFrame stopped the loop after
    // that pass.
    EXPECT_EQ(app.passes, 1);
    app.shutdown();
    EXPECT_EQ(app.shutdowns, 1);
}

TEST(AppBaseLoopTest, AnExceptionEndsTheLoopAndIsLogged) {
    LogCapture log;
    ScriptedApp app({1000, 1010, 1020, 1030}, 100);
    app.frameAction = [](ScriptedApp&) { throw std::runtime_error("broken frame"); };
    // run() returns -1 rather than letting the exception escape; the frame was recorded before the
    // throw.
    EXPECT_EQ(app.run(), -1);
    EXPECT_EQ(app.frames, std::vector<unsigned>({10}));
    // Exactly one log line carries the source file prefix and one the fixed message, even for a
    // std::runtime_error.
    EXPECT_EQ(log.count("Base/App/AppBase.cpp : "), 1);
    EXPECT_EQ(log.count(" : Received unknown exception!"), 1);
}

// The real tick counter: frames that each take 100 ms advance by 30.
class SlowApp : public AppBase {
public:
    std::vector<unsigned> frames;

protected:
    // The sleep outlasts the 30 ms clamp, so each later frame is 30. The first frame depends on
    // startup time and is left unchecked.
    void onFrame(unsigned ms) override {
        frames.push_back(ms);
        SDL_Delay(100);
        if (frames.size() == 3) {
            quit();
        }
    }
};

TEST(AppBaseLoopTest, SlowFramesOnTheRealClockAreClamped) {
    SlowApp app;
    EXPECT_EQ(app.run(), 0);
    ASSERT_EQ(app.frames.size(), 3u);
    EXPECT_EQ(app.frames[1], 30u);
    EXPECT_EQ(app.frames[2], 30u);
}

// initialize succeeds only when the derived initialisation handed over a
// window, which the frame then owns.
class StartingApp : public AppBase {
public:
    explicit StartingApp(bool opensWindow) : opensWindow(opensWindow) {}
    int inits = 0;

protected:
    void onInit() override {
        ++inits;
        // Handing over nullptr is what makes initialize() return -1.
        adoptWindow(opensWindow ? TestWindow::handOver() : nullptr);
    }

private:
    bool opensWindow;
};

TEST(AppBaseLoopTest, InitializeNeedsAWindowFromTheDerivedInit) {
    StartingApp without(false);
    EXPECT_EQ(without.initialize(), -1);
    EXPECT_EQ(without.inits, 1);
    EXPECT_EQ(without.getWindow(), nullptr);
    {
        StartingApp with(true);
        EXPECT_EQ(with.initialize(), 0);
        ASSERT_NE(with.getWindow(), nullptr);
        // The adopted window is the GphWindow singleton, which the frame deletes when the block
        // ends.
        EXPECT_EQ(with.getWindow(), GphWindow::getInstance());
        with.shutdown();
    }
    // The frame deleted the window it owned.
    EXPECT_EQ(GphWindow::getInstance(), nullptr);
}

}  // namespace
