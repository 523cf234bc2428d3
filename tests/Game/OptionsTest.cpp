/*
 * Tests the Options round trip through two user files. game.dat holds 1257 filler bytes, three
 * flag bytes, two length-prefixed decimal volumes and 6813 more filler bytes. controls.dat holds
 * 21 bytes: seven keys, seven key codes and seven joystick codes. Each test writes with
 * Options::write, sometimes reshapes the bytes by hand, and reads into a fresh Options to compare
 * fields and log lines. SetUp points XDG_DATA_HOME at a new temporary folder, and the failure
 * cases block the .tmp file or limit file size, then check that the old files survive.
 */
#include "Game/Options.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Base/UserPaths.h"
#include "support/LogCapture.h"

namespace {

// With the default fields the settings file is 1257 + 11 + 6813 = 8081 bytes.
const int kLeadingFiller = 1257;
const int kTrailingFiller = 6813;

// Reads the whole file as raw bytes; a missing file yields an empty string.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A "game.dat" of zero filler and the given bytes after it.
std::string settingsFile(const std::string& fields) {
    // The trailing filler is left off, and the reads below still accept such files.
    return std::string(kLeadingFiller, '\0') + fields;
}

// Every field of b equals the same field of a.
void expectSameOptions(const Options& a, const Options& b) {
    EXPECT_EQ(a.isFullScreen(), b.isFullScreen());
    EXPECT_EQ(a.isMusicOn(), b.isMusicOn());
    EXPECT_EQ(a.isSoundOn(), b.isSoundOn());
    EXPECT_EQ(a.getMusicVolume(), b.getMusicVolume());
    EXPECT_EQ(a.getSoundVolume(), b.getSoundVolume());
    for (int i = 0; i < Options::kBindingCount; ++i) {
        EXPECT_EQ(a.keys[i], b.keys[i]) << "binding " << i;
        EXPECT_EQ(a.keyCodes[i], b.keyCodes[i]) << "binding " << i;
        EXPECT_EQ(a.joystickCodes[i], b.joystickCodes[i]) << "binding " << i;
    }
}

// Options whose every field differs from the defaults.
Options changedOptions() {
    // Each value here differs from its default in the defaults test, so a field that is copied
    // wrongly, or not at all, shows in expectSameOptions.
    Options options;
    options.setFullScreen(false);
    options.setMusicOn(false);
    options.setSoundOn(false);
    options.setMusicVolume(0);
    options.setSoundVolume(5);
    const char keys[] = {'W', 8, 0, 'S', 13, 'Z', '-'};
    const int keyCodes[] = {-1, 25, 0, -1, 14, 9, -1};
    const int joystickCodes[] = {13, -1, 5, 6, 0, 3, 12};
    for (int i = 0; i < Options::kBindingCount; ++i) {
        options.keys[i] = keys[i];
        options.keyCodes[i] = keyCodes[i];
        options.joystickCodes[i] = joystickCodes[i];
    }
    return options;
}

// Each test gets its own user data folder and log.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's with a unique name and creates the folder. The variable is
        // set before UserPaths resolves its folder, so getUserDataFolder lands inside it.
        char name[] = "/tmp/jjoptions-XXXXXX";
        dataHome = mkdtemp(name);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        UserPaths::getInstance()->setAppFolderName("JaxJetley");
        folder = UserPaths::getInstance()->getUserDataFolder();
    }
    void TearDown() override {
        // The UserPaths instance is dropped first, then the scratch folder is removed with
        // everything the test wrote.
        UserPaths::destroyInstance();
        std::filesystem::remove_all(dataHome);
    }
    std::string path(const std::string& name) const { return folder + "/" + name; }
    std::string settingsPath() const { return path("game.dat"); }
    std::string bindingsPath() const { return path("controls.dat"); }

    LogCapture log;
    std::string dataHome;
    std::string folder;
};

TEST_F(OptionsTest, DefaultsAreFullScreenWithSoundAndTheStandardBindings) {
    const Options options;
    EXPECT_TRUE(options.isFullScreen());
    EXPECT_TRUE(options.isMusicOn());
    EXPECT_TRUE(options.isSoundOn());
    EXPECT_EQ(options.getMusicVolume(), 128);
    EXPECT_EQ(options.getSoundVolume(), 128);
    const std::vector<char> keys = {0, 0, 0, 0, ' ', 'A', 'Q'};
    const std::vector<int> keyCodes = {4, 5, 6, 7, -1, -1, -1};
    const std::vector<int> joystickCodes = {0, 1, 2, 3, 4, -1, -1};
    EXPECT_EQ(std::vector<char>(options.keys, options.keys + 7), keys);
    EXPECT_EQ(std::vector<int>(options.keyCodes, options.keyCodes + 7), keyCodes);
    EXPECT_EQ(std::vector<int>(options.joystickCodes, options.joystickCodes + 7), joystickCodes);
}

