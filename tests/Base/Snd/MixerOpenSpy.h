#pragma once

#include <SDL/SDL.h>

#include <set>
#include <vector>

// Watches the mixer's device opening: every request is recorded, and the
// frequencies a test lists are refused as a device would refuse them.
namespace MixerOpenSpy {

struct Request {
    int frequency;
    Uint16 format;
    int channels;
    int chunkSize;
};

std::vector<Request>& requests();
std::set<int>& refusedFrequencies();
void reset();

}  // namespace MixerOpenSpy
