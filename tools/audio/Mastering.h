#pragma once

#include <vector>

// Final level control of a finished piece: brings it to a common loudness and
// holds its peaks under a ceiling with a smooth look-ahead limiter, so every
// track sits at the same level under the music volume slider.
namespace mastering {

// `samples` interleaved with `channels` channels; levels in dB of full scale.
void master(std::vector<float>& samples, int channels, double loudnessDb, double ceilingDb);

}  // namespace mastering
