#include "Game/Options.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Base/Log.h"
#include "Base/UserPaths.h"

namespace {

const char* const kSettingsFileName = "game.dat";
const char* const kBindingsFileName = "controls.dat";
const char* const kTemporarySuffix = ".tmp";

const bool kDefaultFullScreen = true;
const bool kDefaultSoundOn = true;
const bool kDefaultMusicOn = true;
const int kDefaultVolume = 128;
const char kDefaultKeys[Options::kBindingCount] = {0, 0, 0, 0, ' ', 'A', 'Q'};
const int kDefaultKeyCodes[Options::kBindingCount] = {4, 5, 6, 7, -1, -1, -1};
const int kDefaultJoystickCodes[Options::kBindingCount] = {0, 1, 2, 3, 4, -1, -1};

// "game.dat": leading filler, full screen, music and sound flags, then the
// music and sound volumes each as a length byte and decimal characters,
// then trailing filler. Filler bytes are random values below 255.
const int kLeadingFillerSize = 1257;
const int kTrailingFillerSize = 6813;
const int kFillerRange = 255;
const int kFlagCount = 3;
const char kFlagOn = 1;
const char kFlagOff = 0;
// The longest decimal form of an int; a longer length byte means damage.
const unsigned kMaxVolumeDigits = 11;

// "controls.dat": the seven keys, then the low bytes of the seven key codes
// and of the seven joystick codes.
const int kBindingsFileSize = 3 * Options::kBindingCount;

std::string userFilePath(const char* name) {
    return UserPaths::getInstance()->getUserDataFolder() + UserPaths::getPathSeparator() + name;
}

// Appends filler bytes drawn from the C random generator.
void appendFiller(std::string* bytes, int count) {
    for (int i = 0; i < count; ++i) {
        bytes->push_back(static_cast<char>(std::rand() % kFillerRange));
    }
}

void appendVolume(std::string* bytes, int volume) {
    const std::string digits = std::to_string(volume);
    bytes->push_back(static_cast<char>(digits.size()));
    *bytes += digits;
}

// The low byte of a binding code: -1 becomes 255.
char lowByte(int code) {
    return static_cast<char>(static_cast<unsigned char>(code));
}

// Parses decimal characters into *volume; false (volume untouched) when they
// are not a number that fits an int.
bool parseVolume(const char* digits, int* volume) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(digits, &end, 10);
    if (end == digits || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        return false;
    }
    *volume = static_cast<int>(value);
    return true;
}

enum class VolumeField { Read, Unparsable, Damaged };

// Reads one volume: its length byte, then that many characters. A length of
// 0 leaves the volume as it is.
VolumeField readVolume(std::istream& in, int* volume) {
    char length = 0;
    if (!in.get(length)) {
        return VolumeField::Damaged;
    }
    const unsigned count = static_cast<unsigned char>(length);
    if (count > kMaxVolumeDigits) {
        return VolumeField::Damaged;
    }
    char digits[kMaxVolumeDigits + 1] = {};
    if (!in.read(digits, count)) {
        return VolumeField::Damaged;
    }
    if (count == 0 || parseVolume(digits, volume)) {
        return VolumeField::Read;
    }
    return VolumeField::Unparsable;
}

