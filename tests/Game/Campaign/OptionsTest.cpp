/*
 * Tests that Options writes its settings to "game.dat" and its control bindings to "controls.dat"
 * in the user data folder, and reads them back. The settings file holds random filler around three
 * flag bytes and two length-prefixed decimal volumes; the bindings file holds one byte per key,
 * then per key code, then per joystick code. Each test gets a fresh scratch data home and a log
 * capture, so cases can hand-build or damage the files and then count log lines. Reads keep every
 * field they cannot take from a file. Writes go through a ".tmp" file, so a write that fails
 * leaves the old file in place.
 */
#include "Game/Campaign/Options.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Base/UserFile.h"
#include "Base/UserPaths.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/ScratchDataHome.h"

namespace {

// The settings fields sit between a leading filler block of this size and a trailing one of
// kTrailingFiller. A default file is 1257 + 11 + 6813 = 8081 bytes, which SettingsFileLayout
// checks.
const int kLeadingFiller = 1257;
const int kTrailingFiller = 6813;

// A "game.dat" of zero filler and the given bytes after it.
std::string settingsFile(const std::string& fields) {
    // No trailing filler is appended here. Cases built this way that hold all five fields still
    // read with a result of 0, so the reader does not need the trailing block.
    return std::string(kLeadingFiller, '\0') + fields;
}

// One field of every binding, in file order.
template <typename Field>
std::vector<Field> column(const Options& options, Field ControlBinding::*field) {
    // Keeps the order of options.bindings, so the result compares directly against a per-action
    // vector such as the default keys.
    std::vector<Field> values;
    for (const ControlBinding& binding : options.bindings) {
        values.push_back(binding.*field);
    }
    return values;
}

// Every field of b equals the same field of a.
void expectSameOptions(const Options& a, const Options& b) {
    // Compares through the public getters and every binding field, so a round trip that drops or
    // moves any field fails here with the binding index in the message.
    EXPECT_EQ(a.isFullScreen(), b.isFullScreen());
    EXPECT_EQ(a.isMusicOn(), b.isMusicOn());
    EXPECT_EQ(a.isSoundOn(), b.isSoundOn());
    EXPECT_EQ(a.getMusicVolume(), b.getMusicVolume());
    EXPECT_EQ(a.getSoundVolume(), b.getSoundVolume());
    for (int i = 0; i < kControlActionCount; ++i) {
        EXPECT_EQ(a.bindings[i].key, b.bindings[i].key) << "binding " << i;
        EXPECT_EQ(a.bindings[i].keyCode, b.bindings[i].keyCode) << "binding " << i;
        EXPECT_EQ(a.bindings[i].joystickCode, b.bindings[i].joystickCode) << "binding " << i;
    }
}

// Options whose every field differs from the defaults.
Options changedOptions() {
    // Every value stays in a range the reader accepts: key codes -1 or 0 to 25, joystick codes -1
    // or 0 to 13, and volumes 0 to 128. A write followed by a read of these options therefore
    // gives them back.
    Options options;
    options.setFullScreen(false);
    options.setMusicOn(false);
    options.setSoundOn(false);
    options.setMusicVolume(0);
    options.setSoundVolume(5);
    // One entry per action. The defaults test shows seven actions, matching the 21-byte bindings
    // file of three rows of seven.
    const char keys[] = {'W', 8, 0, 'S', 13, 'Z', '-'};
    const int keyCodes[] = {-1, 25, 0, -1, 14, 9, -1};
    const int joystickCodes[] = {13, -1, 5, 6, 0, 3, 12};
    for (int i = 0; i < kControlActionCount; ++i) {
        options.bindings[i].key = keys[i];
        options.bindings[i].keyCode = keyCodes[i];
        options.bindings[i].joystickCode = joystickCodes[i];
    }
    return options;
}

// Each test gets its own user data folder and log.
class OptionsTest : public ::testing::Test {
protected:
    // Runs after all members are constructed, dataHome among them, so the folder is looked up once
    // the scratch data home is in place.
    void SetUp() override { folder = UserPaths::getInstance()->getUserDataFolder(); }
    std::string path(const std::string& name) const { return folder + "/" + name; }
    std::string settingsPath() const { return path("game.dat"); }
    std::string bindingsPath() const { return path("controls.dat"); }

