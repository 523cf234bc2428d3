#pragma once

#include <string>

#include "Game/Chapters/ChapterPlan.h"

class GphWindow;
class Player;
class Sector;
class SectorMap;
class Ship;

// Gives a new play area its chapter's rules and fills it with the chapter's
// content, both from the chapter's plan.
void buildChapter(Sector& sector);

// Builds a chapter into a new play area from its plan: the plan's rules for
// the play area, the backdrop, the starfield and the light that every
// chapter has, then the plan's settings, ground and rows, then its
// objective. Every object is made with new, handed to the sector, which
// owns it from then on, and marked on the minimap; the ships of a
// reinforcement wave are marked only when the sector releases them.
class ChapterBuilder {
public:
    // Builds into the sector, whose player already stands at the centre of
    // the play area with the camera on him.
    explicit ChapterBuilder(Sector& sector);

    // The rules, the backdrop, starfield and light, then the chapter;
    // without a plan (a chapter outside the campaign) only the starfield and
    // the light, with a log line.
    void build(const ChapterPlan* plan);
    // The plan's rules for the play area: its size, its boss fight, when a
    // rescue is nearly won, the item of the last base, the rocks on the
    // minimap and the fire upgrades it drops.
    void applyRules(const ChapterPlan& plan);
    // One row of a plan.
    void buildStep(const PlanStep& step);

private:
    void addBackdrop(const std::string& picture);
    void addLight();
    void buildPlan(const ChapterPlan& plan);
    // A ground chapter's surface replaces the light; the player then moves
    // by whole units so the tiles do not shimmer.
    void layGround(const GroundPlan& ground);

    void place(const PlanetRow& row);
    void place(const AsteroidRow& row);
    void place(const AsteroidBaseRow& row);
    void place(const OrbitingAsteroids& procedure);
    void place(const AsteroidField& procedure);
    void place(const DriftingClouds& procedure);
    void place(const CometRow& row);
    void place(const CrystalRow& row);
    void place(const WormholeRow& row);
    void place(const PowerupRow& row);
    void place(const ShipRow& row);
    void place(const WaveRun& run);

    // A new ship of the row at the point with the row's calls made on it;
    // null when the row's class cannot be made.
    Ship* makeRowShip(const ShipRow& row, const PlanPoint& at);
    void putInPlay(Ship* ship, ShipIcon icon);
    void addSegments(Ship* head, int count);

    Sector& sector;
    Player* player;  // not owned
    SectorMap& map;
    // The sector's difficulty.
    Difficulty difficulty;
};
