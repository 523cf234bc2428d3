#pragma once

#include <vector>

// Final level control of a finished sound or piece: brings it to the loudness
// of its kind, as the ear weighs it (see Loudness.h), and holds its peaks
// under a ceiling with a smooth look-ahead limiter.
namespace mastering {

// `samples` interleaved with `channels` channels; levels in dB of full scale.
void master(std::vector<float>& samples, int channels, double loudnessDb, double ceilingDb);

// Ends a finished piece soon after its last sound: the ringing that stays
// under `silenceDb` is cut, and the last moment fades out to true silence.
void endAtSilence(std::vector<float>& samples, int channels, double silenceDb);

}  // namespace mastering
