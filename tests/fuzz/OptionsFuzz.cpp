/*
 * Fuzzes Options::read with one options file replaced by the input and the other holding the
 * default file the game writes. Two objects read the same files: one with default values and one
 * with every value changed. Their results must match, each value must be taken or kept, and every
 * volume and code must be usable. What was read is then written and read again into a changed
 * object, and it must match. dataFolder points XDG_DATA_HOME at a private folder before asking
 * UserPaths for its data folder, so it runs before any file is touched.
 */
#include "OptionsFuzz.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/UserFile.h"
#include "Base/UserPaths.h"
#include "FuzzSupport.h"
#include "Game/Campaign/Options.h"

namespace {

// Index 0 and 1 match the files[] slots of defaultFile, and index 1 is the file tested for zeros
// after the write back.
const char* const kFileNames[] = {"game.dat", "controls.dat"};
const int kMinVolume = 0;
const int kMaxVolume = 128;

// The user data folder, made private to this process on the first call.
const std::string& dataFolder() {
    // The static keeps the environment change and folder lookup to one per process.
    static std::string folder;
    if (folder.empty()) {
        const std::string home = fuzz::privateFolder() + "data";
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        UserPaths::getInstance()->setAppFolderName("JaxJetley");
        folder = UserPaths::getInstance()->getUserDataFolder() + "/";
    }
    return folder;
}

// Removing both files before a write means any file read back afterwards came from that write.
void removeFiles() {
    for (const char* name : kFileNames) {
        std::remove((dataFolder() + name).c_str());
    }
}

// The file as the game writes it for the default options.
const std::string& defaultFile(const std::string& fileName) {
    // Built once and cached. std::srand gets a fixed start first, so any use of rand by the writer
    // gives the same bytes every run.
    static std::string files[2];
    if (files[0].empty()) {
        removeFiles();
        std::srand(0);
        UserFile userFiles;
        FUZZ_CHECK(Options().write(userFiles, true) == 0, "the default options were not written");
        for (int i = 0; i < 2; ++i) {
            files[i] = fuzz::readFile(dataFolder() + kFileNames[i]);
        }
    }
    // Any name other than game.dat selects controls.dat.
    return files[fileName == kFileNames[0] ? 0 : 1];
}

// Options whose every value differs from the defaults.
Options changedOptions() {
    Options options;
    options.setFullScreen(false);
    options.setMusicOn(false);
    options.setSoundOn(false);
    options.setMusicVolume(3);
    options.setSoundVolume(77);
    const char keys[kControlActionCount] = {'W', 'S', 'A', 'D', '\t', '\0', '~'};
    for (int i = 0; i < kControlActionCount; ++i) {
        options.bindings[i].key = keys[i];
        options.bindings[i].keyCode = SpecialKey::F1 + i;
        // Action 0 gets the NONE joystick value. Action i otherwise gets kCount - i, so action 1
        // gets the last code below kCount.
        options.bindings[i].joystickCode = i == 0 ? JoystickInput::NONE : JoystickInput::kCount - i;
    }
    return options;
}

fuzz::Values valuesOf(const Options& options) {
    fuzz::Values values = {
        {"fullScreen", std::to_string(options.isFullScreen())},
        {"musicOn", std::to_string(options.isMusicOn())},
        {"soundOn", std::to_string(options.isSoundOn())},
        {"musicVolume", std::to_string(options.getMusicVolume())},
        {"soundVolume", std::to_string(options.getSoundVolume())},
    };
    for (int i = 0; i < kControlActionCount; ++i) {
        const std::string binding = std::to_string(i);
        // to_string of a char gives its number, so 'W' is stored as "87".
        values["key" + binding] = std::to_string(options.bindings[i].key);
        values["keyCode" + binding] = std::to_string(options.bindings[i].keyCode);
        values["joystickCode" + binding] = std::to_string(options.bindings[i].joystickCode);
    }
    return values;
}

bool isCode(int code, int count) {
    // Takes -1 and 0 through count-1. With count 10, it takes -1 to 9 and refuses -2 and 10.
    return code == -1 || (code >= 0 && code < count);
}

// Only values the game can use: volumes the sound device takes, codes the
// engine knows.
void checkUsable(const Options& options) {
    FUZZ_CHECK(options.getMusicVolume() >= kMinVolume && options.getMusicVolume() <= kMaxVolume,
               "music volume out of range");
    FUZZ_CHECK(options.getSoundVolume() >= kMinVolume && options.getSoundVolume() <= kMaxVolume,
               "sound volume out of range");
    for (int i = 0; i < kControlActionCount; ++i) {
        FUZZ_CHECK(isCode(options.bindings[i].keyCode, SpecialKey::kCount), "unknown key code");
        FUZZ_CHECK(isCode(options.bindings[i].joystickCode, JoystickInput::kCount),
                   "unknown joystick code");
    }
}

}  // namespace

