/*
 * Lays out the light alien capital ship, which holds its course, and hands the layout with its
 * stats to the capital ship base. Its fire override lets the base class build the usual volley,
 * then sets the heading of each shot to the bearing to the target. The layout is a function-local
 * static built on first use. The damage limits join two stepped runs into one list.
 */
#include "Game/Ships/AlienCapitalShip2.h"

#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/HullLimits.h"

namespace {
const double kRearAhead = -94;
const double kInnerAhead = 111;
const double kCircleSquaredRadius = 60 * 60;

// Picture 1 below 200, one more every 8 down to 5 below 160, then every 9
// down to 21 below 25.
std::vector<int> damageHullLimits() {
    std::vector<int> limits = steppedHullLimits(200, 8, 160);
    const std::vector<int> lower = steppedHullLimits(151, 9, 25);
    // The lower run goes after the upper one, so the limits keep falling from first to last.
    limits.insert(limits.end(), lower.begin(), lower.end());
    return limits;
}
}  // namespace

const CapitalShip::Layout& AlienCapitalShip2::layout() {
    static const Layout kLayout = [] {
        Layout l;
        l.intactPicture = "capitalship2.png";
        l.damagedPictureStem = "capitalship2_damaged";
        l.damagedPictures = 21;
        l.damageHullLimits = damageHullLimits();
        l.turns = kHoldsCourse;
        l.rearAhead = kRearAhead;
        l.innerAhead = kInnerAhead;
        // No turret covers 20 to 45 or 325 to 340 degrees.
        l.turrets = {
            {{-150, 91}, {90, 180}, kLight},   {{-94, 110}, {80, 140}, kLight},
            {{-33, 117}, {60, 120}, kLight},   {{0, 119}, {60, 120}, kLight},
            {{51, 118}, {50, 110}, kLight},    {{111, 108}, {45, 100}, kLight},
            {{200, 9}, {340, 20}, kLight},     {{200, -9}, {340, 20}, kLight},
            {{111, -108}, {260, 325}, kLight}, {{51, -118}, {250, 310}, kLight},
            {{0, -119}, {240, 300}, kLight},   {{-33, -117}, {240, 300}, kLight},
            {{-94, -110}, {220, 280}, kLight}, {{-150, -91}, {180, 270}, kLight},
        };
        // Numbers count from 1. The bow pair, 7 and 8, fires first, then the first side from bow
        // to stern (with 3 before 4), then the other side from 14 down to 9.
        l.firingOrder = {7, 8, 6, 5, 3, 4, 2, 1, 14, 13, 12, 11, 10, 9};
        // Three circles of radius 60: at the centre, 111 ahead and 94 behind.
        l.hitCircles = {{0, kCircleSquaredRadius},
                        {kInnerAhead, kCircleSquaredRadius},
                        {kRearAhead, kCircleSquaredRadius}};
        l.blastPoints = {{-120, 29}, {-60, -20}, {90, 20}, {0, 0}, {-40, -10}, {30, -20}};
        return l;
    }();
    return kLayout;
}

AlienCapitalShip2::AlienCapitalShip2(Player* player, PlayAreaView* playArea, double x, double y)
    : CapitalShip(player, playArea, x, y,
                  {kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs, kLength, kWidth},
                  ShipType::AlienCapitalShip2, layout()) {}

void AlienCapitalShip2::fire(std::list<Projectile*>& projectiles) {
    // The base fire fills a fresh list. Only this volley's shots are re-aimed, never shots already
    // in the caller's list. The splice then moves them across without copying.
    std::list<Projectile*> volley;
    Ship::fire(volley);
    for (Projectile* shot : volley) {
        shot->setHeading(getAimBearing());
    }
    projectiles.splice(projectiles.end(), volley);
}
