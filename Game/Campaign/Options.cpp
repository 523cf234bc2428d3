#include "Game/Campaign/Options.h"

#include <cstdlib>
#include <sstream>

#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/Log.h"
#include "Base/UserFile.h"

namespace {

const char* const kSettingsFileName = "game.dat";
const char* const kBindingsFileName = "controls.dat";

const bool kDefaultFullScreen = true;
const bool kDefaultSoundOn = true;
const bool kDefaultMusicOn = true;

// "game.dat": leading filler, full screen, music and sound flags, then the
// music and sound volumes each as a length byte and decimal characters,
// then trailing filler. Filler bytes are random values below 255.
const int kLeadingFillerSize = 1257;
const int kTrailingFillerSize = 6813;
const char kFlagOn = 1;
const char kFlagOff = 0;
// The longest decimal form of an int; a longer length byte means damage.
const unsigned kMaxVolumeDigits = 11;
// The volumes the sound device accepts; others are refused when read.
const long kMinVolume = 0;
const long kMaxVolume = 128;
const int kDefaultVolume = kMaxVolume;

// "controls.dat": the seven keys, then the low bytes of the seven key codes
// and of the seven joystick codes. Codes the engine does not know are
// refused when read.

void appendVolume(std::string* bytes, int volume) {
    const std::string digits = std::to_string(volume);
    bytes->push_back(static_cast<char>(digits.size()));
    *bytes += digits;
}

// The low byte of a binding code: -1 becomes 255.
char lowByte(int code) {
    return static_cast<char>(static_cast<unsigned char>(code));
}

// Reads the next byte; false once the file has ended or was found damaged,
// so that nothing after a cut is taken.
bool readByte(std::istream& in, unsigned char* byte) {
    char c = 0;
    if (!in.get(c)) {
        return false;
    }
    *byte = static_cast<unsigned char>(c);
    return true;
}

// A flag is on exactly when its byte is 1. False when the byte is missing.
bool readFlag(std::istream& in, bool* flag) {
    unsigned char byte = 0;
    if (!readByte(in, &byte)) {
        return false;
    }
    *flag = byte == kFlagOn;
    return true;
}

// Parses decimal characters into *volume; false (volume untouched) when they
// are not a usable volume.
bool parseVolume(const char* digits, int* volume) {
    char* end = nullptr;
    const long value = std::strtol(digits, &end, 10);
    if (end == digits || value < kMinVolume || value > kMaxVolume) {
        return false;
    }
    *volume = static_cast<int>(value);
    return true;
}

// Reads one volume: its length byte, then that many characters. A length of
// 0 leaves the volume as it is. False when the volume is missing or refused;
// a length longer than any number can be ends the reading of the file.
bool readVolume(std::istream& in, int* volume) {
    unsigned char length = 0;
    if (!readByte(in, &length)) {
        return false;
    }
    if (length > kMaxVolumeDigits) {
        in.setstate(std::ios::failbit);
        return false;
    }
    char digits[kMaxVolumeDigits + 1] = {};
    if (!in.read(digits, length)) {
        return false;
    }
    return length == 0 || parseVolume(digits, volume);
}

// A key byte is taken as it is. False when it is missing.
bool readKey(std::istream& in, char* key) {
    return static_cast<bool>(in.get(*key));
}

// A code byte is sign-extended, so 255 is the none code (-1); a code the
// engine does not know (count or more) is refused. False when missing or
// refused.
bool readCode(std::istream& in, int count, int none, int* code) {
    unsigned char byte = 0;
    if (!readByte(in, &byte)) {
        return false;
    }
    const int value = static_cast<signed char>(byte);
    if (value != none && (value < 0 || value >= count)) {
        return false;
    }
    *code = value;
    return true;
}

}  // namespace

Options::Options()
    : bindings(defaultControlBindings()),
      fullScreen(kDefaultFullScreen),
      soundOn(kDefaultSoundOn),
      musicOn(kDefaultMusicOn),
      soundVolume(kDefaultVolume),
      musicVolume(kDefaultVolume) {}

