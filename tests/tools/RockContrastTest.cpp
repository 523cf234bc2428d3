// Rocks seen in flight: every chapter that puts rocks or asteroid bases in
// space is built as the game builds it, and one rock of each picture and
// size it holds is drawn over the chapter's own backdrop under the chapter's
// own light, as the play area draws them, then read back from the window.
// The lit side of each rock must stand well clear of the backdrop behind it.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "Game/Chapters/ChapterBuilder.h"
#include "Game/Chapters/ChapterPlan.h"
#include "Game/Chapters/ChapterPlans.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/ChapterNumbers.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Player.h"
#include "support/ChapterEndRecorder.h"
#include "support/DrawingTest.h"

namespace {

// The square read round a rock (the largest picture is 80 units wide), in
// the part of the window where the chapter's backdrop is brightest.
const int kProbeSide = 96;
const double kBackdropDepth = -20;

// How far the lit side of a rock (the brightest quarter of its pixels) must
// stand above the backdrop behind it, in luma from 0 to 1, and by what
// factor. Chapter 19's light comes in low from the side: a flat rock there
// shows at under a quarter of its picture's brightness, so these bounds are
// what a light picture can reach there.
const double kLeastLitSideLift = 0.04;
const double kLeastLitSideRatio = 1.3;

using Frame = std::vector<TestWindow::Pixel>;

double luma(const TestWindow::Pixel& p) {
    return (0.299 * p.red + 0.587 * p.green + 0.114 * p.blue) / 255.0;
}

bool hasRocks(const ChapterPlan& plan) {
    return std::any_of(plan.steps.begin(), plan.steps.end(), [](const PlanStep& step) {
        return std::holds_alternative<AsteroidRow>(step) ||
               std::holds_alternative<AsteroidBaseRow>(step) ||
               std::holds_alternative<OrbitingAsteroids>(step) ||
               std::holds_alternative<AsteroidField>(step);
    });
}

struct Contrast {
    double litSide;   // mean luma of the rock's brightest quarter
    double backdrop;  // mean luma of the backdrop behind the whole rock
};

class RockContrastTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        std::srand(1);
        Explosion::initPools();
        player = std::make_unique<Player>(nullptr, Difficulty::Normal);
    }

    void TearDown() override {
        sector.reset();
        player.reset();
        Explosion::freePools();
    }

    void build(int chapter) {
        sector.reset();
        sector =
            std::make_unique<Sector>(nullptr, &ends, player.get(), Difficulty::Normal, chapter);
        buildChapter(*sector);
    }

    // The window square where the chapter's backdrop is brightest: the
    // backdrop moves with the camera, so it shows there all through a flight.
    void findBrightestSquare() {
        TestWindow::clear();
        sector->getBackdrop()->setCoord(
            ShpCoord(TestWindow::kWidth / 2.0, TestWindow::kHeight / 2.0, kBackdropDepth));
        sector->getBackdrop()->draw();
        glFinish();
        double brightest = -1;
        for (int y = 0; y + kProbeSide <= TestWindow::kHeight; y += kProbeSide / 2) {
            for (int x = 0; x + kProbeSide <= TestWindow::kWidth; x += kProbeSide / 2) {
                double sum = 0;
                for (const TestWindow::Pixel& p :
                     TestWindow::readPixels(x, y, kProbeSide, kProbeSide)) {
                    sum += luma(p);
                }
                if (sum > brightest) {
                    brightest = sum;
                    squareX = x;
                    squareY = y;
                }
            }
        }
    }

    // The rock in the brightest square, the camera and the backdrop where
    // the play area keeps them; then the backdrop alone, or with the rock
    // drawn under the chapter's light.
    Frame draw(Asteroid& rock, bool withRock) {
        TestWindow::clear();
        ShpCoord eye(rock.getX() - (squareX + kProbeSide / 2 - TestWindow::kWidth / 2),
                     rock.getY() - (squareY + kProbeSide / 2 - TestWindow::kHeight / 2), 0);
        player->setPositionCoord(rock.getCoord());
        window->getCamera()->setPosition(eye);
        eye.setZ(kBackdropDepth);
        sector->getBackdrop()->setCoord(eye);
        sector->getBackdrop()->draw();
        if (withRock) {
            window->enableLighting();
            sector->getLight()->draw();
            rock.draw();
            window->disableLighting();
        }
        glFinish();
        return TestWindow::readPixels(squareX, squareY, kProbeSide, kProbeSide);
    }

    Contrast measure(Asteroid& rock) {
        const Frame behind = draw(rock, false);
        const Frame shown = draw(rock, true);
        std::vector<double> rockLuma;
        double backdropSum = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const double over = luma(shown[i]), under = luma(behind[i]);
            if (std::abs(over - under) > 1 / 255.0) {
                rockLuma.push_back(over);
                backdropSum += under;
            }
        }
        if (rockLuma.empty()) {
            return Contrast{0, 0};
        }
        std::sort(rockLuma.rbegin(), rockLuma.rend());
        const std::size_t quarter = std::max<std::size_t>(1, rockLuma.size() / 4);
        double litSum = 0;
        for (std::size_t i = 0; i < quarter; ++i) {
            litSum += rockLuma[i];
        }
        return Contrast{litSum / quarter, backdropSum / rockLuma.size()};
    }

    ChapterEndRecorder ends;
    std::unique_ptr<Player> player;
    std::unique_ptr<Sector> sector;
    int squareX = 0, squareY = 0;  // lower-left window pixel of the square
};

TEST_F(RockContrastTest, EveryRockStandsOutFromEachBackdropItsChaptersPutBehindIt) {
    // Chapters that share a backdrop and a light show a rock alike.
    std::set<std::tuple<std::string, double, double, int, int>> seen;
    int measured = 0, bases = 0;
    for (int chapter = 1; chapter <= kLastChapter; ++chapter) {
        const ChapterPlan* plan = findChapterPlan(chapter);
        if (plan == nullptr || !hasRocks(*plan)) {
            continue;
        }
        build(chapter);
        ASSERT_NE(sector->getBackdrop(), nullptr) << chapter;
        ASSERT_NE(sector->getLight(), nullptr) << chapter;
        findBrightestSquare();
        const ShpCoord& light = *sector->getLight()->getCoord();
        for (Asteroid* rock : sector->getAsteroids()) {
            if (!seen.insert({plan->backdrop, light.getX(), light.getY(), rock->getKind(),
                              rock->getSize()})
                     .second) {
                continue;
            }
            SCOPED_TRACE("chapter " + std::to_string(chapter) + " over " + plan->backdrop +
                         ", kind " + std::to_string(rock->getKind()) + " size " +
                         std::to_string(rock->getSize()));
            const Contrast c = measure(*rock);
            EXPECT_GE(c.litSide - c.backdrop, kLeastLitSideLift);
            EXPECT_GE(c.litSide, c.backdrop * kLeastLitSideRatio);
            ++measured;
            bases += rock->isBase();
        }
    }
    EXPECT_GT(measured, 100);
    EXPECT_GT(bases, 0);
}

}  // namespace
