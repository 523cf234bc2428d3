#include "ScriptedPilot.h"

#include <cmath>

#include "Base/Shp/ShpCoord.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/ControlAction.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/Ship.h"

namespace {

// The pilot's own keys for the ship's controls.
const char kLeftKey = 'L';
const char kRightKey = 'R';
const char kThrustKey = 'T';
const char kFireKey = 'F';
const int kNoKey = -1;

// The sweep's rows and columns lie this far apart, about a screen, and a
// waypoint counts as reached this near.
const double kSweepSpacing = 600;
const double kWaypointReach = 300;
// An alien this near is fought, for this many frames at most (about ten
// seconds); then the pilot breaks away and sweeps on for a while, so that
// no alien it cannot catch holds it in one place.
const double kFightRange = 700;
const int kLongestFight = 600;
const int kBreakAway = 300;
// The pilot turns while its course lies more than this off the nose, and
// thrusts while it lies within the thrust cone and slower than the cruise
// speed.
const double kAimToleranceDeg = 4;
const double kThrustConeDeg = 40;
const double kCruiseSpeed = 300;
const double kHalfTurnDeg = 180;

// Where a point lies from the ship, across the seam when that is nearer.
ShpCoord offsetFrom(const Player& player, const ShpCoord& point) {
    const ShpCoord& centre = player.getGraphicCoord();
    ShpCoord image;
    player.getWrap().offset(centre, point, image);
    return ShpCoord(image.getX() - centre.getX(), image.getY() - centre.getY(), 0);
}

// The centre of the sweep's cell of the area at an index: rows bottom to
// top, each row crossed the other way from the last.
ShpCoord sweepPoint(const WorldWrap& area, std::size_t index) {
    const auto columns = static_cast<std::size_t>(std::ceil(area.getWidth() / kSweepSpacing));
    const auto rows = static_cast<std::size_t>(std::ceil(area.getHeight() / kSweepSpacing));
    const std::size_t cell = index % (columns * rows);
    const std::size_t row = cell / columns;
    const std::size_t step = cell % columns;
    const std::size_t column = row % 2 == 0 ? step : columns - 1 - step;
    return ShpCoord((column + 0.5) * kSweepSpacing, (row + 0.5) * kSweepSpacing, 0);
}

}  // namespace

ScriptedPilot::ScriptedPilot(Player& player) : player(player) {
    player.setBinding(ControlAction::TurnLeft, {kLeftKey, kNoKey, kNoKey});
    player.setBinding(ControlAction::TurnRight, {kRightKey, kNoKey, kNoKey});
    player.setBinding(ControlAction::Thrust, {kThrustKey, kNoKey, kNoKey});
    player.setBinding(ControlAction::Fire, {kFireKey, kNoKey, kNoKey});
    player.onKeyDown(kFireKey);
}

void ScriptedPilot::fly(const Sector& sector) {
    if (breakAwayFrames > 0) {
        --breakAwayFrames;
        steerToward(bearingToWaypoint());
        return;
    }
    double alienBearing = 0;
    const Ship* alien = sector.findNearestAlien(alienBearing);
    if (alien != nullptr) {
        const ShpCoord offset = offsetFrom(player, alien->getGraphicCoord());
        if (std::hypot(offset.getX(), offset.getY()) < kFightRange) {
            if (++fightFrames > kLongestFight) {
                fightFrames = 0;
                breakAwayFrames = kBreakAway;
            }
            steerToward(bearingDeg(offset.getX(), offset.getY()));
            return;
        }
    }
    fightFrames = 0;
    steerToward(bearingToWaypoint());
}

double ScriptedPilot::bearingToWaypoint() {
    ShpCoord offset = offsetFrom(player, sweepPoint(player.getWrap(), waypoint));
    if (std::hypot(offset.getX(), offset.getY()) < kWaypointReach) {
        ++waypoint;
        offset = offsetFrom(player, sweepPoint(player.getWrap(), waypoint));
    }
    return bearingDeg(offset.getX(), offset.getY());
}

void ScriptedPilot::steerToward(double bearing) {
    // Signed: positive when the course lies to the left of the nose.
    const double offNose =
        normalisedDeg(bearing - player.getHeading() + kHalfTurnDeg) - kHalfTurnDeg;
    const double speed = player.getSpeed();
    hold(kLeftKey, offNose > kAimToleranceDeg, left);
    hold(kRightKey, offNose < -kAimToleranceDeg, right);
    hold(kThrustKey, std::fabs(offNose) < kThrustConeDeg && speed < kCruiseSpeed, thrust);
}

void ScriptedPilot::hold(char key, bool wanted, bool& held) {
    if (wanted == held) {
        return;
    }
    if (wanted) {
        player.onKeyDown(key);
    } else {
        player.onKeyUp(key);
    }
    held = wanted;
}
