// Checks the generated sounds and music in Audio/: every file the game loads
// is there, decodes through SDL_mixer, has a length that suits its use, sits
// at the loudness of its kind, never clips, carries on small speakers, dies
// away before it stops, loops without a click where it loops, and comes out
// byte for byte the same when generated again. Music ends soon after its
// last note, has quiet and loud sections, fills the stereo field and keeps
// its sub-bass lean.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"
#include "tools/audio/EffectLoudness.h"
#include "tools/audio/Loudness.h"

namespace {

namespace fs = std::filesystem;

const std::string kAudioFolder = "Audio/";
// The generator, in the build's tool folder below the run folder.
const std::string kGenerator = "tools/audio/audiogen";

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// Peaks stay a little under full scale: no sample of any file clips.
constexpr int kHighestPeak = 30900;  // -0.5 dB of full scale
// Quieter than this, a sound is as good as missing.
constexpr int kAudiblePeak = 1000;

// How far a decoded effect may sit from its kind's loudness.
constexpr double kLoudnessToleranceDb = 1.5;

struct EffectCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
    double loudnessDb;
    int channels;  // 1: played the same on both sides, measured on one
};

using namespace effectLoudness;

// Test names show the file, not the bytes of the case.
void PrintTo(const EffectCase& effect, std::ostream* out) {
    *out << effect.name;
}

// Effects play whole; the two loops (alarm and victory fanfare) may be longer.
const EffectCase kEffects[] = {
    {"earth_laser.ogg", 0.1, 0.4, kPlayerGun, 1},
    {"earth_cannon.ogg", 0.15, 0.5, kHeavyGun, 1},
    {"alien_laser.ogg", 0.1, 0.4, kEnemyGun, 1},
    {"alien_cannon.ogg", 0.15, 0.5, kHeavyGun, 1},
    {"missile.ogg", 0.4, 0.8, kHeavyGun, 1},
    {"missile_2.ogg", 0.4, 0.8, kHeavyGun, 1},
    {"missile_3.ogg", 0.4, 0.8, kHeavyGun, 1},
    {"missile_4.ogg", 0.4, 0.8, kHeavyGun, 1},
    {"missile_5.ogg", 0.4, 0.8, kHeavyGun, 1},
    {"missile_6.ogg", 0.4, 0.8, kHeavyGun, 1},
    {"missile_7.ogg", 0.4, 0.8, kHeavyGun, 1},
    {"small_explosion.ogg", 0.5, 1.0, kSmallBlast, 1},
    {"large_explosion.ogg", 1.0, 2.0, kLargeBlast, 1},
    {"player_hit.ogg", 0.3, 0.6, kHit, 1},
    {"powerup.ogg", 0.3, 0.6, kPickup, 1},
    {"bonus.ogg", 0.4, 0.8, kPickup, 1},
    {"satellite.ogg", 0.5, 1.0, kEvent, 1},
    {"engage_tractor_beam.ogg", 0.5, 1.0, kEvent, 1},
    {"disengage_tractor_beam.ogg", 0.5, 1.0, kEvent, 1},
    {"menu_item_rollover.ogg", 0.03, 0.15, kRollover, 1},
    {"menu_item_click1.ogg", 0.05, 0.2, kClick, 1},
    {"alarm_loop.ogg", 0.5, 2.0, kAlarm, 1},
    {"small_mission_accomplished.ogg", 4.0, 10.0, kFanfare, 2},
};

// Blasts and launches: no rumble below hearing's floor, and the loudest
// moment at the impact itself.
const char* const kBlasts[] = {"small_explosion.ogg", "large_explosion.ogg", "missile.ogg",
                               "missile_4.ogg", "missile_7.ogg"};

const char* const kLoops[] = {"alarm_loop.ogg", "small_mission_accomplished.ogg"};

const char* const kMusic[] = {
    "jax_jetley.ogg",      "jax_jetley_bosses.ogg", "spacechase1.ogg",    "spacechase2.ogg",
    "adrift_in_space.ogg", "big_ships.ogg",         "covert_mission.ogg", "serious_mission.ogg",
    "mission_control.ogg", "earth_saved.ogg",
};
constexpr double kMusicMinSeconds = 120.0;
constexpr double kMusicMaxSeconds = 200.0;

