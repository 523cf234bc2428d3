// "controls.dat": the control bindings file of Options.

#include "OptionsFuzz.h"

void fuzzOneInput(const std::string& input) {
    fuzzOptionsFile(input, "controls.dat");
}

std::vector<FuzzSeed> fuzzSeeds() {
    return optionsSeeds("controls.dat");
}
