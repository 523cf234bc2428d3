// The libFuzzer entry of a fuzz target (the clang build of scripts/fuzz).

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzOneInput(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
