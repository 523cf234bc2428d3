/*
 * Turns a chapter's plan into the objects of its play area. buildChapter looks up the plan for the
 * sector's chapter and runs a short-lived ChapterBuilder over it. The builder reads the sector's
 * player, map and difficulty once and applies the plan's rules and backdrop. It always adds the
 * starfield and the default light, then lays any ground and places every step in order. Each step
 * is a variant that std::visit sends to the matching place overload. That overload creates the
 * objects and adds them to the sector's lists; planets, rocks, pickups, the comet and ships in
 * play also go on the sector map. Ships of wave runs are only stored by wave key.
 */
#include "Game/Chapters/ChapterBuilder.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <utility>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Game/Chapters/ChapterPlans.h"
#include "Game/Chapters/GroundPlan.h"
#include "Game/Chapters/ShipFactory.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Cloud.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayArea/Starfield.h"
#include "Game/PlayArea/TileMap.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/Ships/AlienAssaultShip.h"
#include "Game/Ships/SegmentedShip.h"

namespace {

// Where things stand in depth.
const double kBackdropDepth = -20;

// The backdrop covers the screen.
const double kBackdropLength = 800;
const double kBackdropWidth = 600;
const bool kOpaque = false;
const bool kNoModulation = false;
const bool kOwnsTexture = true;

// The light every chapter starts with: far away, specular only, no spot.
const ShpCoord kLightPlace(100000, 25000, 100000);
const float kLightPosition[4] = {0, 0, 0, 1};
const float kLightSpecular[4] = {1, 1, 1, 1};
const float kNoSpot = -1;

// Every ground tile is a square region of its picture.
const int kTileSide = 200;

// Random rocks come in three sizes.
const int kAsteroidSizes = 3;
// The asteroid field fills the corner squares of a 5000 square and leaves
// the cross between them free.
const int kFieldSize = 5000;
const int kFieldLaneLow = 2000;
const int kFieldLaneHigh = 3000;

// Clouds drift at one of three speeds, ten to a speed.
const int kCloudsPerSpeed = 10;
const double kCloudSpeeds[] = {25, 50, 75};

// A coordinate of the asteroid field: drawn again while it falls inside the
// lane through the centre.
int drawFieldCoordinate() {
    // Values run from 0 to 4999 and are drawn again while strictly between 2000 and 3000: a draw
    // of 2345 is redrawn, while 2000 and 3000 are kept. With x and y both drawn this way, each
    // rock lands in one of the four corner squares.
    int value = std::rand() % kFieldSize;
    while (value > kFieldLaneLow && value < kFieldLaneHigh) {
        value = std::rand() % kFieldSize;
    }
    return value;
}

// The command ships a gate brings in attack and launch escorts.
ShipRow arrivingCommandShip() {
    // A ship row of EarthCommandShip with no points, marked attacking and launching. makeShip is
    // given the arrival point separately.
    return ships(ShipType::EarthCommandShip, {}).attacking().launching();
}

double cloudSpeed(int index) {
    // Indexes 0 to 9 drift at 25, 10 to 19 at 50 and every later index at 75. Index 23 gives band
    // 2, and index 35 is held to band 2 as well.
    const int band = std::min(index / kCloudsPerSpeed, 2);
    return kCloudSpeeds[band];
}

}  // namespace

void buildChapter(Sector& sector) {
    // The builder is a temporary that lives only for this call.
    ChapterBuilder(sector).build(findChapterPlan(sector.getChapter()));
}

ChapterBuilder::ChapterBuilder(Sector& sector)
    : sector(sector),
      player(sector.getPlayer()),
      map(sector.getSectorMap()),
      difficulty(sector.getDifficulty()) {}

void ChapterBuilder::build(const ChapterPlan* plan) {
    // Rules and backdrop come before the starfield and light. Without a plan they are skipped, but
    // the starfield and light are still made, so the empty play area has both.
    if (plan != nullptr) {
        applyRules(*plan);
        addBackdrop(plan->backdrop);
    }
    sector.setStarfield(new Starfield(&sector, GphWindow::getInstance(), player));
    addLight();
    if (plan == nullptr) {
        LOG("ERROR! There is no chapter ", sector.getChapter(), ": its play area stays empty");
        return;
    }
    buildPlan(*plan);
}

