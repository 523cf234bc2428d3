#pragma once

#include <string>

#include <SDL/SDL_mixer.h>

// One streamed music track from the "Audio/" folder, played on the mixer's
// single music channel under a program-wide music switch and volume.
// Because there is one music channel, pause, resume, stop and isPlaying act
// on whichever track is playing.
class SndMusic {
public:
    explicit SndMusic(const std::string& fileName);
    virtual ~SndMusic();
    SndMusic(const SndMusic&) = delete;
    SndMusic& operator=(const SndMusic&) = delete;

    // (Re)loads the track. 0 on success or while the device is closed (no
    // track then), -1 when the file does not load.
    int load();

    void play();
    void pause();
    void resume();
    // Fades out over fadeMs milliseconds, or halts at once for 0.
    void stop(int fadeMs);
    // Halts the music unless this track loops.
    void haltUnlessLooping();
    bool isPlaying() const;

    static void setVolume(int newVolume);
    static int getVolume() { return volume; }
    static void setEnabled(bool on) { enabled = on; }
    static bool isEnabled() { return enabled; }

    void setLooping(bool loop) { looping = loop; }
    bool isLooping() const { return looping; }
    const std::string& getName() const { return path; }
    // Takes ownership of the given track, freeing the one held.
    void setHandle(Mix_Music* handle);
    Mix_Music* getHandle() const { return music; }

private:
    void freeMusic();

    std::string path;
    Mix_Music* music = nullptr;  // owned
    bool looping = false;

    static bool enabled;
    static int volume;
};
