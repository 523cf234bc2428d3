// Checks the generated sounds and music in Audio/: every file the game loads
// is there, decodes through SDL_mixer, has a length that suits its use, never
// clips, loops without a click where it loops, and comes out byte for byte the
// same when generated again.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kAudioFolder = "Audio/";
// The generator, in the build's tool folder below the run folder.
const std::string kGenerator = "tools/audio/audiogen";

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr Sint16 kFullScale = 32767;
// Quieter than this, a sound is as good as missing.
constexpr int kAudiblePeak = 1000;

struct EffectCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

// Effects play whole; the two loops (alarm and victory fanfare) may be longer.
const EffectCase kEffects[] = {
    {"earth_laser.ogg", 0.1, 0.4},
    {"earth_cannon.ogg", 0.15, 0.5},
    {"alien_laser.ogg", 0.1, 0.4},
    {"alien_cannon.ogg", 0.15, 0.5},
    {"missile.ogg", 0.4, 0.8},
    {"missile_2.ogg", 0.4, 0.8},
    {"missile_3.ogg", 0.4, 0.8},
    {"missile_4.ogg", 0.4, 0.8},
    {"missile_5.ogg", 0.4, 0.8},
    {"missile_6.ogg", 0.4, 0.8},
    {"missile_7.ogg", 0.4, 0.8},
    {"small_explosion.ogg", 0.5, 1.0},
    {"large_explosion.ogg", 1.0, 2.0},
    {"player_hit.ogg", 0.3, 0.6},
    {"powerup.ogg", 0.3, 0.6},
    {"bonus.ogg", 0.4, 0.8},
    {"satellite.ogg", 0.5, 1.0},
    {"engage_tractor_beam.ogg", 0.5, 1.0},
    {"disengage_tractor_beam.ogg", 0.5, 1.0},
    {"menu_item_rollover.ogg", 0.03, 0.15},
    {"menu_item_click1.ogg", 0.05, 0.2},
    {"alarm_loop.ogg", 0.5, 2.0},
    {"small_mission_accomplished.ogg", 4.0, 10.0},
};

const char* const kLoops[] = {"alarm_loop.ogg", "small_mission_accomplished.ogg"};

const char* const kMusic[] = {
    "jax_jetley.ogg",      "jax_jetley_bosses.ogg", "spacechase1.ogg",    "spacechase2.ogg",
    "adrift_in_space.ogg", "big_ships.ogg",         "covert_mission.ogg", "serious_mission.ogg",
    "mission_control.ogg", "earth_saved.ogg",
};
constexpr double kMusicMinSeconds = 120.0;
constexpr double kMusicMaxSeconds = 200.0;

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

TEST_P(EffectFile, DecodesWithPlausibleLengthAndNoClipping) {
    const EffectCase& effect = GetParam();
    const Chunk chunk = load(effect.name);
    ASSERT_TRUE(chunk) << effect.name << ": " << Mix_GetError();
    EXPECT_GE(secondsOf(*chunk), effect.minSeconds);
    EXPECT_LE(secondsOf(*chunk), effect.maxSeconds);
    const int peak = peakOf(*chunk);
    EXPECT_GT(peak, kAudiblePeak);
    EXPECT_LT(peak, kFullScale);
}

INSTANTIATE_TEST_SUITE_P(Audio, EffectFile, ::testing::ValuesIn(kEffects), [](const auto& info) {
    std::string name = info.param.name;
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
    EXPECT_LT(peak, kFullScale);

    // The last moment is silence: the track ends, it is not cut off.
    const std::vector<Sint16> left = leftChannel(*chunk);
    const size_t tail = static_cast<size_t>(kTailSeconds * kFrequency);
    for (size_t i = left.size() - tail; i < left.size(); ++i) {
        ASSERT_LE(std::abs(left[i]), kSilentTail) << "sample " << i << " of " << left.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Audio, MusicFile, ::testing::ValuesIn(kMusic), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

// Generating again gives the same bytes: an effect, the alarm loop and the
// fanfare, which is played through the synthesiser like the music.
TEST(AudioGenerator, RegeneratesIdenticalFiles) {
    const char* const kSubset[] = {"menu_item_click1.ogg", "alarm_loop.ogg",
                                   "small_mission_accomplished.ogg"};
    char pattern[] = "/tmp/audiogen-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path scratch = pattern;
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
    fs::remove_all(scratch);
}

}  // namespace