    // Members are built in declaration order, so the log capture and the scratch data home exist
    // before files, and they are torn down after it.
    LogCapture log;
    ScratchDataHome dataHome;
    std::string folder;
    UserFile files;  // the files of the test's run, read and written by every case
};

TEST_F(OptionsTest, DefaultsAreFullScreenWithSoundAndTheStandardBindings) {
    const Options options;
    EXPECT_TRUE(options.isFullScreen());
    EXPECT_TRUE(options.isMusicOn());
    EXPECT_TRUE(options.isSoundOn());
    EXPECT_EQ(options.getMusicVolume(), 128);
    EXPECT_EQ(options.getSoundVolume(), 128);
    // The first four actions have key 0 and key codes 4 to 7; the last three have printable keys
    // and -1 codes. A -1 is written as 0xff in the bindings file, as BindingsFileLayout shows.
    const std::vector<char> keys = {0, 0, 0, 0, ' ', 'A', 'Q'};
    const std::vector<int> keyCodes = {4, 5, 6, 7, -1, -1, -1};
    const std::vector<int> joystickCodes = {0, 1, 2, 3, 4, -1, -1};
    EXPECT_EQ(column(options, &ControlBinding::key), keys);
    EXPECT_EQ(column(options, &ControlBinding::keyCode), keyCodes);
    EXPECT_EQ(column(options, &ControlBinding::joystickCode), joystickCodes);
}

TEST_F(OptionsTest, WrittenOptionsReadBackUnchanged) {
    // Writes the defaults and then the changed options into the same files, so the second write
    // must replace everything the first left behind.
    for (const Options& written : {Options(), changedOptions()}) {
        ASSERT_EQ(written.write(files, false), 0);
        Options read;
        // For the defaults, reading starts from the changed options; for the changed options, it
        // starts from the defaults. Either way a field that the read skipped would still differ
        // from what was written.
        if (written.isFullScreen()) {
            read = changedOptions();  // so that every field must change
        }
        EXPECT_EQ(read.read(files), 0);
        expectSameOptions(written, read);
    }
}

// Expects exactly four lines: settings and then bindings for the write, then the same order for
// the read. Both reads use the wording "Reading options from", and each line starts with the
// source path of Options.cpp.
TEST_F(OptionsTest, ReadingAndWritingLogEachFile) {
    Options options;
    ASSERT_EQ(options.write(files, false), 0);
    ASSERT_EQ(options.read(files), 0);
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("Game/Campaign/Options.cpp : "), std::string::npos);
    EXPECT_NE(lines[0].find(" : Writing options to: " + settingsPath()), std::string::npos);
    EXPECT_NE(lines[1].find(" : Writing control mappings to: " + bindingsPath()),
              std::string::npos);
    EXPECT_NE(lines[2].find(" : Reading options from: " + settingsPath()), std::string::npos);
    EXPECT_NE(lines[3].find(" : Reading options from: " + bindingsPath()), std::string::npos);
}

TEST_F(OptionsTest, SettingsFileLayout) {
    struct Case {
        Options options;
        std::string fields;  // the bytes between the two fillers
    };
    Options musicOffSoundOn;
    musicOffSoundOn.setMusicOn(false);
    musicOffSoundOn.setMusicVolume(0);
    musicOffSoundOn.setSoundVolume(5);
    // The string lengths are given explicitly because the fields contain zero bytes. Defaults give
    // flags 1,1,1, then length 3 with "128" twice, for 11 bytes. musicOffSoundOn gives 1,0,1, then
    // length 1 with "0" and length 1 with "5", for 7 bytes.
    const std::vector<Case> cases = {
        {Options(), std::string("\1\1\1\3"
                                "128\3"
                                "128",
                                11)},
        {musicOffSoundOn, std::string("\1\0\1\1"
                                      "0\1"
                                      "5",
                                      7)},
    };
    for (const Case& c : cases) {
        Options options = c.options;
        ASSERT_EQ(options.write(files, false), 0);
        const std::string bytes = FileBytes::read(settingsPath());
        // The size check shows both filler blocks keep their lengths whatever the field length is.
        ASSERT_EQ(bytes.size(), kLeadingFiller + c.fields.size() + kTrailingFiller);
        EXPECT_EQ(bytes.substr(kLeadingFiller, c.fields.size()), c.fields);
    }
    // A second argument of true writes without logging; FailedWriteKeepsTheOldFiles relies on that
    // too. The size is 1257 + 11 + 6813 = 8081.
    ASSERT_EQ(Options().write(files, true), 0);
    EXPECT_EQ(FileBytes::read(settingsPath()).size(), 8081u);
}

