#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Base/App/AppBase.h"
#include "Game/Campaign/CampaignFlow.h"
#include "support/DrawingTest.h"
#include "support/TestWindow.h"

class GphWindow;

// Scaffolding of the campaign screens' tests: a stand-in for the in-game
// screen that writes down what its windows ask of it, an application frame
// over the test window, and colour probes of the drawn picture and of the
// picture files it was drawn from.

// Records every call as a line such as "start 17", "next", "previous",
// "closed" (the dialogue kept aside) or "scored 5000 3". A test may give it something to do when
// a dialogue reports that it is finished.
class RecordingFlow : public CampaignFlow {
public:
    std::vector<std::string> calls;
    std::vector<MissionWindow*> closedDialogues;
    // Runs inside onMissionWindowClosed, after the call is recorded.
    std::function<void(MissionWindow* dialogue)> onClosed;

    void startChapter(int chapter) override;
    void nextPage() override;
    void previousPage() override;
    void onMissionWindowClosed(MissionWindow* dialogue) override;
    void onChapterScored(int chapterTotal, MedalKind medal) override;
};

// An application frame that takes the test window over for one test.
class CampaignTestApp : public AppBase {
public:
    CampaignTestApp() { adoptWindow(TestWindow::handOver()); }
};

// A drawing test with the application frame and the stand-in screen.
class CampaignDrawingTest : public DrawingTest {
protected:
    void SetUp() override;

    CampaignTestApp* app() { return testApp.get(); }

    RecordingFlow flow;

private:
    std::unique_ptr<CampaignTestApp> testApp;
};

using Rgb = TestWindow::Pixel;

// The colour of a pixel of a picture in "Textures/", x from its left edge
// and y from its bottom row, as the game reads it.
Rgb texelOf(const std::string& picture, int x, int y);
// The largest difference of the three channels.
int colourDistance(const Rgb& a, const Rgb& b);
// Passes when the colours differ by at most the small error of filtering.
::testing::AssertionResult sameColour(const Rgb& seen, const Rgb& expected);
// The pixels of a window rectangle, row by row from the bottom.
std::vector<Rgb> readArea(int left, int bottom, int length, int width);
// How many pixels of two readings of one rectangle clearly differ.
int countChanged(const std::vector<Rgb>& before, const std::vector<Rgb>& after);