void ChapterBuilder::applyRules(const ChapterPlan& plan) {
    // The play area keeps its size unless the plan gives one.
    if (plan.areaSide) {
        sector.setPlayAreaSize(*plan.areaSide);
    }
    sector.setBossFight(plan.bossFight);
    sector.setNearlyWonWithOneRescueLeft(plan.nearlyWonWithOneRescueLeft);
    sector.setLastBaseLeavesItem(plan.lastBaseLeavesItem);
    sector.setFirstFireUpgradeOnly(plan.firstFireUpgradeOnly);
    map.showDriftingRocksAsEnemies(plan.rocksAsEnemies);
}

void ChapterBuilder::addBackdrop(const std::string& picture) {
    // An empty picture name leaves the chapter without a backdrop.
    if (picture.empty()) {
        return;
    }
    // The 800 by 600 backdrop is centred on the middle of the play area, at depth -20.
    const ShpCoord centre(sector.getHalfWidth(), sector.getHalfHeight(), kBackdropDepth);
    sector.setBackdrop(new GphRect(kBackdropLength, kBackdropWidth, &centre,
                                   new GphAnimatedTexture(picture, kOpaque, kNoModulation),
                                   kOwnsTexture, GphObjectType::Rect));
}

void ChapterBuilder::addLight() {
    sector.setLight(new GphLight(&kLightPlace, GL_LIGHT0, kLightPosition, nullptr, nullptr,
                                 kLightSpecular, nullptr, kNoSpot, kNoSpot));
}

void ChapterBuilder::buildPlan(const ChapterPlan& plan) {
    // The light made by addLight is only moved here; a ground plan below then removes it.
    if (plan.light) {
        sector.getLight()->setCoord(*plan.light);
    }
    if (plan.playerHeadingDeg) {
        player->setHeading(*plan.playerHeadingDeg);
    }
    if (plan.ground != nullptr) {
        layGround(*plan.ground);
    }
    for (const PlanStep& step : plan.steps) {
        buildStep(step);
    }
    sector.setObjectiveKind(plan.objective);
    sector.setWaveInterval(plan.waveIntervalMs);
    sector.setAliensTargetPlayerOnly(plan.aliensTargetPlayerOnly);
}

void ChapterBuilder::layGround(const GroundPlan& ground) {
    // Ground chapters drop the light and move the player by whole pixels.
    sector.setLight(nullptr);
    player->setWholePixelMotion(true);
    auto* tiles =
        new TileMap(GphWindow::getInstance(), player, GroundPlan::kRows, GroundPlan::kColumns);
    sector.setTileMap(tiles);
    for (const GroundTile& tile : ground.tiles) {
        tiles->addTile(tile.id, tile.image, tile.transparency, tile.x, tile.y, kTileSide, kTileSide,
                       kNoModulation);
    }
    // The first text is the top row, stored at index kRows - 1, and each following text goes one
    // row lower.
    int row = GroundPlan::kRows - 1;
    for (const std::string& text : ground.rowsFromTop) {
        tiles->setRow(row--, text);
    }
}

void ChapterBuilder::buildStep(const PlanStep& step) {
    // std::visit calls the place overload that matches the step's type, so a new step type needs
    // its own overload.
    std::visit([this](const auto& row) { place(row); }, step);
}

// ---- Scenery ----

void ChapterBuilder::place(const PlanetRow& row) {
    const int x = static_cast<int>(row.at.x);
    const int y = static_cast<int>(row.at.y);
    const auto& axis = row.tiltAxis;
    // A ring picks the longer constructor, which also takes the ring's picture, radii and tilt.
    // The centre is cut to whole numbers.
    Planet* planet =
        row.ring ? new Planet(player, x, y, row.radius, row.tiltDeg, axis[0], axis[1], axis[2],
                              row.spinStartDeg, row.spinDegPerS, row.image, row.ring->image,
                              row.ring->outerRadius, row.ring->innerRadius, row.ring->tiltDeg)
                 : new Planet(player, x, y, row.radius, row.tiltDeg, axis[0], axis[1], axis[2],
                              row.spinStartDeg, row.spinDegPerS, row.image);
    sector.getPlanets().push_back(planet);
    map.addPlanet(planet);
}