TEST_F(OptionsTest, FillerIsDrawnFromTheRandomGeneratorLeadingBlockFirst) {
    const unsigned seed = 20261212;
    std::srand(seed);
    ASSERT_EQ(Options().write(files, false), 0);
    // Reseeding replays the sequence the write consumed. The equality below therefore shows the
    // write draws the leading block first, then the trailing one, with nothing drawn from rand in
    // between.
    std::srand(seed);
    std::string leading;
    for (int i = 0; i < kLeadingFiller; ++i) {
        leading.push_back(static_cast<char>(std::rand() % 255));
    }
    std::string trailing;
    for (int i = 0; i < kTrailingFiller; ++i) {
        trailing.push_back(static_cast<char>(std::rand() % 255));
    }
    const std::string bytes = FileBytes::read(settingsPath());
    EXPECT_EQ(bytes, leading +
                         std::string("\1\1\1\3"
                                     "128\3"
                                     "128",
                                     11) +
                         trailing);
    // rand() % 255 gives 0 to 254, so the filler never holds 0xff, and neither do the default
    // fields.
    EXPECT_EQ(bytes.find('\xff'), std::string::npos);

    // The next write draws new filler around the same settings.
    ASSERT_EQ(Options().write(files, false), 0);
    const std::string again = FileBytes::read(settingsPath());
    EXPECT_NE(again, bytes);
    EXPECT_EQ(again.substr(kLeadingFiller, 11), bytes.substr(kLeadingFiller, 11));
}

TEST_F(OptionsTest, BindingsFileLayout) {
    ASSERT_EQ(Options().write(files, false), 0);
    // Three rows of seven with no filler: keys, then key codes, then joystick codes, each -1
    // stored as 0xff.
    const std::string expected(
        "\0\0\0\0 AQ"
        "\4\5\6\7\xff\xff\xff"
        "\0\1\2\3\4\xff\xff",
        21);
    EXPECT_EQ(FileBytes::read(bindingsPath()), expected);
}

// When a file is missing, read returns -1, yet it logs only the two "Reading options from" lines
// and no error. Each field comes from the file that holds it, or else stays at its default. The
// case with both files present is left out because it returns 0.
TEST_F(OptionsTest, MissingFilesKeepTheirDefaultsAndAreNotReported) {
    const Options changed = changedOptions();
    const Options defaults;
    ASSERT_EQ(Options(changed).write(files, true), 0);
    const std::string settings = FileBytes::read(settingsPath());
    const std::string bindings = FileBytes::read(bindingsPath());
    struct Case {
        bool settingsPresent;
        bool bindingsPresent;
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        // Both files are removed each round so that one case's files cannot leak into the next.
        std::filesystem::remove(settingsPath());
        std::filesystem::remove(bindingsPath());
        if (c.settingsPresent) {
            FileBytes::write(settingsPath(), settings);
        }
        if (c.bindingsPresent) {
            FileBytes::write(bindingsPath(), bindings);
        }
        log.clear();
        Options read;
        EXPECT_EQ(read.read(files), -1);
        const Options& settingsSource = c.settingsPresent ? changed : defaults;
        EXPECT_EQ(read.isFullScreen(), settingsSource.isFullScreen());
        EXPECT_EQ(read.getSoundVolume(), settingsSource.getSoundVolume());
        const Options& bindingsSource = c.bindingsPresent ? changed : defaults;
        EXPECT_EQ(read.bindings[0].key, bindingsSource.bindings[0].key);
        EXPECT_EQ(read.bindings[1].keyCode, bindingsSource.bindings[1].keyCode);
        EXPECT_EQ(read.bindings[2].joystickCode, bindingsSource.bindings[2].joystickCode);
        EXPECT_EQ(log.lines().size(), 2u);
        EXPECT_EQ(log.count("Reading options from: "), 2);
    }
}

