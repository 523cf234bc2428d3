// The speed of the running play area. A busy sector is built by hand (500
// asteroids, 100 ships of both sides fighting, a full list of shots) and
// measured three ways, each over the same frames from the same start: the
// frame update alone, the update with the drawing, and a bare loop that
// draws the same textured quads and lit spheres as the sector's drawing
// shows, at their sizes, straight through OpenGL. The figures are printed
// beside their goals: the update under 0.5 ms, the update and drawing
// within 1.3 times the bare loop.

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Base/Gph/GphBillboard.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Gph/GphWindow.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Projectile.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/Ships/AlienFighterShip.h"
#include "Game/Ships/EarthShip.h"

namespace {

// The window, as the game opens it.
const int kWindowWidth = 800;
const int kWindowHeight = 600;
const int kWindowDepth = 24;
const double kNearPlane = 1.0;
const double kFarPlane = 10000.0;
const double kFieldOfView = 45.0;
const double kHalfSize = 400.0;
const char* const kIconFile = "./Textures/iconwin.bmp";

// The busy sector.
const int kChapter = 2;
const int kNormal = 1;
const int kPlayAreaSize = 5000;
const int kAsteroids = 500;
const int kShipsPerSide = 50;
const int kLoneShots = 300;
const double kShotSpeed = 300;
const int kTough = 1000000;
const unsigned kSeed = 7;
const int kFrameMs = 16;
const double kFrameS = 0.016;
const int kWarmUpFrames = 120;
const int kTimedFrames = 600;
// Each figure is measured a few times over from the same start; the median
// counts, as the machine may be busy with other work.
const int kRepetitions = 5;

// A quad's length and width.
using Size = std::pair<double, double>;

// What a frame of the busy sector draws.
struct Shapes {
    std::vector<Size> quads;
    std::vector<double> spheres;  // radii
};

// Pictures drawn every frame whatever happens: the player's ship and
// shield, the minimap's background, frame and player icon, the status
// panel's score box, frame and shield bar and the digits of the score.
const Size kFixedPictures[] = {{40, 30},  {44, 34},   {110, 110}, {110, 110}, {4, 4},
                               {110, 42}, {100, 100}, {100, 100}, {10, 17},   {10, 17}};
// A flat rock in view, of middle size.
const double kFlatRockSide = 50;

// The bare loop's sphere and depths.
const int kSphereSlices = 10;
const double kDepth = -10;
const double kSphereDepth = -1000;

// The goals.
const double kUpdateGoalMs = 0.5;
const double kDrawRatioGoal = 1.3;

// A play area as busy as a big battle: ships of both sides fight across a
// field of rocks, shots fly everywhere.
class BusySector {
public:
    BusySector() : player(nullptr, kNormal) {
        std::srand(kSeed);
        sector = std::make_unique<Sector>(nullptr, nullptr, &player, kNormal, kChapter);
        sector->setObjectiveKind(ObjectiveKind::DestroyEnemies);
        player.setShield(kTough);
        addAsteroids();
        addShips();
        addLoneShots();
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            update();
        }
    }

    void update() {
        player.update(kFrameMs, kFrameS);
        sector->update(kFrameMs, kFrameS);
    }
    void draw() {
        GphWindow::getInstance()->clear();
        sector->draw();
        glFinish();
    }

