/*
 * Writes a WAV file built by hand in memory. Every header field is written little-endian through
 * putLittleEndian. One second of a 440 Hz sine is computed once and then copied as often as the
 * length needs. The finished bytes go to the file in a single binary write.
 */
#include "support/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

const uint32_t kSampleRate = 22050;
const uint32_t kBytesPerFrame = 2;
const uint32_t kBitsPerSample = 16;
const uint32_t kFormatBlockSize = 16;
const uint32_t kPcmFormat = 1;
const uint32_t kMono = 1;
// The bytes of the header after the "RIFF" size field.
const uint32_t kHeaderSize = 36;
const double kToneHz = 440.0;
const double kPi = 3.14159265358979323846;

// Writes the lowest byte first: the value 36 written as 4 bytes gives 0x24, 0, 0, 0.
void putLittleEndian(std::string* bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

void writeWavTone(const std::string& path, int milliseconds, double amplitude) {
    // For 1500 ms this gives 22050 × 1500 / 1000 = 33075 frames, which is 66150 data bytes.
    const uint32_t frames = kSampleRate * static_cast<uint32_t>(milliseconds) / 1000;
    const uint32_t dataSize = frames * kBytesPerFrame;
    std::string bytes = "RIFF";
    // The RIFF size counts the 36 header bytes after this field plus the data.
    putLittleEndian(&bytes, kHeaderSize + dataSize, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(&bytes, kFormatBlockSize, 4);
    putLittleEndian(&bytes, kPcmFormat, 2);
    putLittleEndian(&bytes, kMono, 2);
    putLittleEndian(&bytes, kSampleRate, 4);
    putLittleEndian(&bytes, kSampleRate * kBytesPerFrame, 4);
    putLittleEndian(&bytes, kBytesPerFrame, 2);
    putLittleEndian(&bytes, kBitsPerSample, 2);
    bytes += "data";
    putLittleEndian(&bytes, dataSize, 4);
    // The tone makes whole periods in a second: its first second repeats.
    std::string second;
    // At 22050 frames a second, 440 Hz completes exactly 440 periods, so the sample at frame i +
    // 22050 equals the one at frame i.
    for (uint32_t i = 0; i < std::min(frames, kSampleRate); ++i) {
        const double value = amplitude * std::sin(2.0 * kPi * kToneHz * i / kSampleRate);
        putLittleEndian(&second, static_cast<uint16_t>(static_cast<int16_t>(value)), 2);
    }
    for (uint32_t done = 0; done < frames; done += kSampleRate) {
        // The final pass copies only the frames still needed: for 33075 frames, one whole second,
        // then 11025 frames (22050 bytes).
        bytes.append(second, 0, std::min(frames - done, kSampleRate) * kBytesPerFrame);
    }
    std::ofstream(path, std::ios::binary) << bytes;
}