int Options::read(UserFile& files) {
    const std::string settingsPath = UserFile::path(kSettingsFileName);
    LOG("Reading options from: ", settingsPath);
    const int settingsResult = readSettings(files, settingsPath);

    // The bindings are read even when the settings could not be, so that
    // they survive the loss of the other file.
    const std::string bindingsPath = UserFile::path(kBindingsFileName);
    LOG("Reading options from: ", bindingsPath);
    const int bindingsResult = readBindings(files, bindingsPath);

    return settingsResult == 0 && bindingsResult == 0 ? 0 : -1;
}

// Takes every setting the file holds, in file order; those after a cut or a
// damaged length, and refused volumes, keep their values. A file of zero
// bytes alone gives nothing.
int Options::readSettings(UserFile& files, const std::string& path) {
    std::string bytes;
    if (!files.read(path, &bytes)) {
        return -1;
    }
    std::istringstream file(bytes);
    if (UserFile::holdsOnlyZeros(bytes)) {
        file.setstate(std::ios::failbit);
    }
    file.ignore(kLeadingFillerSize);
    bool intact = readFlag(file, &fullScreen);
    intact &= readFlag(file, &musicOn);
    intact &= readFlag(file, &soundOn);
    intact &= readVolume(file, &musicVolume);
    intact &= readVolume(file, &soundVolume);
    if (!intact) {
        LOG("ERROR! Options file is damaged, settings not read from it keep their values: ", path);
        return -1;
    }
    return 0;
}

// Takes every binding byte the file holds; those after a cut, and codes the
// engine does not know, keep their values. A file of zero bytes alone gives
// nothing.
int Options::readBindings(UserFile& files, const std::string& path) {
    std::string bytes;
    if (!files.read(path, &bytes)) {
        return -1;
    }
    std::istringstream file(bytes);
    if (UserFile::holdsOnlyZeros(bytes)) {
        file.setstate(std::ios::failbit);
    }
    bool intact = true;
    for (ControlBinding& binding : bindings) {
        intact &= readKey(file, &binding.key);
    }
    for (ControlBinding& binding : bindings) {
        intact &= readCode(file, SpecialKey::kCount, SpecialKey::NONE, &binding.keyCode);
    }
    for (ControlBinding& binding : bindings) {
        intact &= readCode(file, JoystickInput::kCount, JoystickInput::NONE, &binding.joystickCode);
    }
    if (!intact) {
        LOG("ERROR! Control mappings file is damaged, bindings not read from it keep their "
            "values: ",
            path);
        return -1;
    }
    return 0;
}

int Options::write(UserFile& files, bool quiet) const {
    const std::string settingsPath = UserFile::path(kSettingsFileName);
    if (!quiet) {
        LOG("Writing options to: ", settingsPath);
    }
    if (!files.replace(settingsPath, settingsBytes())) {
        if (!quiet) {
            LOG("Failed to write options to ", settingsPath);
        }
        return -1;
    }

    const std::string bindingsPath = UserFile::path(kBindingsFileName);
    if (!quiet) {
        LOG("Writing control mappings to: ", bindingsPath);
    }
    if (!files.replace(bindingsPath, bindingsBytes())) {
        if (!quiet) {
            LOG("Failed to write control mappings to ", bindingsPath);
        }
        return -1;
    }
    return 0;
}

std::string Options::settingsBytes() const {
    std::string leading;
    UserFile::appendFiller(&leading, kLeadingFillerSize);
    std::string trailing;
    UserFile::appendFiller(&trailing, kTrailingFillerSize);

    std::string bytes = leading;
    bytes.push_back(fullScreen ? kFlagOn : kFlagOff);
    bytes.push_back(musicOn ? kFlagOn : kFlagOff);
    bytes.push_back(soundOn ? kFlagOn : kFlagOff);
    appendVolume(&bytes, musicVolume);
    appendVolume(&bytes, soundVolume);
    return bytes + trailing;
}

std::string Options::bindingsBytes() const {
    std::string bytes;
    for (const ControlBinding& binding : bindings) {
        bytes.push_back(binding.key);
    }
    for (const ControlBinding& binding : bindings) {
        bytes.push_back(lowByte(binding.keyCode));
    }
    for (const ControlBinding& binding : bindings) {
        bytes.push_back(lowByte(binding.joystickCode));
    }
    return bytes;
}
