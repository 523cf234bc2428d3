#pragma once

#include "Base/Shp/ShpCoord.h"
#include "Game/Ships/Ship.h"

class Sprite;

// A ship that hunts: the attack routine of the alien fighters (the pursuit
// step) and the pieces of it that every other hunter flies with changes of
// its own.
//
// The pieces, in the order a hunter's update uses them:
// - A Sighting of this frame's target (sightHostileOrPlayer,
//   sightLargeShipFirst, sightHostile, or sight for a target found another
//   way): its offset to the target's image nearest this ship, the bearing,
//   the distance and the target's heading. A default Sighting is "no
//   target": nothing below steers or fires on it.
// - Steering: pursue closes in beyond a close range and breaks away inside
//   it; fighterCloseRange gives the fighters' range (wider when the two fly
//   head-on). closeIn speeds up and turns toward the bearing, stopping on
//   it; breakAway turns away. Turns change the heading (and with it the
//   picture's angle); a class that spins its picture sets the angle after.
// - requestFire: the time since the last shot grows and the fire request is
//   set when the interval has passed and the target lies inside the window
//   (and, with Aim::Required, the heading lies within a degree of the
//   bearing, modulo 360).
// - placeOutline: the centre, nose, tail and wing points along the heading,
//   which become the collision points; the class picks its guns from them.
//
// flyFighterStep puts them together as the alien fighters fly: young for
// 500 ms, stunned while the EMP timer runs, else hunting.
class PursuitShip : public Ship {
public:
    // What a hunter knows of its target in one frame.
    struct Sighting {
        const Sprite* target = nullptr;  // not owned; null: no target
        double distance = 0;
        double dx = 0;  // to the target's image nearest the hunter
        double dy = 0;
        double bearingDeg = 0;
        double targetHeadingDeg = 0;  // 0 for a target that is neither ship nor player

        bool found() const { return target != nullptr; }
    };
    // A target must lie strictly within these offsets on each axis.
    struct FireWindow {
        double halfX;
        double halfY;
    };
    enum class Aim { Required, Ignored };
    // The ship's centre and the points along and across its heading.
    struct Outline {
        ShpCoord centre;
        ShpCoord nose;
        ShpCoord tail;
        ShpCoord left;
        ShpCoord right;
    };
    // How a fighter class flies the pursuit step.
    struct FighterTraits {
        bool prefersLargeShips;  // on normal and hard
        double noseDistance;     // centre to nose and tail
        double wingDistance;     // centre to each wing
    };

    static constexpr bool kLargeShipsFirst = true;
    static constexpr bool kNearestFirst = false;
    static constexpr double kFighterCloseRange = 150;
    static constexpr double kHeadOnCloseRange = 250;
    // Two headings this close to opposite count as head-on.
    static constexpr double kHeadOnToleranceDeg = 20;
    static constexpr double kAimToleranceDeg = 1;
    static constexpr int kYoungMs = 500;
    static constexpr FireWindow kFighterFireWindow = {400, 300};

    const Outline& getOutline() const { return outline; }

protected:
    PursuitShip(Player* player, PlayAreaView* playArea, int points, int hull,
                double turnRateDegPerS, double maxSpeed, int fireIntervalMs, bool earthSide,
                ShipType type);

    // The whole routine of the alien fighters for one frame.
    void flyFighterStep(int ms, double seconds, const FighterTraits& traits);

    // Targets.
    Sighting sight(const Sprite* target, double distance) const;
    // The nearest ship of the other side, else (for an alien) the player.
    Sighting sightHostileOrPlayer() const;
    // On normal and hard the nearest large ship of the other side first.
    Sighting sightLargeShipFirst() const;
    // The nearest ship of the other side or nothing.
    Sighting sightHostile() const;
    // The player's image nearest this ship, at its distance.
    Sighting sightPlayer() const;

    // Steering.
    double fighterCloseRange(const Sighting& sighting) const;
    void pursue(const Sighting& sighting, double closeRange, double seconds);
    void closeIn(const Sighting& sighting, double seconds);
    void breakAway(const Sighting& sighting, double seconds);
    // Turns of the heading at the turn rate from the heading itself.
    void turnHeadingLeft(double seconds);
    void turnHeadingRight(double seconds);
    // The picture turned from an angle by degrees per second, whatever the
    // heading.
    void spinPicture(double fromDeg, double degPerS, double seconds);
    double getPictureAngle() const;

    // Firing.
    // The carriers' heavy shot.
    static constexpr ShotStyle kCarrierShot = {"bullet2.png", 16, 5};
    bool isAimedAt(const Sighting& sighting) const;
    void requestFire(const Sighting& sighting, int ms, const FireWindow& window, Aim aim);

    // Points: the outline around the centre; the collision points become
    // centre, nose, tail, left, right.
    void placeOutline(const ShpCoord& centre, double noseDistance, double wingDistance);

private:
    Outline outline;
};
