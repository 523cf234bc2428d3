#pragma once

#include <string>

// Writes a mono 16-bit PCM WAV file at 22050 frames a second holding a
// 440 Hz sine tone of the given peak amplitude (0 gives silence) and length.
// The mixer reads the format from the content, whatever the file's name.
void writeWavTone(const std::string& path, int milliseconds, double amplitude);
