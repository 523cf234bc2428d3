#pragma once

#include <string>

#include "Game/PlayAreaCore/ControlBinding.h"

class UserFile;

// The player-independent settings (full screen, music and sound switches and
// volumes) and the seven control bindings, kept in "game.dat" and
// "controls.dat" in the user data folder.
class Options {
public:
    Options();

    void setFullScreen(bool on) { fullScreen = on; }
    bool isFullScreen() const { return fullScreen; }
    void setSoundOn(bool on) { soundOn = on; }
    bool isSoundOn() const { return soundOn; }
    void setMusicOn(bool on) { musicOn = on; }
    bool isMusicOn() const { return musicOn; }
    void setSoundVolume(int volume) { soundVolume = volume; }
    int getSoundVolume() const { return soundVolume; }
    void setMusicVolume(int volume) { musicVolume = volume; }
    int getMusicVolume() const { return musicVolume; }

    // Reads "game.dat" and then "controls.dat" through the user's files.
    // Values a file does not hold (missing file, cut short, damaged) or
    // holds out of range keep what they were; 0 when both files were read
    // whole.
    int read(UserFile& files);
    // Writes "game.dat" and then "controls.dat" through the user's files,
    // each replacing the old file only once the new one is complete. With
    // quiet set nothing is logged. 0 when both were written.
    int write(UserFile& files, bool quiet) const;

    // The bindings, edited in place by the controls dialog.
    ControlBindings bindings;

private:
    int readSettings(UserFile& files, const std::string& path);
    int readBindings(UserFile& files, const std::string& path);
    std::string settingsBytes() const;
    std::string bindingsBytes() const;

    bool fullScreen;
    bool soundOn;
    bool musicOn;
    int soundVolume;
    int musicVolume;
};