TEST_F(OptionsTest, WrittenOptionsReadBackUnchanged) {
    Options wide = changedOptions();
    // INT_MAX and INT_MIN give the widest volume texts, 10 and 11 characters.
    wide.setMusicVolume(2147483647);
    wide.setSoundVolume(-2147483647 - 1);
    // For written defaults the reader starts from changedOptions, and for the other two it starts
    // from defaults. Either way, read() must overwrite every field for the comparison to pass.
    for (const Options& written : {Options(), changedOptions(), wide}) {
        ASSERT_EQ(written.write(false), 0);
        Options read;
        if (written.isFullScreen()) {
            read = changedOptions();  // so that every field must change
        }
        EXPECT_EQ(read.read(), 0);
        expectSameOptions(written, read);
    }
}

TEST_F(OptionsTest, ReadingAndWritingLogEachFile) {
    Options options;
    ASSERT_EQ(options.write(false), 0);
    ASSERT_EQ(options.read(), 0);
    const std::vector<std::string> lines = log.lines();
    // The two writes log before the two reads, the settings file first each time. Both reads use
    // the same Reading options from text.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("Game/Options.cpp : "), std::string::npos);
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
    // "\1\1\1" are the full-screen, music and sound flags, "\3" is the length of "128", then "\3"
    // and "128" again for sound: 11 bytes in all. The second case has the music flag 0 and
    // one-digit volumes, 7 bytes.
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
        ASSERT_EQ(options.write(false), 0);
        const std::string bytes = readFile(settingsPath());
        // The size shows that both fillers keep fixed lengths whatever the fields' length, for
        // example 1257 + 7 + 6813 = 8077 in the second case.
        ASSERT_EQ(bytes.size(), kLeadingFiller + c.fields.size() + kTrailingFiller);
        EXPECT_EQ(bytes.substr(kLeadingFiller, c.fields.size()), c.fields);
    }
}

TEST_F(OptionsTest, FillerIsDrawnFromTheRandomGeneratorLeadingBlockFirst) {
    const unsigned seed = 20261212;
    // Reseeding std::rand before and after the write replays the same sequence, so the expected
    // filler is built in the order the write must draw it: leading block, then trailing.
    std::srand(seed);
    ASSERT_EQ(Options().write(false), 0);
    std::srand(seed);
    std::string leading;
    for (int i = 0; i < kLeadingFiller; ++i) {
        // rand() % 255 yields 0 to 254, which is why no byte of the file may be 0xff.
        leading.push_back(static_cast<char>(std::rand() % 255));
    }
    std::string trailing;
    for (int i = 0; i < kTrailingFiller; ++i) {
        trailing.push_back(static_cast<char>(std::rand() % 255));
    }
    const std::string bytes = readFile(settingsPath());
    EXPECT_EQ(bytes, leading +
                         std::string("\1\1\1\3"
                                     "128\3"
                                     "128",
                                     11) +
                         trailing);
    EXPECT_EQ(bytes.find('\xff'), std::string::npos);

    // The next write draws new filler around the same settings.
    ASSERT_EQ(Options().write(false), 0);
    const std::string again = readFile(settingsPath());
    EXPECT_NE(again, bytes);
    EXPECT_EQ(again.substr(kLeadingFiller, 11), bytes.substr(kLeadingFiller, 11));
}

TEST_F(OptionsTest, BindingsFileLayout) {
    ASSERT_EQ(Options().write(false), 0);
    // Each group holds seven bytes in binding order, and a code of -1 is written as 0xff.
    const std::string expected(
        "\0\0\0\0 AQ"
        "\4\5\6\7\xff\xff\xff"
        "\0\1\2\3\4\xff\xff",
        21);
    EXPECT_EQ(readFile(bindingsPath()), expected);
}

