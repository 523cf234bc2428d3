#pragma once

class SndManager;

// The audio device opened with SDL's dummy driver for the life of the
// object, as the game opens it at start-up; closed again afterwards so the
// next test starts without one.
class TestMixer {
public:
    TestMixer();
    ~TestMixer();
    TestMixer(const TestMixer&) = delete;
    TestMixer& operator=(const TestMixer&) = delete;

    bool isOpen() const { return open; }
    // The mixing channels that play a sample now; 0 without a device.
    static int playingChannels();
    // The mixing channels held by a pause.
    static int pausedChannels();
    // Halts every channel.
    static void silence();

private:
    static bool deviceOpen();

    SndManager* manager;  // owned
    bool open;
};
