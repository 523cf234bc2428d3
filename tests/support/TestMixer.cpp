#include "support/TestMixer.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <stdlib.h>

#include "Base/Snd/SndManager.h"

namespace {
const int kChannels = 64;
const int kEveryChannel = -1;
}  // namespace

TestMixer::TestMixer() : manager(new SndManager()) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    open = manager->open(kChannels) == 0;
}

TestMixer::~TestMixer() {
    manager->close();
    delete manager;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Once a device was closed, SDL_mixer's channel table is gone: asking about
// channels then is left for when a device is open again.
bool TestMixer::deviceOpen() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

int TestMixer::playingChannels() {
    return deviceOpen() ? Mix_Playing(kEveryChannel) : 0;
}

int TestMixer::pausedChannels() {
    return Mix_Paused(kEveryChannel);
}

void TestMixer::silence() {
    if (deviceOpen()) {
        Mix_HaltChannel(kEveryChannel);
    }
}
