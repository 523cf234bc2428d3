// The speed of the running play area. A busy sector is built by hand (500
// asteroids, 100 ships of both sides fighting, a full list of shots) and
// measured over the same frames from the same start: the frame update
// alone, then the update with the drawing, each frame's drawing beside a
// bare loop making the same drawing calls with the same states straight
// through OpenGL (each drawing timed twice, in turn, the faster counting).
// Then the busy sector's update against the update of one with three and
// ten times its objects over three and ten times its area, measured in
// turns so that the machine's load weighs on each alike. The figures are
// printed beside their goals: the update under 0.5 ms, the update and
// drawing within 1.3 times the bare loop, the bigger sectors' updates
// within 1.2 times the busy sector's times three and ten.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BareLoop.h"
#include "Base/Gph/GphWindow.h"
#include "BenchWindow.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/AlienFighterShip.h"
#include "Game/Ships/EarthShip.h"

namespace {

// The busy sector.
const int kChapter = 2;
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

// The bigger sectors, by how many times the busy sector's objects they hold;
// they are measured in turns with it, so many frames a turn.
const int kScales[] = {3, 10};
const int kScaleTurns = 10;
const int kFramesPerTurn = 60;

// The goals.
const double kUpdateGoalMs = 0.5;
const double kDrawRatioGoal = 1.3;
const double kScaleRatioGoal = 1.2;

// A play area as busy as a big battle: ships of both sides fight across a
// field of rocks, shots fly everywhere. A bigger one holds so many times the
// objects over as many times the area, each as crowded.
class BusySector {
public:
    explicit BusySector(int scale = 1)
        : player(nullptr, Difficulty::Normal),
          scale(scale),
          side(static_cast<int>(std::lround(kPlayAreaSize * std::sqrt(scale)))) {
        std::srand(kSeed);
        sector = std::make_unique<Sector>(nullptr, nullptr, &player, Difficulty::Normal, kChapter);
        sector->resize(side, side);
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

    DrawnShapes shapes() { return DrawnShapes::of(*sector); }
    std::size_t countShots() const { return sector->getProjectiles().size(); }

private:
    double anywhere() const { return std::rand() % side; }

    void addAsteroids() {
        for (int i = 0; i < kAsteroids * scale; ++i) {
            Asteroid* rock =
                Asteroid::createDrifting(sector.get(), &player, static_cast<int>(anywhere()),
                                         static_cast<int>(anywhere()), std::rand() % 3, nullptr);
            sector->getAsteroids().push_back(rock);
            sector->getSectorMap().addAsteroid(rock);
        }
    }
    void addShips() {
        for (int i = 0; i < kShipsPerSide * scale; ++i) {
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
        for (int i = 0; i < kLoneShots * scale; ++i) {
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
    int scale;
    int side;
    std::unique_ptr<Sector> sector;
};

using Clock = std::chrono::steady_clock;

// The bare loop's milliseconds a frame, kept beside the update and drawing.
const char* const kBareLoopCounter = "bare_loop_ms";
const double kMillisecondsPerSecond = 1000;

// Each figure by benchmark name (the bare loop by its counter), in ms per
// frame, and what the last frame drew.
std::map<std::string, double> figures;
DrawCounts drawn;
std::size_t flyingShots = 0;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_SectorUpdate(benchmark::State& state) {
    BusySector busy;
    for (auto _ : state) {
        busy.update();
    }
    flyingShots = busy.countShots();
}

// Times a piece of work and returns its milliseconds.
template <typename Work>
double timed(Work work) {
    const Clock::time_point start = Clock::now();
    work();
    return millisecondsSince(start);
}

// Each frame is updated, timed; then its drawing is timed, recorded
// (untimed) and made by the bare loop straight through OpenGL, timed; both
// drawings are then timed once more, in turn, and the faster of each
// counts, so that both weigh the same frame under the same load.
void BM_SectorUpdateAndDraw(benchmark::State& state) {
    BusySector busy;
    BareLoop bare;
    double bareMs = 0;
    for (auto _ : state) {
        const double updateMs = timed([&busy] { busy.update(); });
        double drawMs = timed([&busy] { busy.draw(); });
        const DrawnShapes shapes = busy.shapes();
        double bareDrawMs = timed([&bare, &shapes] { bare.draw(shapes); });
        drawMs = std::min(drawMs, timed([&busy] { busy.draw(); }));
        bareDrawMs = std::min(bareDrawMs, timed([&bare, &shapes] { bare.draw(shapes); }));
        state.SetIterationTime((updateMs + drawMs) / kMillisecondsPerSecond);
        bareMs += bareDrawMs;
        drawn = shapes.counts;
    }
    state.counters[kBareLoopCounter] = bareMs / static_cast<double>(state.iterations());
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
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The median time of a frame's update, in ms, of the busy sector and of each
// bigger one, measured in turns of so many frames each.
std::map<int, double> updateByScale() {
    std::map<int, std::unique_ptr<BusySector>> sectors;
    std::map<int, std::vector<double>> turnsMs;
    sectors[1] = std::make_unique<BusySector>();
    for (int scale : kScales) {
        sectors[scale] = std::make_unique<BusySector>(scale);
    }
    for (int turn = 0; turn < kScaleTurns; ++turn) {
        for (auto& [scale, busy] : sectors) {
            const auto start = std::chrono::steady_clock::now();
            for (int frame = 0; frame < kFramesPerTurn; ++frame) {
                busy->update();
            }
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - start;
            turnsMs[scale].push_back(spent.count() / kFramesPerTurn);
        }
    }
    std::map<int, double> medians;
    for (auto& [scale, times] : turnsMs) {
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        medians[scale] = times[times.size() / 2];
    }
    return medians;
}

// The console table, with the median of every figure kept for the summary.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                figures[run.run_name.function_name] = run.GetAdjustedRealTime();
                const auto bare = run.counters.find(kBareLoopCounter);
                if (bare != run.counters.end()) {
                    figures[kBareLoopCounter] = bare->second;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void printSummary(const std::map<int, double>& byScale) {
    const double update = figures["BM_SectorUpdate"];
    const double updateAndDraw = figures["BM_SectorUpdateAndDraw"];
    const double bare = figures[kBareLoopCounter];
    std::printf(
        "\nBusy sector: %d asteroids, %d ships, %zu shots in flight; its last frame makes "
        "%ld triangles and %ld lit spheres. Medians of %d runs of %d frames.\n",
        kAsteroids, 2 * kShipsPerSide, flyingShots, drawn.triangles, drawn.spheres, kRepetitions,
        kTimedFrames);
    std::printf(
        "Bigger sectors: the busy one's objects and area times 3 and 10, their update and the "
        "busy one's taken in turns; medians of %d turns of %d frames.\n",
        kScaleTurns, kFramesPerTurn);
    std::printf("%-30s %9s %12s %8s\n", "figure", "measured", "reference", "ratio");
    std::printf("%-30s %6.3f ms %9.3f ms %8.2f   (goal: below 1)\n", "busy sector update", update,
                kUpdateGoalMs, update / kUpdateGoalMs);
    std::printf("%-30s %6.3f ms %9.3f ms %8.2f   (goal: %.1f at most)\n",
                "busy sector vs. bare loop", updateAndDraw, bare, updateAndDraw / bare,
                kDrawRatioGoal);
    const double busy = byScale.at(1);
    for (int scale : kScales) {
        const double bigger = byScale.at(scale);
        const std::string name = "busy sector " + std::to_string(scale) + "x update";
        std::printf("%-30s %6.3f ms %9.3f ms %8.2f   (goal: %.1f at most)\n", name.c_str(), bigger,
                    scale * busy, bigger / (scale * busy), kScaleRatioGoal);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<GphWindow> window = openBenchWindow();
    if (!window) {
        return 1;
    }
    Explosion::initPools();
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const std::map<int, double> byScale = updateByScale();
    printSummary(byScale);
    Explosion::freePools();
    window.reset();
    SDL_Quit();
    return 0;
}