// A file cut at any offset gives the settings that lie wholly before the
// cut; the rest keep their values.
TEST_F(OptionsTest, SettingsFileCutAtEveryOffsetKeepsWhatLiesBeforeTheCut) {
    ASSERT_EQ(Options().write(files, true), 0);
    // Filler of ones, so that filler taken for a flag would read as on.
    const std::string complete = std::string(kLeadingFiller, '\1') +
                                 std::string(
                                     "\0\0\0\2"
                                     "64\2"
                                     "32",
                                     9) +
                                 std::string(kTrailingFiller, '\1');
    // The offset at which each field ends.
    const size_t fullScreenEnd = kLeadingFiller + 1;
    const size_t musicOnEnd = kLeadingFiller + 2;
    const size_t soundOnEnd = kLeadingFiller + 3;
    const size_t musicVolumeEnd = kLeadingFiller + 6;
    const size_t soundVolumeEnd = kLeadingFiller + 9;
    const std::string damaged =
        "ERROR! Options file is damaged, settings not read from it keep their values: " +
        settingsPath();
    for (size_t cut = 0; cut <= complete.size(); ++cut) {
        FileBytes::write(settingsPath(), complete.substr(0, cut));
        log.clear();
        Options read;
        // A cut at or past 1266 holds all five fields and is whole, even though the trailing
        // filler is cut short.
        const bool whole = cut >= soundVolumeEnd;
        EXPECT_EQ(read.read(files), whole ? 0 : -1) << "cut at " << cut;
        EXPECT_EQ(log.count(damaged), whole ? 0 : 1) << "cut at " << cut;
        EXPECT_EQ(read.isFullScreen(), cut < fullScreenEnd) << "cut at " << cut;
        EXPECT_EQ(read.isMusicOn(), cut < musicOnEnd) << "cut at " << cut;
        EXPECT_EQ(read.isSoundOn(), cut < soundOnEnd) << "cut at " << cut;
        EXPECT_EQ(read.getMusicVolume(), cut < musicVolumeEnd ? 128 : 64) << "cut at " << cut;
        EXPECT_EQ(read.getSoundVolume(), cut < soundVolumeEnd ? 128 : 32) << "cut at " << cut;
    }
}

// The longest number has 11 characters: a longer length byte is damage, and
// nothing is read by it or after it.
TEST_F(OptionsTest, VolumeLengthsBeyondElevenStopTheReading) {
    // The length-11 case reads "00000000064" as 64, so leading zeros are accepted up to the
    // eleven-character limit.
    ASSERT_EQ(Options().write(files, true), 0);
    struct Case {
        std::string fields;
        int musicVolume, soundVolume;
        bool whole;
    };
    // What a reader that went by the length would take.
    const std::string tail(300, '1');
    std::vector<Case> cases = {
        {std::string("\0\0\0\x0b"
                     "00000000064\x0b"
                     "00000000032",
                     27),
         64, 32, true},
    };
    // These values cross the 127/128 boundary; 128 and 255 become negative if stored in a plain
    // char on a platform where char is signed.
    for (const unsigned char length : {12, 127, 128, 255}) {
        const std::string count(1, static_cast<char>(length));
        // A sound volume right after a bad music length is not taken either.
        cases.push_back({std::string("\0\0\0", 3) + count + "\2" + "32" + tail, 128, 128, false});
        // Twelve characters would give 32.
        cases.push_back(
            {std::string("\0\0\0\2", 4) + "64" + count + "000000000032" + tail, 64, 128, false});
    }
    for (const Case& c : cases) {
        FileBytes::write(settingsPath(), settingsFile(c.fields));
        log.clear();
        Options read;
        EXPECT_EQ(read.read(files), c.whole ? 0 : -1) << c.fields.substr(0, 20);
        EXPECT_EQ(log.contains("ERROR! Options file is damaged"), !c.whole);
        // Every case starts with three zero flag bytes, which are read before any length and so
        // turn the flags off.
        EXPECT_FALSE(read.isFullScreen()) << "the flags before the length are taken";
        EXPECT_FALSE(read.isSoundOn());
        EXPECT_EQ(read.getMusicVolume(), c.musicVolume) << c.fields.substr(0, 20);
        EXPECT_EQ(read.getSoundVolume(), c.soundVolume) << c.fields.substr(0, 20);
    }
}

