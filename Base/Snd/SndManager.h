#pragma once

class SndListener;

// Opens the audio device, allocates the mixing channels, owns the one
// listener and forwards the player's music and effect settings.
class SndManager {
public:
    SndManager() = default;
    // Deletes the listener; the device is left to close().
    virtual ~SndManager();

    // Opens the device at 44100 Hz, falling back to 22050 Hz, with the given
    // number of mixing channels. 0 on success, -1 when no device opens.
    int open(int channels);
    // Closes the device. Returns 0.
    int close();
    static bool isOpen() { return opened; }

    // The listener, created on first call.
    static SndListener* getListener();

    void setMusicEnabled(bool enabled);
    void setMusicVolume(int volume);
    void setEffectsEnabled(bool enabled);
    void setEffectsVolume(int volume);

private:
    static int openAt(int frequency, int chunkSize);

    static SndListener* listener;  // owned; deleted by the destructor
    static bool opened;
};