void fuzzOptionsFile(const std::string& input, const char* fileName) {
    const std::string otherName =
        fileName == std::string(kFileNames[0]) ? kFileNames[1] : kFileNames[0];
    // The other file is reset to the default before each input, so only the named file varies.
    fuzz::writeFile(dataFolder() + otherName, defaultFile(otherName));
    fuzz::writeFile(dataFolder() + fileName, input);

    Options a;
    Options b = changedOptions();
    const fuzz::Values aBefore = valuesOf(a);
    // Captured before reading, so checkKeptOrTaken can tell values taken from the file from values
    // left as they were.
    const fuzz::Values bBefore = valuesOf(b);
    UserFile userFiles;
    const int result = a.read(userFiles);
    FUZZ_CHECK(result == 0 || result == -1, "the result is neither 0 nor -1");
    // The same UserFile serves both reads, so only the objects' earlier values differ between
    // them.
    FUZZ_CHECK(b.read(userFiles) == result, "the result depends on the values held before");
    fuzz::checkKeptOrTaken(aBefore, bBefore, valuesOf(a), valuesOf(b));
    checkUsable(a);
    checkUsable(b);

    // What was read writes back and reads again the same, but for bindings
    // that come out as zero bytes alone (every action on Shift and the
    // stick's left), which the reader takes for what a crash leaves.
    FUZZ_CHECK(a.write(userFiles, true) == 0, "the options were not written");
    if (UserFile::holdsOnlyZeros(fuzz::readFile(dataFolder() + kFileNames[1]))) {
        return;
    }
    // Reading into changed options rather than defaults means any value the reader skips stays
    // different and fails the comparison.
    Options again = changedOptions();
    FUZZ_CHECK(again.read(userFiles) == 0, "the options written were not read whole");
    FUZZ_CHECK(valuesOf(again) == valuesOf(a), "the options read back differ");
}

std::vector<FuzzSeed> optionsSeeds(const char* fileName) {
    Options quiet;
    quiet.setMusicVolume(0);
    quiet.setSoundVolume(0);
    quiet.setSoundOn(false);
    Options mixed = changedOptions();
    mixed.setFullScreen(true);
    mixed.setSoundVolume(128);
    mixed.bindings[2].keyCode = SpecialKey::NONE;
    mixed.bindings[2].joystickCode = JoystickInput::BUTTON1;
    const Options states[] = {Options(), changedOptions(), quiet, mixed};
    std::vector<FuzzSeed> seeds;
    int number = 0;
    UserFile userFiles;
    for (const Options& state : states) {
        // Each seed seeds rand with its own number, so written-0 to written-3 are repeatable. Only
        // the named file is kept from each write.
        std::srand(static_cast<unsigned>(number));
        removeFiles();
        FUZZ_CHECK(state.write(userFiles, true) == 0, "a seed was not written");
        seeds.push_back(
            {"written-" + std::to_string(number++), fuzz::readFile(dataFolder() + fileName)});
    }
    return seeds;
}
