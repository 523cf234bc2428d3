// "game.dat": the settings file of Options.

#include "OptionsFuzz.h"

void fuzzOneInput(const std::string& input) {
    fuzzOptionsFile(input, "game.dat");
}

std::vector<FuzzSeed> fuzzSeeds() {
    return optionsSeeds("game.dat");
}
