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

int TestMixer::playingChannels() {
    return Mix_Playing(kEveryChannel);
}

void TestMixer::silence() {
    Mix_HaltChannel(kEveryChannel);
}
