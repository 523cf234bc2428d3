#pragma once

#include "Game/PlayArea/ObjectiveKind.h"
#include "Game/Ships/ShipType.h"

class ObjectiveArrow;
class ObjectiveView;
class Player;
class ShpCoord;

// What the objective check makes of a frame, for the play area to act on.
enum class ObjectiveVerdict {
    Open,                // nothing decided yet
    CountDownWin,        // met: the win countdown runs on by the frame
    WinAtOnce,           // met: the chapter is won on the next frame
    Failed,              // the chapter can no longer be won
    DestroyEnemiesNext,  // the rescue is over: the enemies are left to destroy
};

// The check of the chapter's objective at the end of a frame: for each kind
// of objective, whether the chapter fails, whether the objective is met and
// how, and where the objective arrow points meanwhile. It reads the play
// area through its objective view; it writes only to the arrow and, in a
// docking chapter with no asteroid base left, to the space station it
// brings into full view.
class ObjectiveCheck {
public:
    // The world, the player and the arrow belong to the play area.
    ObjectiveCheck(const ObjectiveView& world, const Player& player, ObjectiveArrow& arrow);
    ObjectiveCheck(const ObjectiveCheck&) = delete;
    ObjectiveCheck& operator=(const ObjectiveCheck&) = delete;

    ObjectiveVerdict check(ObjectiveKind kind);

private:
    void countDownWin() { verdict = ObjectiveVerdict::CountDownWin; }
    void winAtOnce() { verdict = ObjectiveVerdict::WinAtOnce; }
    void failChapter() { verdict = ObjectiveVerdict::Failed; }
    // The kinds with scenery of their own.
    void checkCometObjective();
    void checkPlanetObjective();
    // Inside the square around a planet's image nearest the player.
    bool isPlayerOverAPlanet() const;
    void checkWormholeObjective();
    void checkDockingObjective();
    // While the player has the arrow switched on: shows it toward what the
    // query finds when that is out of view, or hides it.
    template <typename Target>
    void aimArrowAtNearest(Target* (ObjectiveView::*query)(double& bearing) const);
    // The same whatever the switch.
    template <typename Target>
    void pointArrow(const Target* target, double bearing);
    // The same for a single object, at the bearing of its position's image
    // nearest the player.
    template <typename Target>
    void aimArrowAtObject(const Target* target, const ShpCoord& position);
    template <typename Target>
    void pointArrowAt(const Target* target, const ShpCoord& position);
    bool hasShipOfType(ShipType type) const;
    bool hasAlienShip() const;
    bool hasAlienShipOtherThan(ShipType type) const;
    bool hasCommandShip() const;

    const ObjectiveView& world;
    const Player& player;
    ObjectiveArrow& arrow;
    // The outcome of the check under way.
    ObjectiveVerdict verdict = ObjectiveVerdict::Open;
};