TEST_F(OptionsTest, MissingFilesKeepTheirDefaultsAndAreNotReported) {
    const Options changed = changedOptions();
    const Options defaults;
    // write(true) writes quietly. The saved bytes let each case put back a file written from the
    // changed options.
    ASSERT_EQ(Options(changed).write(true), 0);
    const std::string settings = readFile(settingsPath());
    const std::string bindings = readFile(bindingsPath());
    struct Case {
        bool settingsPresent;
        bool bindingsPresent;
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        std::filesystem::remove(settingsPath());
        std::filesystem::remove(bindingsPath());
        if (c.settingsPresent) {
            writeFile(settingsPath(), settings);
        }
        if (c.bindingsPresent) {
            writeFile(bindingsPath(), bindings);
        }
        log.clear();
        Options read;
        // A missing file makes read() return -1 without an error line: only the two Reading
        // options from lines appear, and that file's fields keep their defaults.
        EXPECT_EQ(read.read(), -1);
        const Options& settingsSource = c.settingsPresent ? changed : defaults;
        EXPECT_EQ(read.isFullScreen(), settingsSource.isFullScreen());
        EXPECT_EQ(read.getSoundVolume(), settingsSource.getSoundVolume());
        const Options& bindingsSource = c.bindingsPresent ? changed : defaults;
        EXPECT_EQ(read.keys[0], bindingsSource.keys[0]);
        EXPECT_EQ(read.keyCodes[1], bindingsSource.keyCodes[1]);
        EXPECT_EQ(read.joystickCodes[2], bindingsSource.joystickCodes[2]);
        EXPECT_EQ(log.lines().size(), 2u);
        EXPECT_EQ(log.count("Reading options from: "), 2);
    }
}

TEST_F(OptionsTest, DamagedSettingsFileIsLoggedAndLeavesTheSettings) {
    // Volumes 64 and 32 take 9 field bytes and differ from the defaults, so a partial read would
    // show.
    const std::string complete =
        settingsFile(std::string("\0\0\0\2"
                                 "64\2"
                                 "32",
                                 9));
    // Each cut ends at a different field boundary. Length bytes of 12, 255 and 128 are refused
    // even though enough bytes follow, while the next test reads a length of 11 without calling
    // the file damaged.
    const std::vector<std::string> damaged = {
        "",
        complete.substr(0, kLeadingFiller),      // ends before the flags
        complete.substr(0, kLeadingFiller + 2),  // ends inside the flags
        complete.substr(0, kLeadingFiller + 3),  // no music volume length
        complete.substr(0, kLeadingFiller + 5),  // music volume cut short
        complete.substr(0, kLeadingFiller + 6),  // no sound volume length
        complete.substr(0, kLeadingFiller + 8),  // sound volume cut short
        settingsFile(std::string("\0\0\0\x0c"
                                 "000000000064\2"
                                 "32",
                                 17)),  // too long
        settingsFile(std::string("\0\0\0\xff", 4) + std::string(300, '1')),
        settingsFile(std::string("\0\0\0\2"
                                 "64\x80",
                                 7) +
                     std::string(200, '1')),
    };
    // The bindings file written from changedOptions stays in place, so W in keys[0] shows that the
    // bindings are still read when the settings are damaged.
    ASSERT_EQ(changedOptions().write(true), 0);
    for (const std::string& bytes : damaged) {
        writeFile(settingsPath(), bytes);
        log.clear();
        Options read;
        EXPECT_EQ(read.read(), -1) << bytes.size() << " bytes";
        // Even the cuts that come after complete flags must leave every flag at its default, so
        // nothing of a damaged file is applied.
        EXPECT_TRUE(read.isFullScreen());
        EXPECT_TRUE(read.isMusicOn());
        EXPECT_TRUE(read.isSoundOn());
        EXPECT_EQ(read.getMusicVolume(), 128);
        EXPECT_EQ(read.getSoundVolume(), 128);
        EXPECT_EQ(
            log.count("ERROR! Options file is damaged, settings left unchanged: " + settingsPath()),
            1);
        EXPECT_EQ(read.keys[0], 'W') << "the bindings file is still read";
    }
    // The file that was cut short reads completely.
    writeFile(settingsPath(), complete);
    Options read;
    EXPECT_EQ(read.read(), 0);
    EXPECT_EQ(read.getMusicVolume(), 64);
    EXPECT_EQ(read.getSoundVolume(), 32);
}

