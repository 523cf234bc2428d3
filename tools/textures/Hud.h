/*
 * Declares the painters for the play screen's heads-up pictures; each draws into the Canvas it is
 * given, and PowerUp picks which picture drawPowerUp paints.
 */
#pragma once

#include <string>

#include "Canvas.h"
#include "Paint.h"

// The play screen's heads-up pictures.
void drawObjectiveArrow(Canvas& canvas);
void drawSectorMap(Canvas& canvas);
void drawSectorMapFrame(Canvas& canvas);
void drawMarker(Canvas& canvas, Colour colour, bool ringed);

enum class PowerUp {
    Armor,
    Atomic,
    Concussion,
    HeatSeeking,
    DoubleFire,
    PlasmaCannon,
    Repair,
    Shield,
    Spray,
    Starburst,
    Emp,
};
void drawPowerUp(Canvas& canvas, PowerUp kind);
void drawBonusToken(Canvas& canvas, const std::string& caption, Colour colour);
void drawScoreBox(Canvas& canvas);
// redAlert switches the status frame between its two looks.
void drawStatusFrame(Canvas& canvas, bool redAlert);
void drawStatusShield(Canvas& canvas);
void drawStatusDamage(Canvas& canvas);
