#pragma once

#include <string>
#include <vector>

#include "Score.h"

// Plays a score through FluidSynth with a General MIDI soundfont, offline,
// into interleaved stereo float samples at 44100 Hz.
class MusicRenderer {
public:
    // Make it before rendering on several threads: it sets up what all
    // synthesisers share.
    explicit MusicRenderer(std::string soundFontPath);

    // The score followed by all that rings on after it. Empty on failure.
    std::vector<float> renderPiece(const Score& score) const;
    // One turn of a loop: what rings past the end is folded back onto the
    // start, so the last sample runs on into the first. Empty on failure.
    std::vector<float> renderLoop(const Score& score) const;

private:
    std::vector<float> render(const Score& score, double seconds) const;

    std::string soundFont;
};