// Unlike an over-long length, a refused volume does not stop the reading. The next volume is still
// taken, for example the 0 after "999", while the result becomes -1 and damage is logged.
TEST_F(OptionsTest, FlagsReadAsTheFileFormatSaysAndBadVolumesAreRefused) {
    ASSERT_EQ(Options().write(files, true), 0);
    struct Case {
        std::string fields;
        bool fullScreen, musicOn, soundOn;
        int musicVolume, soundVolume;
        bool whole;
    };
    const std::vector<Case> cases = {
        // Only a flag byte of 1 means on.
        {std::string("\2\1\0\0\0", 5), false, true, false, 128, 128, true},
        // A length of 0 leaves the volume unchanged.
        {std::string("\1\1\1\0\1"
                     "7",
                     6),
         true, true, true, 128, 7, true},
        // Volumes outside 0 to 128 and characters that are no number are
        // refused and leave that volume unchanged.
        {std::string("\1\1\1\3"
                     "999\1"
                     "0",
                     9),
         true, true, true, 128, 0, false},
        {std::string("\1\1\1\3"
                     "128\2"
                     "-1",
                     9),
         true, true, true, 128, 128, false},
        {std::string("\1\1\1\3"
                     "abc\2"
                     "40",
                     10),
         true, true, true, 128, 40, false},
        {std::string("\1\1\1\2"
                     "12\3"
                     "\0\0\0",
                     10),
         true, true, true, 12, 128, false},
        {std::string("\1\1\1\x0b"
                     "99999999999\1"
                     "1",
                     17),
         true, true, true, 128, 1, false},
    };
    for (const Case& c : cases) {
        FileBytes::write(settingsPath(), settingsFile(c.fields));
        log.clear();
        Options read;
        // The flags start out opposite to the expected values, so each flag must be set by the
        // read itself.
        read.setFullScreen(!c.fullScreen);
        read.setMusicOn(!c.musicOn);
        read.setSoundOn(!c.soundOn);
        EXPECT_EQ(read.read(files), c.whole ? 0 : -1);
        EXPECT_EQ(read.isFullScreen(), c.fullScreen);
        EXPECT_EQ(read.isMusicOn(), c.musicOn);
        EXPECT_EQ(read.isSoundOn(), c.soundOn);
        EXPECT_EQ(read.getMusicVolume(), c.musicVolume);
        EXPECT_EQ(read.getSoundVolume(), c.soundVolume);
        EXPECT_EQ(log.contains("ERROR! Options file is damaged"), !c.whole);
    }
}

TEST_F(OptionsTest, BindingsFileCutAtEveryOffsetKeepsWhatLiesBeforeTheCut) {
    const Options changed = changedOptions();
    ASSERT_EQ(changed.write(files, true), 0);
    const std::string complete = FileBytes::read(bindingsPath());
    ASSERT_EQ(complete.size(), 21u);
    const Options defaults;
    const int n = kControlActionCount;
    // The rows run keys at offsets 0 to 6, key codes at 7 to 13 and joystick codes at 14 to 20.
    // Binding i's key is taken when cut > i, and its codes when cut > 7 + i and cut > 14 + i. At
    // cut 9, for example, all keys and the key codes of bindings 0 and 1 are changed.
    for (int cut = 0; cut <= n * 3; ++cut) {
        FileBytes::write(bindingsPath(), complete.substr(0, cut));
        log.clear();
        Options read;
        EXPECT_EQ(read.read(files), cut == n * 3 ? 0 : -1) << "cut at " << cut;
        EXPECT_EQ(log.count("ERROR! Control mappings file is damaged, bindings not read from it "
                            "keep their values: " +
                            bindingsPath()),
                  cut == n * 3 ? 0 : 1)
            << "cut at " << cut;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(read.bindings[i].key, (cut > i ? changed : defaults).bindings[i].key)
                << "cut at " << cut;
            EXPECT_EQ(read.bindings[i].keyCode,
                      (cut > n + i ? changed : defaults).bindings[i].keyCode)
                << "cut at " << cut;
            EXPECT_EQ(read.bindings[i].joystickCode,
                      (cut > 2 * n + i ? changed : defaults).bindings[i].joystickCode)
                << "cut at " << cut;
        }
        // The settings file is still read: the changed settings have full screen off.
        EXPECT_FALSE(read.isFullScreen()) << "the settings file is still read";
    }
}