    // What the drawing shows, by size: every textured quad (ships, shots,
    // flat rocks, explosion particles, the minimap's icons and the fixed
    // pictures) and every lit sphere.
    Shapes collectShapes() const {
        Shapes shapes;
        const SectorMap& map = sector->getSectorMap();
        for (const Ship* ship : sector->getShips()) {
            addIfInView(shapes, *ship);
            addIcon(shapes, map.findIcon(ship));
        }
        for (const Projectile* shot : sector->getProjectiles()) {
            addIfInView(shapes, *shot);
        }
        for (const Asteroid* rock : sector->getAsteroids()) {
            addIcon(shapes, map.findIcon(rock));
            if (!rock->isInView()) {
                continue;
            }
            if (rock->getKind() == Asteroid::kRoundKind) {
                shapes.spheres.push_back(rock->getCollisionRadius());
            } else {
                shapes.quads.push_back({kFlatRockSide, kFlatRockSide});
            }
        }
        for (Explosion* blast : sector->getExplosions()) {
            for (const GphObject* particle : blast->getParticles()) {
                const auto* rect = dynamic_cast<const GphRect*>(particle);
                if (rect != nullptr && rect->isInView()) {
                    shapes.quads.push_back({rect->getLength(), rect->getWidth()});
                }
            }
        }
        shapes.quads.insert(shapes.quads.end(), std::begin(kFixedPictures),
                            std::end(kFixedPictures));
        return shapes;
    }
    std::size_t countShots() const { return sector->getProjectiles().size(); }

private:
    static void addIfInView(Shapes& shapes, const Sprite& sprite) {
        if (sprite.isInView()) {
            shapes.quads.push_back({sprite.getLength(), sprite.getWidth()});
        }
    }
    static void addIcon(Shapes& shapes, const GphBillboard* icon) {
        if (icon != nullptr) {
            shapes.quads.push_back({icon->getLength(), icon->getWidth()});
        }
    }
    static double anywhere() { return std::rand() % kPlayAreaSize; }

    void addAsteroids() {
        for (int i = 0; i < kAsteroids; ++i) {
            Asteroid* rock =
                Asteroid::createDrifting(sector.get(), &player, static_cast<int>(anywhere()),
                                         static_cast<int>(anywhere()), std::rand() % 3, nullptr);
            sector->getAsteroids().push_back(rock);
            sector->getSectorMap().addAsteroid(rock);
        }
    }
    void addShips() {
        for (int i = 0; i < kShipsPerSide; ++i) {
            addShip(new AlienFighterShip(&player, sector.get(), anywhere(), anywhere()));
            addShip(new EarthShip(&player, sector.get(), anywhere(), anywhere()));
        }
    }
    void addShip(Ship* ship) {
        ship->setHull(kTough);
        sector->getShips().push_back(ship);
        if (ship->isEarthShip()) {
            sector->getSectorMap().addAlly(ship);
        } else {
            sector->getSectorMap().addEnemy(ship);
        }
    }
    void addLoneShots() {
        for (int i = 0; i < kLoneShots; ++i) {
            auto* shot = new Projectile(&player, sector.get(), "laser1.png", anywhere(), anywhere(),
                                        8, 8, Projectile::kAlienSide, Projectile::kShipShot);
            shot->setDamage(1);
            shot->setHeading(std::rand() % 360);
            shot->setSpeed(kShotSpeed);
            shot->setLifetime(kTough);
            sector->getProjectiles().push_back(shot);
        }
    }

    Player player;
    std::unique_ptr<Sector> sector;
};

// Each figure by benchmark name, in ms per frame, and what was drawn.
std::map<std::string, double> figures;
Shapes drawn;
std::size_t flyingShots = 0;

void BM_SectorUpdate(benchmark::State& state) {
    BusySector busy;
    for (auto _ : state) {
        busy.update();
    }
    flyingShots = busy.countShots();
}

void BM_SectorUpdateAndDraw(benchmark::State& state) {
    BusySector busy;
    for (auto _ : state) {
        busy.update();
        busy.draw();
    }
    drawn = busy.collectShapes();
}

// One textured rectangle, placed and drawn by plain OpenGL calls; the
// number spreads the rectangles over the screen.
void drawQuad(int number, const Size& size) {
    const double halfLength = size.first / 2;
    const double halfWidth = size.second / 2;
    glLoadIdentity();
    glTranslated(number * 37 % kWindowWidth - kHalfSize, number * 23 % kWindowHeight - 300, kDepth);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3d(-halfLength, -halfWidth, 0);
    glTexCoord2f(1, 0);
    glVertex3d(halfLength, -halfWidth, 0);
    glTexCoord2f(1, 1);
    glVertex3d(halfLength, halfWidth, 0);
    glTexCoord2f(0, 1);
    glVertex3d(-halfLength, halfWidth, 0);
    glEnd();
}