void ChapterBuilder::place(const AsteroidRow& row) {
    Asteroid* rock = Asteroid::createDrifting(&sector, player, static_cast<int>(row.at.x),
                                              static_cast<int>(row.at.y), row.size, nullptr);
    sector.getAsteroids().push_back(rock);
    map.addAsteroid(rock);
}

void ChapterBuilder::place(const AsteroidBaseRow& row) {
    for (const PlanPoint& at : row.points) {
        Asteroid* base = Asteroid::createBase(&sector, player, at.x, at.y);
        sector.getAsteroids().push_back(base);
        map.addAsteroid(base);
    }
}

void ChapterBuilder::place(const OrbitingAsteroids& procedure) {
    for (int i = 0; i < procedure.count; ++i) {
        // Each rock gets a random size from 0 to 2 and is handed 0, 0 for its place.
        const int size = std::rand() % kAsteroidSizes;
        Asteroid* rock = Asteroid::createOrbiting(&sector, player, size, 0, 0);
        sector.getAsteroids().push_back(rock);
        map.addAsteroid(rock);
    }
}

void ChapterBuilder::place(const AsteroidField& procedure) {
    for (int i = 0; i < procedure.count; ++i) {
        const int size = std::rand() % kAsteroidSizes;
        const int x = drawFieldCoordinate();
        const int y = drawFieldCoordinate();
        // Going through the AsteroidRow overload puts each rock on both the sector's list and the
        // map.
        place(AsteroidRow{{static_cast<double>(x), static_cast<double>(y)}, size});
    }
}

void ChapterBuilder::place(const DriftingClouds& procedure) {
    for (int i = 0; i < procedure.count; ++i) {
        // Clouds land anywhere in the play area, so the modulo needs a non-zero width and height.
        // Clouds are not marked on the map.
        const double x = std::rand() % sector.getWidth();
        const double y = std::rand() % sector.getHeight();
        sector.getClouds().push_back(new Cloud(player, x, y, cloudSpeed(i)));
    }
}

void ChapterBuilder::place(const CometRow& row) {
    sector.setComet(new Comet(player, static_cast<int>(row.at.x), static_cast<int>(row.at.y)));
    // The map is given the comet the sector now holds.
    map.setComet(sector.getComet());
}

void ChapterBuilder::place(const CrystalRow& row) {
    for (const PlanPoint& at : row.points) {
        auto* crystal = new Crystal(player, row.kind, at.x, at.y);
        sector.getCrystals().push_back(crystal);
        map.addPowerup(crystal);
    }
}

void ChapterBuilder::place(const WormholeRow& row) {
    Wormhole::ArrivalMaker makeArrival;
    // Without command ships, the arrival maker stays empty.
    if (row.bringsCommandShips) {
        // The lambda copies the player and the sector pointer instead of capturing this, since the
        // builder is gone once buildChapter returns.
        makeArrival = [player = player, playArea = &sector](double x, double y) {
            return makeShip(arrivingCommandShip(), {x, y}, player, playArea);
        };
    }
    sector.setWormhole(new Wormhole(player, static_cast<int>(row.at.x), static_cast<int>(row.at.y),
                                    std::move(makeArrival)));
}

void ChapterBuilder::place(const PowerupRow& row) {
    // Pickups meant for other difficulties are not made at all.
    if (!includesDifficulty(row.difficulties, difficulty)) {
        return;
    }
    auto* pickup = new Powerup(player, row.kind, row.at.x, row.at.y);
    sector.getPowerups().push_back(pickup);
    map.addPowerup(pickup);
}

// ---- Ships ----

