#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Base/Shp/ShpCoord.h"
#include "Game/PlayArea/ObjectiveKind.h"
#include "Game/PlayArea/PowerupKind.h"
#include "Game/PlayAreaCore/Difficulty.h"
#include "Game/Ships/ShipType.h"

// The content of a chapter written as data: the rows of what it places, in
// the order they are built, which is also their order in the play area's
// lists. The chapter builder reads a plan and makes the objects; nothing
// here makes anything itself.

struct GroundPlan;

// A place in the play area, in world units, y upwards.
struct PlanPoint {
    double x;
    double y;
};

// The difficulties a row is built on, as a set of bits.
using DifficultySet = unsigned;
constexpr DifficultySet kOnEasy = 1u << 0;
constexpr DifficultySet kOnNormal = 1u << 1;
constexpr DifficultySet kOnHard = 1u << 2;
constexpr DifficultySet kOnEveryDifficulty = kOnEasy | kOnNormal | kOnHard;
inline bool includesDifficulty(DifficultySet set, Difficulty difficulty) {
    return (set & (1u << difficultyNumber(difficulty))) != 0;
}

// The icon a ship placed in play gets on the minimap. By side: enemy for
// the alien side, jovian for a jovian escort, ally for the other earth-side
// ships.
enum class ShipIcon { BySide, Enemy, Ally, Jovian };

// Ships of one class, one per point, each given the same construction
// arguments and the same calls before it is handed over.
struct ShipRow {
    ShipType type;
    std::vector<PlanPoint> points;
    // Earth command ships and jovian base ships.
    bool attacks = false;
    bool launchesEscorts = false;
    // Disabled ships.
    bool earthSide = false;
    bool jovian = false;
    // Space stations.
    int variant = 0;
    // The calls made on each new ship, in this order.
    std::optional<int> ageMs = std::nullopt;
    std::optional<double> headingDeg = std::nullopt;
    std::optional<int> hull = std::nullopt;
    std::optional<double> speed = std::nullopt;
    bool atTopSpeed = false;
    bool inactive = false;
    std::optional<double> guardRange = std::nullopt;
    std::optional<float> alpha = std::nullopt;
    // The follower segments a chain's head placed in play is given.
    int segments = 0;
    ShipIcon icon = ShipIcon::BySide;
    DifficultySet difficulties = kOnEveryDifficulty;
    // In a run of waves: built in the pass with this number (from 1) and
    // every later one.
    int fromPass = 1;

    ShipRow& attacking() { return set(attacks, true); }
    ShipRow& launching() { return set(launchesEscorts, true); }
    ShipRow& disabled(bool onEarthSide, bool isJovian) {
        earthSide = onEarthSide;
        jovian = isJovian;
        return *this;
    }
    ShipRow& stationVariant(int value) { return set(variant, value); }
    ShipRow& age(int ms) { return set(ageMs, ms); }
    ShipRow& heading(double degrees) { return set(headingDeg, degrees); }
    ShipRow& hullPoints(int value) { return set(hull, value); }
    ShipRow& startSpeed(double value) { return set(speed, value); }
    ShipRow& topSpeed() { return set(atTopSpeed, true); }
    ShipRow& passive() { return set(inactive, true); }
    ShipRow& guarding(double range) { return set(guardRange, range); }
    ShipRow& seeThrough(float value) { return set(alpha, value); }
    ShipRow& withSegments(int count) { return set(segments, count); }
    ShipRow& shownAs(ShipIcon value) { return set(icon, value); }
    ShipRow& onlyOn(DifficultySet chosen) { return set(difficulties, chosen); }
    ShipRow& fromWavePass(int pass) { return set(fromPass, pass); }

private:
    template <typename Field, typename Value>
    ShipRow& set(Field& field, const Value& value) {
        field = value;
        return *this;
    }
};

// Rows built once per pass into a new wave, the passes under the keys
// firstKey, firstKey + 1, ...; the number of passes by difficulty.
struct WaveRun {
    int firstKey;
    std::array<int, 3> passes;
    std::vector<ShipRow> rows;

    WaveRun& passesByDifficulty(int easy, int normal, int hard) {
        passes = {easy, normal, hard};
        return *this;
    }
};

// The ring of a ringed planet: two half discs of the picture.
struct PlanetRing {
    std::string image;
    double outerRadius;
    double innerRadius;
    double tiltDeg;
};

struct PlanetRow {
    PlanPoint at;
    int radius;
    int tiltDeg;
    std::array<int, 3> tiltAxis;
    int spinStartDeg;
    double spinDegPerS;
    std::string image;
    std::optional<PlanetRing> ring;
};

// A rock flying straight on in a direction of its own.
struct AsteroidRow {
    PlanPoint at;
    int size;
};

struct AsteroidBaseRow {
    std::vector<PlanPoint> points;
};

// Rocks of random sizes circling the centre of the play area.
struct OrbitingAsteroids {
    int count;
};

// Rocks of random sizes at random places in the four corner squares.
struct AsteroidField {
    int count;
};