// The quads and spheres the sector's drawing showed, spread over the
// screen, each placed and drawn by plain OpenGL calls.
void BM_BareLoop(benchmark::State& state) {
    GphWindow* window = GphWindow::getInstance();
    window->getCamera()->setPosition(ShpCoord(0, 0, 0));
    GphTexture quadPicture("laser1.png", true, false);
    GphTexture spherePicture("asteroid1_cartoony2.png", false, true);
    GLUquadric* sphere = gluNewQuadric();
    gluQuadricTexture(sphere, GL_TRUE);
    gluQuadricNormals(sphere, GLU_SMOOTH);
    const GLfloat lightPosition[] = {0, 0, 1, 0};
    for (auto _ : state) {
        window->clear();
        glMatrixMode(GL_MODELVIEW);
        window->enableTexturing();
        window->enableBlending();
        quadPicture.bind();
        for (std::size_t i = 0; i < drawn.quads.size(); ++i) {
            drawQuad(static_cast<int>(i), drawn.quads[i]);
        }
        window->disableBlending();
        window->enableLighting();
        glEnable(GL_LIGHT0);
        glLoadIdentity();
        glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
        spherePicture.bind();
        for (std::size_t i = 0; i < drawn.spheres.size(); ++i) {
            glLoadIdentity();
            glTranslated(static_cast<int>(i) * 41 % kWindowWidth - kHalfSize,
                         static_cast<int>(i) * 29 % kWindowHeight - 300, kSphereDepth);
            gluSphere(sphere, drawn.spheres[i], kSphereSlices, kSphereSlices);
        }
        glDisable(GL_LIGHT0);
        window->disableLighting();
        glFinish();
    }
    gluDeleteQuadric(sphere);
}

BENCHMARK(BM_SectorUpdate)
    ->Iterations(kTimedFrames)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectorUpdateAndDraw)
    ->Iterations(kTimedFrames)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoop)
    ->Iterations(kTimedFrames)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The console table, with the median of every figure kept for the summary.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                figures[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void printSummary() {
    const double update = figures["BM_SectorUpdate"];
    const double updateAndDraw = figures["BM_SectorUpdateAndDraw"];
    const double bare = figures["BM_BareLoop"];
    std::printf(
        "\nBusy sector: %d asteroids, %d ships, %zu shots in flight; its drawing shows %zu "
        "textured quads and %zu lit spheres. Medians of %d runs of %d frames.\n",
        kAsteroids, 2 * kShipsPerSide, flyingShots, drawn.quads.size(), drawn.spheres.size(),
        kRepetitions, kTimedFrames);
    std::printf("%-30s %9s %12s %8s\n", "figure", "measured", "reference", "ratio");
    std::printf("%-30s %6.3f ms %9.3f ms %8.2f   (goal: below 1)\n", "frame update", update,
                kUpdateGoalMs, update / kUpdateGoalMs);
    std::printf("%-30s %6.3f ms %9.3f ms %8.2f   (goal: %.1f at most)\n",
                "update + draw vs. bare loop", updateAndDraw, bare, updateAndDraw / bare,
                kDrawRatioGoal);
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No video: %s\n", SDL_GetError());
        return 1;
    }
    std::unique_ptr<GphWindow> window(
        GphWindow::createInstance(kWindowWidth, kWindowHeight, kWindowDepth, false, true,
                                  kNearPlane, kFarPlane, kFieldOfView, kHalfSize, kIconFile));
    if (!window) {
        std::fprintf(stderr, "No window: %s\n", SDL_GetError());
        return 1;
    }
    Explosion::initPools();
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printSummary();
    Explosion::freePools();
    window.reset();
    SDL_Quit();
    return 0;
}