// Key codes run from 0 to 25 and joystick codes from 0 to 13, with 255
// for none; other code bytes are refused.
TEST_F(OptionsTest, UnknownBindingCodesKeepTheirValues) {
    ASSERT_EQ(Options().write(files, true), 0);
    // Key bytes are taken as they are, whatever their value. In the key-code row, 0x1a, 0xfe and
    // 0x80 are refused and keep 4, 5 and 6, while 0xff, 0x19, 0 and 9 give -1, 25, 0 and 9. A
    // refused code does not stop later codes from being read.
    FileBytes::write(bindingsPath(), std::string("\xff\x80xyz\0\x01"
                                                 "\x1a\xfe\x80\xff\x19\0\x09"
                                                 "\x0e\x7f\xff\x0d\x80\0\x05",
                                                 21));
    Options read;
    EXPECT_EQ(read.read(files), -1);
    EXPECT_EQ(log.count("ERROR! Control mappings file is damaged"), 1);
    EXPECT_EQ(column(read, &ControlBinding::key),
              (std::vector<char>{'\xff', '\x80', 'x', 'y', 'z', 0, 1}));
    EXPECT_EQ(column(read, &ControlBinding::keyCode), (std::vector<int>{4, 5, 6, -1, 25, 0, 9}));
    // In the joystick row, 0x0e, 0x7f and 0x80 are refused and keep 0, 1 and 4, while 0xff, 0x0d,
    // 0 and 5 give -1, 13, 0 and 5.
    EXPECT_EQ(column(read, &ControlBinding::joystickCode),
              (std::vector<int>{0, 1, -1, 13, 4, 0, 5}));
}

// Whatever the files hold, the values read are ones the game can use.
TEST_F(OptionsTest, RandomFilesGiveOnlyUsableValues) {
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> byte(0, 255);
    auto randomBytes = [&](int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<char>(byte(random)));
        }
        return bytes;
    };
    // The result of read is ignored; only the ranges matter. Each round builds three random flag
    // bytes and two volumes of length 0 to 4 with the digits of 0 to 255, so some volumes are over
    // 128 and some lengths do not match their digits.
    for (int round = 0; round < 300; ++round) {
        // Short lengths and digits now and then, so that volumes are read too.
        std::string fields = randomBytes(3);
        for (int volume = 0; volume < 2; ++volume) {
            const int length = byte(random) % 5;
            fields += std::string(1, static_cast<char>(length)) + std::to_string(byte(random));
        }
        // The fields hold at least seven bytes, so the modulo never divides by zero; the cut
        // always drops at least the last byte.
        FileBytes::write(settingsPath(),
                         settingsFile(fields.substr(0, byte(random) % fields.size())));
        // The bindings file gets 0 to 24 random bytes, so it can be missing rows, complete, or
        // longer than 21 bytes.
        FileBytes::write(bindingsPath(), randomBytes(byte(random) % 25));
        Options read;
        read.read(files);
        EXPECT_GE(read.getMusicVolume(), 0);
        EXPECT_LE(read.getMusicVolume(), 128);
        EXPECT_GE(read.getSoundVolume(), 0);
        EXPECT_LE(read.getSoundVolume(), 128);
        for (int i = 0; i < kControlActionCount; ++i) {
            EXPECT_GE(read.bindings[i].keyCode, -1);
            EXPECT_LE(read.bindings[i].keyCode, 25);
            EXPECT_GE(read.bindings[i].joystickCode, -1);
            EXPECT_LE(read.bindings[i].joystickCode, 13);
        }
    }
}

