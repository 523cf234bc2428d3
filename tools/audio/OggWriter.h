#pragma once

#include <string>
#include <vector>

// Encodes float samples as an Ogg Vorbis file. The same samples, quality and
// serial number always give the same bytes.
struct OggSound {
    std::vector<float> samples;  // interleaved when stereo, full scale +-1
    int channels = 1;
    int sampleRate = 44100;
};

// Returns 0 on success, -1 (with a message on stderr) when encoding or writing fails.
int writeOgg(const std::string& path, const OggSound& sound, float quality, int serial);
