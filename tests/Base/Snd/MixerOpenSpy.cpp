#include "MixerOpenSpy.h"

#include <dlfcn.h>

#include <SDL/SDL_mixer.h>

namespace MixerOpenSpy {

std::vector<Request>& requests() {
    static std::vector<Request> recorded;
    return recorded;
}

std::set<int>& refusedFrequencies() {
    static std::set<int> refused;
    return refused;
}

void reset() {
    requests().clear();
    refusedFrequencies().clear();
}

}  // namespace MixerOpenSpy

// Defined in the test program, this takes the place of the library's
// function for every caller and passes on what it does not refuse.
extern "C" int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    using OpenFunction = int (*)(int, Uint16, int, int);
    static const auto realOpen = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "Mix_OpenAudio"));
    MixerOpenSpy::requests().push_back({frequency, format, channels, chunksize});
    if (MixerOpenSpy::refusedFrequencies().count(frequency) > 0) {
        SDL_SetError("Refused by the test");
        return -1;
    }
    return realOpen(frequency, format, channels, chunksize);
}
