/*
 * Gives bodies to the campaign test scaffolding: each RecordingFlow override appends its line to
 * calls, and the drawing fixture makes its application after the base setup. Free helpers compare
 * colours read back from the window with those read from picture files.
 */
#include "CampaignTestBench.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>

#include "Base/Gph/GphImage.h"

namespace {

// A pixel passes as the same colour within 12 per channel but only counts as changed beyond 24, so
// filtering drift is neither a failure nor a change.
const int kFilteringError = 12;
const int kChangedDistance = 24;

}  // namespace

void RecordingFlow::startChapter(int chapter) {
    calls.push_back("start " + std::to_string(chapter));
}

void RecordingFlow::nextPage() {
    calls.push_back("next");
}

void RecordingFlow::previousPage() {
    calls.push_back("previous");
}

void RecordingFlow::onMissionWindowClosed(MissionWindow* dialogue) {
    calls.push_back("closed");
    closedDialogues.push_back(dialogue);
    // The call is recorded first, so a callback that looks at calls already sees "closed".
    if (onClosed) {
        onClosed(dialogue);
    }
}

void RecordingFlow::onChapterScored(int chapterTotal, MedalKind medal) {
    calls.push_back("scored " + std::to_string(chapterTotal) + " " +
                    std::to_string(static_cast<int>(medal)));
}

void CampaignDrawingTest::SetUp() {
    DrawingTest::SetUp();
    testApp = std::make_unique<CampaignTestApp>();
}

Rgb texelOf(const std::string& picture, int x, int y) {
    Rgb texel = {0, 0, 0};
    GphImage* image = GphImage::load(picture, false);
    if (!image) {
        ADD_FAILURE() << "no picture " << picture;
        return texel;
    }
    // Bytes per pixel come from the depth: 24 bits gives 3 and 32 gives 4. Rows are width pixels
    // apart, and the first three bytes of a pixel are read as red, green and blue.
    const int bytes = static_cast<int>(image->getBitsPerPixel() / 8);
    const unsigned char* pixel =
        image->getPixels() + (static_cast<size_t>(y) * image->getWidth() + x) * bytes;
    texel = {pixel[0], pixel[1], pixel[2]};
    GphImage::release(image);
    return texel;
}

int colourDistance(const Rgb& a, const Rgb& b) {
    // For example, (60,60,60) against (70,55,60) gives max(10,5,0) = 10, within kFilteringError.
    return std::max(
        {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

::testing::AssertionResult sameColour(const Rgb& seen, const Rgb& expected) {
    if (colourDistance(seen, expected) <= kFilteringError) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "saw (" << int(seen.red) << ", " << int(seen.green) << ", " << int(seen.blue)
           << "), expected (" << int(expected.red) << ", " << int(expected.green) << ", "
           << int(expected.blue) << ")";
}

std::vector<Rgb> readArea(int left, int bottom, int length, int width) {
    std::vector<Rgb> pixels(static_cast<size_t>(length) * width);
    // Waits for drawing to finish before reading. Packing rows with no padding keeps a row of 5
    // three-byte pixels at 15 bytes rather than 16. The back buffer read here holds the frame just
    // drawn.
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(left, bottom, length, width, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

int countChanged(const std::vector<Rgb>& before, const std::vector<Rgb>& after) {
    int changed = 0;
    // Only the length that both readings share is compared.
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
        changed += colourDistance(before[i], after[i]) > kChangedDistance ? 1 : 0;
    }
    return changed;
}
