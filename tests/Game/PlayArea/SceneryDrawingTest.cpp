// A hand-built play area holding one of every kind of scenery and effect,
// drawn back to front as the play area draws itself, and probed pixel by
// pixel.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphRect.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Cloud.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Starfield.h"
#include "Game/PlayArea/TileMap.h"
#include "Game/PlayArea/Web.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/Ships/EarthCommandShip.h"
#include "support/PlayAreaTest.h"

namespace {

// The parts of the scene, back to front.
enum Layer {
    // The parts run in the order drawWithout draws them. The test walks every value from Backdrop
    // up to kLayerCount, so a new part needs its own enumerator here, a branch in drawWithout and
    // usually a probe.
    Backdrop,
    Stars,
    Ground,
    Gate,
    PlanetLayer,
    Rock,
    CloudLayer,
    WebLayer,
    CommandShip,
    CrystalLayer,
    CometLayer,
    PlayerShip,
    Blast,
    // This is not a part. Passing it to drawWithout leaves nothing out, and it bounds the test's
    // loop over the parts.
    kLayerCount
};

// A pixel whose colour must differ from the whole frame when its layer, and only its layer, is
// left out.
struct Probe {
    Layer layer;
    // x and y index the frame that readFrame returns, so row y is counted from the first row
    // glReadPixels gives back.
    int x;
    int y;
};

// Window pixels where each part shows and no other part but the backdrop
// and the stars does (the cloud's lies over the ground).
const Probe kProbes[] = {{Backdrop, 775, 25},      {Ground, 150, 50},       {Gate, 160, 470},
                         {PlanetLayer, 640, 440},  {PlanetLayer, 505, 440}, {Rock, 560, 300},
                         {CloudLayer, 400, 100},   {WebLayer, 250, 300},    {CommandShip, 640, 150},
                         {CrystalLayer, 330, 420}, {CometLayer, 520, 545},  {PlayerShip, 400, 300},
                         {Blast, 130, 300}};

using Frame = std::vector<TestWindow::Pixel>;

class SceneryDrawingTest : public PlayAreaTest {
protected:
    // The player stands near a corner of the play area, so that most of the
    // scene lies across its edges.
    static constexpr double kPlayerX = 4900;
    // The window spans world x 4500..5300 and y -200..400, so window columns past 500 and rows
    // below 200 land across the 5000 edge. For example, worldY(50) = wrapped(-150) = 4850.
    static constexpr double kPlayerY = 100;

    // The pools are set up before build(), because build() creates an explosion. The player is
    // placed and updated before the camera looks at it.
    void SetUp() override {
        PlayAreaTest::SetUp();
        Explosion::initPools();
        player->setPosition(kPlayerX, kPlayerY, -10);
        player->update(0, 0);
        lookAt(kPlayerX, kPlayerY);
        build();
    }
    // The pools are freed only after the base teardown has run.
    void TearDown() override {
        PlayAreaTest::TearDown();
        Explosion::freePools();
    }

    // The stored (wrapped) world point shown at a window pixel.
    static double worldX(int x) { return wrapped(kPlayerX - 400 + x); }
    static double worldY(int y) { return wrapped(kPlayerY - 300 + y); }
    // This folds a value by only one span of 5000, which is enough for the -200..5300 that worldX
    // and worldY can produce. Both 0 and 5000 stay as they are.
    static double wrapped(double value) {
        return value < 0 ? value + 5000 : (value > 5000 ? value - 5000 : value);
    }

    // Each part is placed at the world point under its probe pixel. For example, the planet sits
    // at worldX(640) = wrapped(5140) = 140. The 800x600 backdrop centred on the player covers the
    // whole window.
    void build() {
        auto* backdrop = new GphRect(800, 600, nullptr,
                                     new GphAnimatedTexture("nebula_faint1.png", false, false),
                                     true, GphObjectType::Rect);
        backdrop->setCoord(ShpCoord(kPlayerX, kPlayerY, -20));
        sector->setBackdrop(backdrop);
        sector->setStarfield(new Starfield(sector.get(), window, player.get()));
        const float position[] = {0, 0, 0, 1};
        const float specular[] = {1, 1, 1, 1};
        const ShpCoord lightPlace(100000, 25000, 100000);
        sector->setLight(new GphLight(&lightPlace, GL_LIGHT0, position, nullptr, nullptr, specular,
                                      nullptr, -1, -1));
        // One cell of ground, at window (100..300, 0..200): row 24, column 23.
        auto* ground = new TileMap(window, player.get(), 25, 25);
        // Tile number 1 is one 200x200 image, matching the cell size named above.
        ground->addTile(1, "planettiles1.png", false, 0, 0, 200, 200, false);
        // The row has 25 entries, one for each column of the 25-wide map. Only the 24th entry uses
        // tile 1.
        ground->setRow(24, "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0");
        sector->setTileMap(ground);
        // The gate is centred at window x 120, while its probe checks x 160.
        sector->setWormhole(new Wormhole(player.get(), worldX(120), worldY(470), nullptr));
        sector->getPlanets().push_back(new Planet(player.get(), worldX(640), worldY(440), 90, 270,
                                                  1, 0, 0, 20, 5, "saturn_cartoony2.png",
                                                  "saturn_rings.png", 160, 110, 60));
        sector->getAsteroids().push_back(Asteroid::createDrifting(
            sector.get(), player.get(), worldX(560), worldY(300), Asteroid::kLarge, nullptr));
        sector->getClouds().push_back(new Cloud(player.get(), worldX(400), worldY(100), 25));
        sector->getWebs().push_back(new Web(player.get(), worldX(250), worldY(300)));
        // Only the command ship has drawExtra called, just before its draw.
        sector->getShips().push_back(new EarthCommandShip(player.get(), sector.get(), worldX(640),
                                                          worldY(150), false, false));
        sector->getCrystals().push_back(
            new Crystal(player.get(), Crystal::kData, worldX(330), worldY(420)));
        sector->setComet(new Comet(player.get(), worldX(400), worldY(560)));
        // The blast sits at depth -10, the player's own depth.
        sector->getExplosions().push_back(Explosion::create(player.get(),
                                                            ShpCoord(worldX(130), worldY(300), -10),
                                                            0, ExplosionSize::Medium, false));
    }

