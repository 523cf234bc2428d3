#pragma once

#include "Synth.h"

// Recipes of the game's sound effects, each built from the synthesis
// primitives. Levels are set afterwards, per kind of sound.
namespace effects {

synth::Signal earthLaser();
synth::Signal earthCannon();
synth::Signal alienLaser();
synth::Signal alienCannon();
// One of the seven close variations (0..6) of the missile launch.
synth::Signal missile(int variant);
synth::Signal smallExplosion();
synth::Signal largeExplosion();
synth::Signal playerHit();
synth::Signal powerUp();
synth::Signal bonus();
synth::Signal satellite();
synth::Signal engageTractorBeam();
synth::Signal disengageTractorBeam();
// Two-tone alarm whose end joins its start.
synth::Signal alarmLoop();
synth::Signal menuRollover();
synth::Signal menuClick();

}  // namespace effects