// A folder in place of a file is not read, and a write leaves it in place.
TEST_F(OptionsTest, FoldersNamedLikeTheFilesAreNeitherReadNorReplaced) {
    const Options changed = changedOptions();
    ASSERT_EQ(changed.write(files, true), 0);
    const std::string settings = FileBytes::read(settingsPath());
    const std::string bindings = FileBytes::read(bindingsPath());
    struct Case {
        bool settingsFolder;
        bool bindingsFolder;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        for (const std::string& file : {settingsPath(), bindingsPath()}) {
            // remove_all is used because the previous case may have left a folder with a file
            // inside.
            std::filesystem::remove_all(file);
        }
        auto place = [](const std::string& file, bool folder, const std::string& bytes) {
            if (folder) {
                std::filesystem::create_directory(file);
                FileBytes::write(file + "/kept", "kept");
            } else {
                FileBytes::write(file, bytes);
            }
        };
        place(settingsPath(), c.settingsFolder, settings);
        place(bindingsPath(), c.bindingsFolder, bindings);

        Options read;
        EXPECT_EQ(read.read(files), -1);
        // A folder counts as missing: its part keeps the defaults, while the other file's changed
        // values are read.
        EXPECT_EQ(read.isFullScreen(), c.settingsFolder);
        EXPECT_EQ(read.getSoundVolume(), c.settingsFolder ? 128 : 5);
        EXPECT_EQ(read.bindings[0].key, c.bindingsFolder ? 0 : 'W');

        log.clear();
        // Settings are written first, so when both are folders only the settings failure is
        // checked; no ".tmp" is left behind, and each folder and its contents survive.
        EXPECT_EQ(changed.write(files, false), -1);
        if (c.settingsFolder) {
            EXPECT_EQ(log.count("Failed to write options to " + settingsPath()), 1);
        } else {
            EXPECT_EQ(log.count("Failed to write control mappings to " + bindingsPath()), 1);
        }
        for (const std::string& file : {settingsPath(), bindingsPath()}) {
            EXPECT_FALSE(std::filesystem::exists(file + ".tmp")) << file;
        }
        for (const std::string& file : {settingsPath(), bindingsPath()}) {
            const bool folder = file == settingsPath() ? c.settingsFolder : c.bindingsFolder;
            EXPECT_EQ(std::filesystem::is_directory(file), folder) << file;
            if (folder) {
                EXPECT_EQ(FileBytes::read(file + "/kept"), "kept") << file;
            }
        }
    }
}