    // Back to front, as the play area draws itself, leaving out one part.
    Frame drawWithout(Layer left) {
        // Each frame starts from a cleared window, so two frames differ only where the left-out
        // part drew.
        TestWindow::clear();
        lookAt(kPlayerX, kPlayerY);
        const auto shown = [left](Layer layer) { return layer != left; };
        if (shown(Backdrop)) {
            sector->getBackdrop()->draw();
        }
        if (shown(Stars)) {
            sector->getStarfield()->draw();
        }
        if (shown(Ground)) {
            sector->getTileMap()->draw();
        }
        if (shown(Gate)) {
            sector->getWormhole()->draw();
        }
        // Lighting is on only for the planet and the rock. The light itself is drawn every time,
        // whichever part is left out.
        window->enableLighting();
        sector->getLight()->draw();
        if (shown(PlanetLayer)) {
            sector->getPlanets().front()->draw();
        }
        if (shown(Rock)) {
            sector->getAsteroids().front()->draw();
        }
        window->disableLighting();
        if (shown(CloudLayer)) {
            sector->getClouds().front()->draw();
        }
        if (shown(WebLayer)) {
            sector->getWebs().front()->draw();
        }
        if (shown(CommandShip)) {
            sector->getShips().front()->drawExtra();
            sector->getShips().front()->draw();
        }
        if (shown(CrystalLayer)) {
            sector->getCrystals().front()->draw();
        }
        if (shown(CometLayer)) {
            sector->getComet()->draw();
        }
        if (shown(PlayerShip)) {
            player->draw();
        }
        if (shown(Blast)) {
            sector->getExplosions().front()->draw();
        }
        return readFrame();
    }

    // glFinish waits until all drawing is done. Pack alignment 1 stops row padding from breaking
    // the frame's flat layout. The back buffer is read, so the scene never needs to be swapped
    // onto the screen.
    static Frame readFrame() {
        Frame frame(TestWindow::kWidth * TestWindow::kHeight);
        glFinish();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight, GL_RGB, GL_UNSIGNED_BYTE,
                     frame.data());
        return frame;
    }

    // The frame is stored row by row: pixel (x, y) lies at y * kWidth + x.
    static const TestWindow::Pixel& at(const Frame& frame, int x, int y) {
        return frame[static_cast<size_t>(y * TestWindow::kWidth + x)];
    }

    // Only the three colour channels are compared.
    static bool same(const TestWindow::Pixel& a, const TestWindow::Pixel& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
};

TEST_F(SceneryDrawingTest, EveryPartShowsAtItsPlaceAcrossTheEdgesAndNowhereElse) {
    // Since no part equals kLayerCount, this is the whole scene.
    const Frame whole = drawWithout(kLayerCount);
    for (int layer = Backdrop; layer < kLayerCount; ++layer) {
        SCOPED_TRACE(layer);
        const Frame without = drawWithout(static_cast<Layer>(layer));
        // No probe belongs to the stars, so their test counts changed pixels over the whole frame
        // instead.
        if (layer == Stars) {
            // 150 of the 200 stars show; each is a few pixels.
            int changed = 0;
            for (size_t index = 0; index < whole.size(); ++index) {
                changed += same(whole[index], without[index]) ? 0 : 1;
            }
            EXPECT_GT(changed, 150);
            continue;
        }
        for (const Probe& probe : kProbes) {
            SCOPED_TRACE(testing::Message() << "probe " << probe.x << ", " << probe.y);
            const bool drawnHere = probe.layer == layer;
            // A probe's pixel must change exactly when its own layer is the one left out.
            // Comparing `same` against drawnHere checks both directions at once.
            EXPECT_NE(same(at(whole, probe.x, probe.y), at(without, probe.x, probe.y)), drawnHere);
            // The backdrop's own probe is the first in kProbes, so only that probe is checked for
            // it.
            if (layer == Backdrop) {
                break;  // it lies under everything
            }
        }
    }
}

}  // namespace
