#pragma once

#include <string>
#include <vector>

#include "FuzzTarget.h"

// The body of the two options targets: the input is the one options file
// named (the other file is the default one), read by Options::read into
// objects of two different states.
void fuzzOptionsFile(const std::string& input, const char* fileName);

// That file as the game writes it, for several option states.
std::vector<FuzzSeed> optionsSeeds(const char* fileName);