TEST_F(OptionsTest, UnusualSettingValuesReadAsTheFileFormatSays) {
    struct Case {
        std::string fields;
        bool fullScreen, musicOn, soundOn;
        int musicVolume, soundVolume;
        bool reportsBadVolume;
    };
    // The case with 99999999999 overflows int and is reported and ignored like abc or three zero
    // bytes, while its length of 11 is still not treated as damage.
    const std::vector<Case> cases = {
        // Only a flag byte of 1 means on.
        {std::string("\2\1\0\0\0", 5), false, true, false, 128, 128, false},
        // A length of 0 leaves the volume unchanged.
        {std::string("\1\1\1\0\1"
                     "7",
                     6),
         true, true, true, 128, 7, false},
        // No range check: the engine ignores a volume it cannot use.
        {std::string("\1\1\1\3"
                     "999\1"
                     "0",
                     9),
         true, true, true, 999, 0, false},
        // Characters that are no number leave that volume unchanged.
        {std::string("\1\1\1\3"
                     "abc\2"
                     "40",
                     10),
         true, true, true, 128, 40, true},
        {std::string("\1\1\1\2"
                     "12\3"
                     "\0\0\0",
                     10),
         true, true, true, 12, 128, true},
        {std::string("\1\1\1\x0b"
                     "99999999999\1"
                     "1",
                     17),
         true, true, true, 128, 1, true},
    };
    // The log is cleared for each case. No case may count as damaged, and only the not-a-number
    // cases may log the volume error.
    for (const Case& c : cases) {
        writeFile(settingsPath(), settingsFile(c.fields));
        log.clear();
        Options read;
        read.read();
        EXPECT_EQ(read.isFullScreen(), c.fullScreen);
        EXPECT_EQ(read.isMusicOn(), c.musicOn);
        EXPECT_EQ(read.isSoundOn(), c.soundOn);
        EXPECT_EQ(read.getMusicVolume(), c.musicVolume);
        EXPECT_EQ(read.getSoundVolume(), c.soundVolume);
        EXPECT_EQ(log.contains("ERROR! Options file holds a volume that is not a number"),
                  c.reportsBadVolume);
        EXPECT_FALSE(log.contains("damaged"));
    }
}

TEST_F(OptionsTest, DamagedBindingsFileIsLoggedAndLeavesTheBindings) {
    ASSERT_EQ(changedOptions().write(true), 0);
    // Cutting the 21-byte file to 20 drops only the last joystick code, and the whole bindings
    // file is refused for it.
    writeFile(bindingsPath(), readFile(bindingsPath()).substr(0, 20));
    Options read;
    EXPECT_EQ(read.read(), -1);
    EXPECT_EQ(log.count("ERROR! Control mappings file is damaged, bindings left unchanged: " +
                        bindingsPath()),
              1);
    const Options defaults;
    for (int i = 0; i < Options::kBindingCount; ++i) {
        EXPECT_EQ(read.keys[i], defaults.keys[i]);
        EXPECT_EQ(read.keyCodes[i], defaults.keyCodes[i]);
        EXPECT_EQ(read.joystickCodes[i], defaults.joystickCodes[i]);
    }
    EXPECT_FALSE(read.isFullScreen()) << "the settings file is still read";
}

// A write that cannot complete leaves the files as they were.
TEST_F(OptionsTest, FailedWriteKeepsTheOldFiles) {
    ASSERT_EQ(Options().write(true), 0);
    const std::string oldSettings = readFile(settingsPath());
    const std::string oldBindings = readFile(bindingsPath());

    // The new settings file cannot be created: nothing is written.
    std::filesystem::create_directory(settingsPath() + ".tmp");
    EXPECT_EQ(changedOptions().write(false), -1);
    EXPECT_EQ(log.count("Failed to write options to " + settingsPath()), 1);
    EXPECT_FALSE(log.contains("control mappings"));
    EXPECT_EQ(readFile(settingsPath()), oldSettings);
    EXPECT_EQ(readFile(bindingsPath()), oldBindings);

    log.clear();
    // With quiet set, the same failure still returns -1 but logs nothing.
    EXPECT_EQ(changedOptions().write(true), -1);
    EXPECT_TRUE(log.lines().empty()) << "a quiet write logs nothing";
    std::filesystem::remove(settingsPath() + ".tmp");

    // Only the bindings file cannot be created: the settings are new.
    std::filesystem::create_directory(bindingsPath() + ".tmp");
    log.clear();
    EXPECT_EQ(changedOptions().write(false), -1);
    EXPECT_EQ(log.count("Failed to write control mappings to " + bindingsPath()), 1);
    EXPECT_EQ(readFile(bindingsPath()), oldBindings);
    Options read;
    read.read();
    EXPECT_FALSE(read.isFullScreen());
    EXPECT_EQ(read.keys[0], 0);
}

TEST_F(OptionsTest, WriteThatRunsOutOfSpaceKeepsTheOldFile) {
    ASSERT_EQ(Options().write(true), 0);
    const std::string oldSettings = readFile(settingsPath());

    // Files may not grow beyond 4000 bytes while the options are written.
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring it makes
    // the write call fail with an error instead.
    void (*savedHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // 4000 bytes is less than the 8081-byte settings file, so the write must fail part way
    // through.
    limited.rlim_cur = 4000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = changedOptions().write(false);
    // The limit and the handler are restored before any check, so the limit applies to the write
    // alone.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(log.count("Failed to write options to " + settingsPath()), 1);
    EXPECT_EQ(readFile(settingsPath()), oldSettings);
    // The partly written temporary file must not be left behind.
    EXPECT_FALSE(std::filesystem::exists(settingsPath() + ".tmp"));
}

}  // namespace
