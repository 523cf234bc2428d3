#pragma once

class ShpCoord;
class SndSoundEffect;

// The ways the play area plays its effects. Each takes the effect as its
// holder keeps it: null when the sample is missing or could not load, which
// plays nothing.

// Stops the effect if it is playing and plays it once from the start.
void restartSound(SndSoundEffect* sound);
// Plays the effect once unless it is playing already.
void startSoundUnlessPlaying(SndSoundEffect* sound);
// Places the effect at the point, then restarts it.
void restartSoundAt(SndSoundEffect* sound, const ShpCoord& point);