// Replaces the file at path with the bytes: they go to a temporary file
// first, which is renamed over the old one only when completely written, so
// a failed write never loses the previous file.
bool replaceFile(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + kTemporarySuffix;
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file.is_open()) {
        return false;
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (file.fail() || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

Options::Options()
    : fullScreen(kDefaultFullScreen),
      soundOn(kDefaultSoundOn),
      musicOn(kDefaultMusicOn),
      soundVolume(kDefaultVolume),
      musicVolume(kDefaultVolume) {
    for (int i = 0; i < kBindingCount; ++i) {
        keys[i] = kDefaultKeys[i];
        keyCodes[i] = kDefaultKeyCodes[i];
        joystickCodes[i] = kDefaultJoystickCodes[i];
    }
}

int Options::read() {
    const std::string settingsPath = userFilePath(kSettingsFileName);
    LOG("Reading options from: ", settingsPath);
    const int settingsResult = readSettings(settingsPath);

    // The bindings are read even when the settings could not be, so that
    // they survive the loss of the other file.
    const std::string bindingsPath = userFilePath(kBindingsFileName);
    LOG("Reading options from: ", bindingsPath);
    const int bindingsResult = readBindings(bindingsPath);

    return settingsResult == 0 && bindingsResult == 0 ? 0 : -1;
}

int Options::readSettings(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return -1;
    }
    // Full screen, music on, sound on.
    char flags[kFlagCount] = {};
    int readMusicVolume = musicVolume;
    int readSoundVolume = soundVolume;
    VolumeField music = VolumeField::Damaged;
    VolumeField sound = VolumeField::Damaged;
    if (file.ignore(kLeadingFillerSize).gcount() == kLeadingFillerSize &&
        file.read(flags, kFlagCount)) {
        music = readVolume(file, &readMusicVolume);
    }
    if (music != VolumeField::Damaged) {
        sound = readVolume(file, &readSoundVolume);
    }
    if (sound == VolumeField::Damaged) {
        LOG("ERROR! Options file is damaged, settings left unchanged: ", path);
        return -1;
    }
    if (music == VolumeField::Unparsable || sound == VolumeField::Unparsable) {
        LOG("ERROR! Options file holds a volume that is not a number, volume left unchanged: ",
            path);
    }
    fullScreen = flags[0] == kFlagOn;
    musicOn = flags[1] == kFlagOn;
    soundOn = flags[2] == kFlagOn;
    musicVolume = readMusicVolume;
    soundVolume = readSoundVolume;
    return 0;
}

int Options::readBindings(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return -1;
    }
    char bytes[kBindingsFileSize];
    if (!file.read(bytes, kBindingsFileSize)) {
        LOG("ERROR! Control mappings file is damaged, bindings left unchanged: ", path);
        return -1;
    }
    for (int i = 0; i < kBindingCount; ++i) {
        keys[i] = bytes[i];
        keyCodes[i] = static_cast<signed char>(bytes[kBindingCount + i]);
        joystickCodes[i] = static_cast<signed char>(bytes[2 * kBindingCount + i]);
    }
    return 0;
}

int Options::write(bool quiet) const {
    const std::string settingsPath = userFilePath(kSettingsFileName);
    if (!quiet) {
        LOG("Writing options to: ", settingsPath);
    }
    if (!replaceFile(settingsPath, settingsBytes())) {
        if (!quiet) {
            LOG("Failed to write options to ", settingsPath);
        }
        return -1;
    }

    const std::string bindingsPath = userFilePath(kBindingsFileName);
    if (!quiet) {
        LOG("Writing control mappings to: ", bindingsPath);
    }
    if (!replaceFile(bindingsPath, bindingsBytes())) {
        if (!quiet) {
            LOG("Failed to write control mappings to ", bindingsPath);
        }
        return -1;
    }
    return 0;
}

std::string Options::settingsBytes() const {
    std::string leading;
    appendFiller(&leading, kLeadingFillerSize);
    std::string trailing;
    appendFiller(&trailing, kTrailingFillerSize);

    std::string bytes = leading;
    bytes.push_back(fullScreen ? kFlagOn : kFlagOff);
    bytes.push_back(musicOn ? kFlagOn : kFlagOff);
    bytes.push_back(soundOn ? kFlagOn : kFlagOff);
    appendVolume(&bytes, musicVolume);
    appendVolume(&bytes, soundVolume);
    return bytes + trailing;
}

std::string Options::bindingsBytes() const {
    std::string bytes(keys, kBindingCount);
    for (int code : keyCodes) {
        bytes.push_back(lowByte(code));
    }
    for (int code : joystickCodes) {
        bytes.push_back(lowByte(code));
    }
    return bytes;
}