// What a crash of the system can leave: files of the right size holding
// nothing but zero bytes. They are damaged, and the defaults stay.
TEST_F(OptionsTest, FilesOfZeroBytesAloneAreDamagedAndGiveTheDefaults) {
    const Options defaults;
    struct Case {
        const char* what;
        bool zeroSettings;
        bool zeroBindings;
    };
    for (const Case& c :
         {Case{"settings", true, false}, Case{"bindings", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(c.what);
        // A full valid write each round brings back any file the previous round zeroed.
        ASSERT_EQ(changedOptions().write(files, true), 0);
        if (c.zeroSettings) {
            // Zero flags would read as off and zero lengths would leave the volumes alone, yet a
            // file of nothing but zeros is damaged as a whole and changes nothing.
            FileBytes::write(settingsPath(),
                             std::string(kLeadingFiller + 11 + kTrailingFiller, '\0'));
        }
        if (c.zeroBindings) {
            FileBytes::write(bindingsPath(), std::string(21, '\0'));
        }
        log.clear();
        // read starts with the values it should end with: the changed options from the intact
        // file, and defaults for each zeroed part. The equality with expected then shows the read
        // left the zeroed parts untouched.
        Options read = changedOptions();
        if (c.zeroSettings) {
            read.setFullScreen(true);
            read.setMusicOn(true);
            read.setSoundOn(true);
            read.setMusicVolume(128);
            read.setSoundVolume(128);
        }
        if (c.zeroBindings) {
            read.bindings = defaults.bindings;
        }
        const Options expected = read;
        EXPECT_EQ(read.read(files), -1);
        expectSameOptions(expected, read);
        EXPECT_EQ(log.count("ERROR! Options file is damaged, settings not read from it keep "
                            "their values: " +
                            settingsPath()),
                  c.zeroSettings ? 1 : 0);
        EXPECT_EQ(log.count("ERROR! Control mappings file is damaged, bindings not read from it "
                            "keep their values: " +
                            bindingsPath()),
                  c.zeroBindings ? 1 : 0);
    }
}

// A named pipe in place of either file is refused at once, without waiting
// for a writer; the other file is still read, and neither pipe is replaced.
TEST_F(OptionsTest, NamedPipesInPlaceOfTheFilesAreRefusedAndKept) {
    const Options changed = changedOptions();
    ASSERT_EQ(changed.write(files, true), 0);
    const std::string settings = FileBytes::read(settingsPath());
    const std::string bindings = FileBytes::read(bindingsPath());
    for (const bool pipeForSettings : {true, false}) {
        SCOPED_TRACE(pipeForSettings ? "settings" : "bindings");
        FileBytes::write(settingsPath(), settings);
        FileBytes::write(bindingsPath(), bindings);
        const std::string pipe = pipeForSettings ? settingsPath() : bindingsPath();
        std::filesystem::remove(pipe);
        // If read opened the pipe in a blocking way it would wait for a writer and hang the test,
        // so getting a return at all shows the refusal happens first.
        ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
        log.clear();
        Options read;
        EXPECT_EQ(read.read(files), -1);
        // When the settings file is the pipe, full screen keeps its default true and the bindings
        // still come from the file ('W'); when the bindings file is the pipe, they keep key 0.
        EXPECT_EQ(read.isFullScreen(), pipeForSettings);
        EXPECT_EQ(read.bindings[0].key, pipeForSettings ? 'W' : 0);
        EXPECT_EQ(log.count("ERROR! Not a regular file, the defaults stand in for it and it is "
                            "left as it is: " +
                            pipe),
                  1);
        // The write also returns -1 and leaves the pipe as a pipe rather than renaming a regular
        // file over it.
        EXPECT_EQ(changed.write(files, false), -1);
        EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
        std::filesystem::remove(pipe);
    }
}

// A write that cannot complete leaves the files as they were.
TEST_F(OptionsTest, FailedWriteKeepsTheOldFiles) {
    ASSERT_EQ(Options().write(files, true), 0);
    const std::string oldSettings = FileBytes::read(settingsPath());
    const std::string oldBindings = FileBytes::read(bindingsPath());

    // The new settings file cannot be created: nothing is written.
    std::filesystem::create_directory(settingsPath() + ".tmp");
    EXPECT_EQ(changedOptions().write(files, false), -1);
    EXPECT_EQ(log.count("Failed to write options to " + settingsPath()), 1);
    EXPECT_FALSE(log.contains("control mappings"));
    EXPECT_EQ(FileBytes::read(settingsPath()), oldSettings);
    EXPECT_EQ(FileBytes::read(bindingsPath()), oldBindings);

    log.clear();
    EXPECT_EQ(changedOptions().write(files, true), -1);
    // Even a failing quiet write logs nothing.
    EXPECT_TRUE(log.lines().empty()) << "a quiet write logs nothing";
    std::filesystem::remove(settingsPath() + ".tmp");

    // Only the bindings file cannot be created: the settings are new.
    std::filesystem::create_directory(bindingsPath() + ".tmp");
    log.clear();
    // Settings are replaced before the bindings fail. The read below shows this: full screen is
    // off, from the changed options, while key 0 is the old default binding.
    EXPECT_EQ(changedOptions().write(files, false), -1);
    EXPECT_EQ(log.count("Failed to write control mappings to " + bindingsPath()), 1);
    EXPECT_EQ(FileBytes::read(bindingsPath()), oldBindings);
    Options read;
    read.read(files);
    EXPECT_FALSE(read.isFullScreen());
    EXPECT_EQ(read.bindings[0].key, 0);
}

// The limit of 4000 bytes is below the 8081-byte settings file, so the write fails partway through
// the ".tmp" file.
TEST_F(OptionsTest, WriteThatRunsOutOfSpaceKeepsTheOldFile) {
    ASSERT_EQ(Options().write(files, true), 0);
    const std::string oldSettings = FileBytes::read(settingsPath());

    // Files may not grow beyond 4000 bytes while the options are written.
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends a process that passes the file size limit; with it ignored, the
    // write call fails with EFBIG instead, so Options sees an error.
    void (*savedHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = changedOptions().write(files, false);
    // The limit and the handler are restored right after the write, before any assertion can end
    // the test and leave them in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(log.count("Failed to write options to " + settingsPath()), 1);
    EXPECT_EQ(FileBytes::read(settingsPath()), oldSettings);
    // The partly written temporary file is removed rather than left beside the old one.
    EXPECT_FALSE(std::filesystem::exists(settingsPath() + ".tmp"));
}

}  // namespace