// Effects the player must hear even on small speakers, which give nothing
// under about 200 Hz.
const char* const kSmallSpeakerEffects[] = {"small_explosion.ogg", "earth_cannon.ogg",
                                            "large_explosion.ogg", "player_hit.ogg"};

// The weapons' shots and launches, heard many times a second.
const char* const kWeapons[] = {"earth_laser.ogg",  "earth_cannon.ogg", "alien_laser.ogg",
                                "alien_cannon.ogg", "missile.ogg",      "missile_2.ogg",
                                "missile_3.ogg",    "missile_4.ogg",    "missile_5.ogg",
                                "missile_6.ogg",    "missile_7.ogg"};

// Tracks whose weight sits in bass and kick drum.
const char* const kBassHeavyMusic[] = {"covert_mission.ogg", "jax_jetley_bosses.ogg",
                                       "spacechase2.ogg"};

using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
using Music = std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>;

// Opens the mixer on SDL's dummy driver for each suite that decodes files.
class MixerTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, 1024) == 0;
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

protected:
    void SetUp() override {
        ASSERT_TRUE(opened) << Mix_GetError();
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        ASSERT_EQ(frequency, kFrequency);
        ASSERT_EQ(channels, kChannels);
    }

private:
    static bool opened;
};

bool MixerTest::opened = false;

// A full scale sine of `hertz` on one channel.
std::vector<float> sine(double hertz, double seconds, double amplitude = 1.0) {
    std::vector<float> samples(static_cast<size_t>(seconds * kFrequency));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(amplitude * std::sin(2.0 * M_PI * hertz * i / kFrequency));
    }
    return samples;
}

// The loudness measure weighs like the ear: bass counts less, the presence
// range a little more, silence around a sound not at all, and each channel adds.
TEST(Loudness, WeighsLikeTheEar) {
    const double reference = loudness::measure(sine(1000.0, 1.0), 1);
    EXPECT_NEAR(reference, -3.0, 0.2);
    EXPECT_NEAR(loudness::measure(sine(1000.0, 1.0, 0.1), 1), reference - 20.0, 0.2);
    EXPECT_LT(loudness::measure(sine(20.0, 1.0), 1), reference - 12.0);
    EXPECT_LT(loudness::measure(sine(40.0, 1.0), 1), reference - 4.0);
    EXPECT_NEAR(loudness::measure(sine(100.0, 1.0), 1), reference - 2.0, 1.0);
    EXPECT_NEAR(loudness::measure(sine(4000.0, 1.0), 1), reference + 3.5, 0.6);

    std::vector<float> padded = sine(1000.0, 0.2);
    padded.resize(padded.size() * 10, 0.0f);
    EXPECT_NEAR(loudness::measure(padded, 1), reference, 0.3);

    const std::vector<float> mono = sine(1000.0, 1.0);
    std::vector<float> stereo;
    for (float sample : mono) {
        stereo.insert(stereo.end(), {sample, sample});
    }
    EXPECT_NEAR(loudness::measure(stereo, 2), reference + 3.0, 0.1);
    EXPECT_LT(loudness::measure(std::vector<float>(kFrequency, 0.0f), 1), -100.0);
}

Chunk load(const std::string& name) {
    const std::string path = kAudioFolder + name;
    return Chunk(Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1), Mix_FreeChunk);
}

// The decoded left channel of a chunk.
std::vector<Sint16> leftChannel(const Mix_Chunk& chunk) {
    const Sint16* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
    const size_t frames = chunk.alen / sizeof(Sint16) / kChannels;
    std::vector<Sint16> left(frames);
    for (size_t i = 0; i < frames; ++i) {
        left[i] = samples[i * kChannels];
    }
    return left;
}

// The first `channels` channels of a chunk as floats at full scale 1.
std::vector<float> floatsOf(const Mix_Chunk& chunk, int channels) {
    const Sint16* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
    const size_t frames = chunk.alen / sizeof(Sint16) / kChannels;
    std::vector<float> out;
    out.reserve(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            out.push_back(samples[i * kChannels + c] / 32768.0f);
        }
    }
    return out;
}

double loudnessOf(const Mix_Chunk& chunk, int channels) {
    return loudness::measure(floatsOf(chunk, channels), channels);
}

double secondsOf(const Mix_Chunk& chunk) {
    return static_cast<double>(chunk.alen) / sizeof(Sint16) / kChannels / kFrequency;
}