void ChapterBuilder::place(const ShipRow& row) {
    if (!includesDifficulty(row.difficulties, difficulty)) {
        return;
    }
    for (const PlanPoint& at : row.points) {
        Ship* ship = makeRowShip(row, at);
        // A point that makeShip turns down is skipped, and the rest of the row still goes on.
        if (ship == nullptr) {
            continue;
        }
        putInPlay(ship, row.icon);
        // Segments follow their head into the ship list, each marked as an enemy.
        if (row.segments > 0) {
            addSegments(ship, row.segments);
        }
    }
}

void ChapterBuilder::place(const WaveRun& run) {
    // Each difficulty has its own number of passes, and pass N makes the wave stored under key
    // firstKey + N - 1. With firstKey 10 and three passes, keys 10, 11 and 12 are filled, and a
    // row with fromPass 2 joins only the waves under 11 and 12.
    const int passes = run.passes[difficultyNumber(difficulty)];
    for (int pass = 1; pass <= passes; ++pass) {
        std::list<Ship*> wave;
        for (const ShipRow& row : run.rows) {
            if (pass < row.fromPass || !includesDifficulty(row.difficulties, difficulty)) {
                continue;
            }
            for (const PlanPoint& at : row.points) {
                if (Ship* ship = makeRowShip(row, at)) {
                    // Wave ships are neither put in the ship list nor marked on the map here.
                    wave.push_back(ship);
                }
            }
        }
        // A pass whose rows all drop out still stores an empty wave under its key.
        sector.getWaves().insert({run.firstKey + pass - 1, wave});
    }
}

Ship* ChapterBuilder::makeRowShip(const ShipRow& row, const PlanPoint& at) {
    Ship* ship = makeShip(row, at, player, &sector);
    if (ship == nullptr) {
        return nullptr;
    }
    // Overrides apply in this order, so atTopSpeed replaces any speed set just before it.
    if (row.ageMs) {
        ship->setAge(*row.ageMs);
    }
    if (row.headingDeg) {
        ship->setHeading(*row.headingDeg);
    }
    if (row.hull) {
        ship->setHull(*row.hull);
    }
    if (row.speed) {
        ship->setSpeed(*row.speed);
    }
    if (row.atTopSpeed) {
        ship->setSpeed(ship->getMaxSpeed());
    }
    if (row.inactive) {
        ship->setActive(false);
    }
    if (row.guardRange) {
        // A guard range needs a row whose type makes an AlienAssaultShip; for any other ship, the
        // reference cast throws std::bad_cast.
        dynamic_cast<AlienAssaultShip&>(*ship).guardPosition(*row.guardRange);
    }
    if (row.alpha) {
        ship->setAlpha(*row.alpha);
    }
    return ship;
}

void ChapterBuilder::putInPlay(Ship* ship, ShipIcon icon) {
    sector.getShips().push_back(ship);
    // BySide is resolved from the ship: a non-Earth ship is an enemy, an Earth JovianShip is
    // Jovian, and any other Earth ship is an ally.
    if (icon == ShipIcon::BySide) {
        const bool jovian = ship->getType() == ShipType::JovianShip;
        icon = !ship->isEarthShip() ? ShipIcon::Enemy : jovian ? ShipIcon::Jovian : ShipIcon::Ally;
    }
    switch (icon) {
        case ShipIcon::Enemy:
            map.addEnemy(ship);
            break;
        case ShipIcon::Ally:
            map.addAlly(ship);
            break;
        case ShipIcon::Jovian:
            map.addJovian(ship);
            break;
        // The icon can no longer be BySide here, and this case does nothing.
        case ShipIcon::BySide:
            break;
    }
}

void ChapterBuilder::addSegments(Ship* head, int count) {
    std::list<Ship*> segments;
    // The head must be a SegmentedShip, or the reference cast throws std::bad_cast. The new
    // segments come back in the list.
    dynamic_cast<SegmentedShip&>(*head).spawnSegments(count, segments);
    for (Ship* segment : segments) {
        putInPlay(segment, ShipIcon::Enemy);
    }
}
