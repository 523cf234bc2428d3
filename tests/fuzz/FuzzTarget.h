#pragma once

#include <string>
#include <vector>

// What one fuzz target defines (one source file in tests/fuzz/targets/).
// The same file builds a libFuzzer program with clang (scripts/fuzz) and a
// replay program for ctest, which runs the seeds and every kept input.

// A starting input, made by the game's own writer.
struct FuzzSeed {
    std::string name;
    std::string bytes;
};

// Hands one input to the reader under test and checks what it did; a
// failed check aborts the process with a message (see FUZZ_CHECK).
void fuzzOneInput(const std::string& input);

// The seeds of the target, written anew by the game's writers.
std::vector<FuzzSeed> fuzzSeeds();