int peakOf(const Mix_Chunk& chunk) {
    const Sint16* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
    const size_t count = chunk.alen / sizeof(Sint16);
    int peak = 0;
    for (size_t i = 0; i < count; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

std::vector<char> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class EffectFile : public MixerTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectFile, DecodesWithPlausibleLengthLoudnessAndNoClipping) {
    const EffectCase& effect = GetParam();
    const Chunk chunk = load(effect.name);
    ASSERT_TRUE(chunk) << effect.name << ": " << Mix_GetError();
    EXPECT_GE(secondsOf(*chunk), effect.minSeconds);
    EXPECT_LE(secondsOf(*chunk), effect.maxSeconds);
    const int peak = peakOf(*chunk);
    EXPECT_GT(peak, kAudiblePeak);
    EXPECT_LE(peak, kHighestPeak);
    EXPECT_NEAR(loudnessOf(*chunk, effect.channels), effect.loudnessDb, kLoudnessToleranceDb);
}

INSTANTIATE_TEST_SUITE_P(Audio, EffectFile, ::testing::ValuesIn(kEffects), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

// The player hears the weapons' and events' balance as intended: the
// player's own gun is never quieter than the enemy's, the big blast is the
// loudest effect and the tractor beam is not.
TEST_F(MixerTest, EffectsKeepTheirBalance) {
    std::map<std::string, double> levels;  // every effect measured on one side
    for (const EffectCase& effect : kEffects) {
        const Chunk chunk = load(effect.name);
        ASSERT_TRUE(chunk) << effect.name;
        levels[effect.name] = loudnessOf(*chunk, 1);
    }
    EXPECT_GE(levels.at("earth_laser.ogg"), levels.at("alien_laser.ogg"));
    const auto loudest =
        std::max_element(levels.begin(), levels.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(loudest->first, "large_explosion.ogg");
    EXPECT_LT(levels.at("engage_tractor_beam.ogg"), levels.at("alien_cannon.ogg"));
    EXPECT_LT(levels.at("missile.ogg"), levels.at("small_explosion.ogg"));
    EXPECT_GT(levels.at("missile.ogg"), levels.at("menu_item_click1.ogg") + 6.0);
}

// Share of a signal's energy below `hertz` (a steep low-pass: two
// second-order sections).
double shareBelow(const std::vector<float>& samples, double hertz) {
    const double w = 2.0 * M_PI * hertz / kFrequency;
    const double alpha = std::sin(w) / std::sqrt(2.0);
    const double norm = 1.0 + alpha;
    const loudness::Biquad lowPass{(1.0 - std::cos(w)) / 2.0 / norm, (1.0 - std::cos(w)) / norm,
                                   (1.0 - std::cos(w)) / 2.0 / norm, -2.0 * std::cos(w) / norm,
                                   (1.0 - alpha) / norm};
    loudness::Biquad first = lowPass;
    loudness::Biquad second = lowPass;
    double below = 0.0;
    double total = 0.0;
    for (float sample : samples) {
        const double low = second(first(sample));
        below += low * low;
        total += static_cast<double>(sample) * sample;
    }
    return total > 0.0 ? below / total : 0.0;
}

// A second-order high-pass (Butterworth) at `hertz`.
loudness::Biquad highPass(double hertz) {
    const double w = 2.0 * M_PI * hertz / kFrequency;
    const double alpha = std::sin(w) / std::sqrt(2.0);
    const double norm = 1.0 + alpha;
    return {(1.0 + std::cos(w)) / 2.0 / norm, -(1.0 + std::cos(w)) / norm,
            (1.0 + std::cos(w)) / 2.0 / norm, -2.0 * std::cos(w) / norm, (1.0 - alpha) / norm};
}

double decibelsOf(double ratio) {
    return 20.0 * std::log10(std::max(ratio, 1e-9));
}

class BlastFile : public MixerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BlastFile, HasNoSubBassAndHitsHardestAtOnce) {
    constexpr double kSubBassHz = 40.0;
    constexpr double kMostSubBassShare = 0.05;
    constexpr double kWindowSeconds = 0.01;
    constexpr double kLatestPeakSeconds = 0.06;
    const Chunk chunk = load(GetParam());
    ASSERT_TRUE(chunk) << Mix_GetError();
    const std::vector<float> samples = floatsOf(*chunk, 1);
    EXPECT_LT(shareBelow(samples, kSubBassHz), kMostSubBassShare);

    const size_t window = static_cast<size_t>(kWindowSeconds * kFrequency);
    size_t loudestStart = 0;
    double loudestEnergy = 0.0;
    for (size_t start = 0; start + window <= samples.size(); start += window) {
        double energy = 0.0;
        for (size_t i = start; i < start + window; ++i) {
            energy += static_cast<double>(samples[i]) * samples[i];
        }
        if (energy > loudestEnergy) {
            loudestEnergy = energy;
            loudestStart = start;
        }
    }
    EXPECT_LT(static_cast<double>(loudestStart) / kFrequency, kLatestPeakSeconds);
}

INSTANTIATE_TEST_SUITE_P(Audio, BlastFile, ::testing::ValuesIn(kBlasts), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

class SmallSpeakerEffect : public MixerTest, public ::testing::WithParamInterface<const char*> {};

// Through a small speaker (a 200 Hz high-pass) a blast or a hit may lose a
// little of its loudness, never so much that it sinks under routine gunfire.
TEST_P(SmallSpeakerEffect, LosesLittleLoudnessWithoutItsBass) {
    constexpr double kSpeakerHz = 200.0;
    constexpr double kMostLossDb = 1.5;
    const Chunk chunk = load(GetParam());
    ASSERT_TRUE(chunk) << Mix_GetError();
    const std::vector<float> samples = floatsOf(*chunk, 1);
    std::vector<float> speaker = samples;
    loudness::Biquad filter = highPass(kSpeakerHz);
    for (float& sample : speaker) {
        sample = static_cast<float>(filter(sample));
    }
    EXPECT_LT(loudness::measure(samples, 1) - loudness::measure(speaker, 1), kMostLossDb);
}

INSTANTIATE_TEST_SUITE_P(Audio, SmallSpeakerEffect, ::testing::ValuesIn(kSmallSpeakerEffects),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

class WeaponFile : public MixerTest, public ::testing::WithParamInterface<const char*> {};

// A shot rings down to near silence before its file ends: played loud, an
// end 25 dB under the peak is heard as a cut.
TEST_P(WeaponFile, DiesAwayBeforeItEnds) {
    constexpr double kEndSeconds = 0.02;
    constexpr double kLoudestEndDb = -45.0;  // relative to the shot's peak
    const Chunk chunk = load(GetParam());
    ASSERT_TRUE(chunk) << Mix_GetError();
    const std::vector<Sint16> left = leftChannel(*chunk);
    const size_t end = static_cast<size_t>(kEndSeconds * kFrequency);
    ASSERT_GT(left.size(), end);
    const auto loudest = [](auto from, auto to) {
        return std::abs(static_cast<int>(*std::max_element(from, to, [](Sint16 a, Sint16 b) {
            return std::abs(static_cast<int>(a)) < std::abs(static_cast<int>(b));
        })));
    };
    const int peak = loudest(left.begin(), left.end());
    const int endPeak = loudest(left.end() - end, left.end());
    EXPECT_LT(decibelsOf(static_cast<double>(endPeak) / peak), kLoudestEndDb)
        << "last " << endPeak << " against peak " << peak;
}

INSTANTIATE_TEST_SUITE_P(Audio, WeaponFile, ::testing::ValuesIn(kWeapons), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

class LoopFile : public MixerTest, public ::testing::WithParamInterface<const char*> {};

// Where a loop wraps round, the step from its last sample to its first must
// look like the steps around it; a click shows as a jump far above them.
TEST_P(LoopFile, EndRunsOnIntoStart) {
    constexpr size_t kNeighbours = 16;
    constexpr int kStepAllowance = 2;
    constexpr int kSmallestJump = 160;  // about 0.5% of full scale
    const Chunk chunk = load(GetParam());
    ASSERT_TRUE(chunk) << Mix_GetError();
    const std::vector<Sint16> left = leftChannel(*chunk);
    ASSERT_GT(left.size(), 2 * kNeighbours);

    int largestNearbyStep = 0;
    for (size_t i = 1; i <= kNeighbours; ++i) {
        largestNearbyStep = std::max({largestNearbyStep, std::abs(left[i] - left[i - 1]),
                                      std::abs(left[left.size() - i] - left[left.size() - i - 1])});
    }
    const int seam = std::abs(left.front() - left.back());
    EXPECT_LE(seam, std::max(kStepAllowance * largestNearbyStep, kSmallestJump))
        << "first " << left.front() << ", last " << left.back();
}

INSTANTIATE_TEST_SUITE_P(Audio, LoopFile, ::testing::ValuesIn(kLoops));

class MusicFile : public MixerTest, public ::testing::WithParamInterface<const char*> {};

// Seconds from the last sample louder than `silenceDb` (of full scale, either
// channel) to the end.
double silentTailSeconds(const Mix_Chunk& chunk, double silenceDb) {
    const std::vector<float> samples = floatsOf(chunk, kChannels);
    const float silence = static_cast<float>(std::pow(10.0, silenceDb / 20.0));
    const auto last = std::find_if(samples.rbegin(), samples.rend(),
                                   [silence](float sample) { return std::fabs(sample) > silence; });
    return static_cast<double>(last - samples.rbegin()) / kChannels / kFrequency;
}

// Loudness range in LU: how far the loud passages (95th percentile of the
// loudness over three-second windows) lie above the quiet ones (10th),
// silence and passages 20 LU under the mean left out.
double loudnessRange(const Mix_Chunk& chunk) {
    constexpr double kWindowSeconds = 3.0;
    constexpr double kStepSeconds = 0.1;
    constexpr double kRelativeGateDb = -20.0;
    constexpr double kQuietShare = 0.10;
    constexpr double kLoudShare = 0.95;
    const std::vector<double> energy =
        loudness::weightedEnergy(floatsOf(chunk, kChannels), kChannels);
    const size_t window = static_cast<size_t>(kWindowSeconds * kFrequency);
    const size_t step = static_cast<size_t>(kStepSeconds * kFrequency);
    std::vector<double> powers;
    for (size_t start = 0; start + window < energy.size(); start += step) {
        const double power = (energy[start + window] - energy[start]) / window;
        if (loudness::toDb(power) > loudness::kAbsoluteGateDb) {
            powers.push_back(power);
        }
    }
    if (powers.empty()) {
        return 0.0;
    }
    double mean = 0.0;
    for (double power : powers) {
        mean += power / powers.size();
    }
    std::vector<double> levels;
    for (double power : powers) {
        if (loudness::toDb(power) > loudness::toDb(mean) + kRelativeGateDb) {
            levels.push_back(loudness::toDb(power));
        }
    }
    std::sort(levels.begin(), levels.end());
    const auto at = [&levels](double share) {
        return levels[static_cast<size_t>(share * (levels.size() - 1))];
    };
    return at(kLoudShare) - at(kQuietShare);
}

// Correlation of the left and right channels: 1 is mono, 0 unrelated sides.
double leftRightCorrelation(const Mix_Chunk& chunk) {
    const std::vector<float> samples = floatsOf(chunk, kChannels);
    double left = 0.0, right = 0.0, both = 0.0;
    for (size_t i = 0; i + 1 < samples.size(); i += kChannels) {
        left += static_cast<double>(samples[i]) * samples[i];
        right += static_cast<double>(samples[i + 1]) * samples[i + 1];
        both += static_cast<double>(samples[i]) * samples[i + 1];
    }
    return left > 0.0 && right > 0.0 ? both / std::sqrt(left * right) : 1.0;
}

TEST_P(MusicFile, StreamsLastsMinutesAndEndsCleanly) {
    constexpr double kTailSeconds = 0.01;
    constexpr int kSilentTail = 64;
    const std::string path = kAudioFolder + GetParam();
    const Music music(Mix_LoadMUS(path.c_str()), Mix_FreeMusic);
    ASSERT_TRUE(music) << path << ": " << Mix_GetError();

    const Chunk chunk = load(GetParam());
    ASSERT_TRUE(chunk) << Mix_GetError();
    EXPECT_GE(secondsOf(*chunk), kMusicMinSeconds);
    EXPECT_LE(secondsOf(*chunk), kMusicMaxSeconds);
    const int peak = peakOf(*chunk);
    EXPECT_GT(peak, kAudiblePeak);
    EXPECT_LE(peak, kHighestPeak);

    // The last moment is silence: the track ends, it is not cut off.
    const std::vector<Sint16> left = leftChannel(*chunk);
    const size_t tail = static_cast<size_t>(kTailSeconds * kFrequency);
    for (size_t i = left.size() - tail; i < left.size(); ++i) {
        ASSERT_LE(std::abs(left[i]), kSilentTail) << "sample " << i << " of " << left.size();
    }
    // Nor does silence drag on: a track that repeats starts again soon.
    constexpr double kSilenceDb = -50.0;
    constexpr double kLongestSilentTail = 1.5;
    EXPECT_LE(silentTailSeconds(*chunk, kSilenceDb), kLongestSilentTail);
}

// A track has sections that rise and fall, not one constant wall, and
// spreads its parts across the stereo field rather than sitting in the middle.
TEST_P(MusicFile, HasSectionsAndWidth) {
    constexpr double kLeastRangeLu = 4.0;
    constexpr double kMostCorrelation = 0.9;
    const Chunk chunk = load(GetParam());
    ASSERT_TRUE(chunk) << Mix_GetError();
    EXPECT_GE(loudnessRange(*chunk), kLeastRangeLu);
    EXPECT_LE(leftRightCorrelation(*chunk), kMostCorrelation);
}

INSTANTIATE_TEST_SUITE_P(Audio, MusicFile, ::testing::ValuesIn(kMusic), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

class BassHeavyMusic : public MixerTest, public ::testing::WithParamInterface<const char*> {};

// Bass and kick carry these tracks without flooding them: the share of energy
// under 80 Hz stays with the other tracks'.
TEST_P(BassHeavyMusic, KeepsItsSubBassLean) {
    constexpr double kSubBassHz = 80.0;
    constexpr double kMostSubBassShare = 0.16;
    const Chunk chunk = load(GetParam());
    ASSERT_TRUE(chunk) << Mix_GetError();
    EXPECT_LT(shareBelow(floatsOf(*chunk, 1), kSubBassHz), kMostSubBassShare);
}

INSTANTIATE_TEST_SUITE_P(Audio, BassHeavyMusic, ::testing::ValuesIn(kBassHeavyMusic),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// Music is as loud as its mood: the calm and stealthy tracks lie under the
// chases, and the boss fight is among the loudest.
TEST_F(MixerTest, MusicLoudnessFollowsTheMood) {
    struct Louder {
        const char* quieter;
        const char* louder;
        double marginDb;
    };
    const Louder kOrder[] = {
        {"adrift_in_space.ogg", "covert_mission.ogg", 1.0},
        {"covert_mission.ogg", "mission_control.ogg", 1.0},
        {"mission_control.ogg", "serious_mission.ogg", 1.0},
        {"adrift_in_space.ogg", "spacechase1.ogg", 4.0},
        {"adrift_in_space.ogg", "spacechase2.ogg", 4.0},
        {"covert_mission.ogg", "spacechase1.ogg", 3.0},
        {"big_ships.ogg", "spacechase2.ogg", 0.5},
        {"jax_jetley.ogg", "jax_jetley_bosses.ogg", 1.0},
        {"spacechase1.ogg", "jax_jetley_bosses.ogg", 0.0},
        {"spacechase2.ogg", "jax_jetley_bosses.ogg", 0.0},
    };
    std::map<std::string, double> levels;
    for (const char* name : kMusic) {
        const Chunk chunk = load(name);
        ASSERT_TRUE(chunk) << name;
        levels[name] = loudnessOf(*chunk, kChannels);
    }
    for (const Louder& pair : kOrder) {
        EXPECT_GE(levels.at(pair.louder), levels.at(pair.quieter) + pair.marginDb)
            << pair.louder << " against " << pair.quieter;
    }
}

// Generating again gives the same bytes: effects, one through the limiter,
// the alarm loop and the fanfare, which is played through the synthesiser
// like the music.
TEST(AudioGenerator, RegeneratesIdenticalFiles) {
    const char* const kSubset[] = {"menu_item_click1.ogg", "large_explosion.ogg", "alarm_loop.ogg",
                                   "small_mission_accomplished.ogg"};
    const ScratchFolder folder;
    const fs::path scratch = folder.path();
    std::string names;
    for (const char* name : kSubset) {
        names += std::string(" ") + name;
    }
    for (const char* run : {"first", "second"}) {
        fs::create_directory(scratch / run);
        const std::string command = kGenerator + " " + (scratch / run).string() + names;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (const char* name : kSubset) {
        const std::vector<char> first = bytesOf(scratch / "first" / name);
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_EQ(first, bytesOf(scratch / "second" / name)) << name;
        EXPECT_EQ(first, bytesOf(kAudioFolder + name)) << name;
    }
}

}  // namespace