// Clouds at random places, the first ten slowest.
struct DriftingClouds {
    int count;
};

struct CometRow {
    PlanPoint at;
};

struct CrystalRow {
    int kind;
    std::vector<PlanPoint> points;
};

struct WormholeRow {
    PlanPoint at;
    bool bringsCommandShips;
};

struct PowerupRow {
    PowerupKind kind;
    PlanPoint at;
    DifficultySet difficulties = kOnEveryDifficulty;
};

using PlanStep =
    std::variant<PlanetRow, AsteroidRow, AsteroidBaseRow, OrbitingAsteroids, AsteroidField,
                 DriftingClouds, CometRow, CrystalRow, WormholeRow, PowerupRow, ShipRow, WaveRun>;

// One chapter: its backdrop picture (none when empty), objective, the rules
// its play area is given before anything is built, the settings made before
// its rows, and its steps.
struct ChapterPlan {
    int chapter;
    std::string backdrop;
    ObjectiveKind objective;
    // The side of the square play area, in units; the standard one when none.
    std::optional<int> areaSide = std::nullopt;
    // A boss of the chapter in play brings in the boss music.
    bool bossFight = false;
    // The music hears the chapter nearly won once one disabled ship is left
    // to rescue.
    bool nearlyWonWithOneRescueLeft = false;
    // The last alien base destroyed leaves the item the objective asks for.
    bool lastBaseLeavesItem = false;
    // The minimap marks the drifting rocks as enemies.
    bool rocksAsEnemies = false;
    // Destroyed ships and rocks offer only the first fire upgrade, and only
    // while none is floating.
    bool firstFireUpgradeOnly = false;
    // Where the chapter moves the light; a ground chapter has none.
    std::optional<ShpCoord> light;
    std::optional<double> playerHeadingDeg = std::nullopt;
    const GroundPlan* ground = nullptr;  // the tiled surface of a ground chapter
    int waveIntervalMs = 0;
    bool aliensTargetPlayerOnly = false;
    std::vector<PlanStep> steps;

    ChapterPlan(int chapter, std::string backdrop, ObjectiveKind objective)
        : chapter(chapter), backdrop(std::move(backdrop)), objective(objective) {}

    ChapterPlan& playAreaSide(int units) {
        areaSide = units;
        return *this;
    }
    ChapterPlan& withBossFight() {
        bossFight = true;
        return *this;
    }
    ChapterPlan& nearlyWonAtTheLastRescue() {
        nearlyWonWithOneRescueLeft = true;
        return *this;
    }
    ChapterPlan& lastBaseLeavesTheItem() {
        lastBaseLeavesItem = true;
        return *this;
    }
    ChapterPlan& rocksShownAsEnemies() {
        rocksAsEnemies = true;
        return *this;
    }
    ChapterPlan& dropsOnlyTheFirstFireUpgrade() {
        firstFireUpgradeOnly = true;
        return *this;
    }
    ChapterPlan& lightAt(double x, double y, double z) {
        light = ShpCoord(x, y, z);
        return *this;
    }
    ChapterPlan& playerHeading(double degrees) {
        playerHeadingDeg = degrees;
        return *this;
    }
    ChapterPlan& over(const GroundPlan& surface) {
        ground = &surface;
        return *this;
    }
    ChapterPlan& waveInterval(int ms) {
        waveIntervalMs = ms;
        return *this;
    }
    ChapterPlan& aliensTargetOnlyThePlayer() {
        aliensTargetPlayerOnly = true;
        return *this;
    }
    ChapterPlan& add(PlanStep step) {
        steps.push_back(std::move(step));
        return *this;
    }
    ChapterPlan& addAll(const std::vector<PlanStep>& more) {
        steps.insert(steps.end(), more.begin(), more.end());
        return *this;
    }
};

// ---- The words the chapter tables are written in ----

inline ShipRow ships(ShipType type, std::vector<PlanPoint> points) {
    ShipRow row{type, std::move(points)};
    return row;
}

// The same point n times.
inline std::vector<PlanPoint> times(int n, PlanPoint point) {
    return std::vector<PlanPoint>(n, point);
}

// A planet standing upright (tilted 270 degrees about x).
inline PlanetRow planet(PlanPoint at, int radius, int spinStartDeg, double spinDegPerS,
                        std::string image) {
    return PlanetRow{at, radius, 270, {1, 0, 0}, spinStartDeg, spinDegPerS, std::move(image), {}};
}

inline void appendRows(std::vector<ShipRow>& rows, const ShipRow& row) {
    rows.push_back(row);
}
inline void appendRows(std::vector<ShipRow>& rows, const std::vector<ShipRow>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

// count waves of the rows (single rows or groups of them, in order), under
// the keys from firstKey up.
template <typename... Rows>
WaveRun waves(int firstKey, int count, const Rows&... rows) {
    WaveRun run{firstKey, {count, count, count}, {}};
    (appendRows(run.rows, rows), ...);
    return run;
}

template <typename... Rows>
WaveRun wave(int key, const Rows&... rows) {
    return waves(key, 1, rows...);
}
