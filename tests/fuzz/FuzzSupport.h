#pragma once

#include <map>
#include <string>
#include <vector>

// Helpers shared by the fuzz targets: a failed check that the fuzzer sees as
// a crash, a private folder per process, and the check of the readers' rule
// for a file they do not accept whole.

// Stops the process with the message when the condition does not hold; the
// fuzzer then keeps the input that did it.
#define FUZZ_CHECK(condition, message) \
    fuzz::check((condition), #condition, (message), __FILE__, __LINE__)

namespace fuzz {

void check(bool holds, const char* condition, const std::string& message, const char* file,
           int line);

// A folder of this process below $TMPDIR (or /tmp), made on the first call
// and removed when the process ends normally; ends in "/".
const std::string& privateFolder();

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

// The values of an object by their place, such as "/RECT#0/LENGTH#0.0".
using Values = std::map<std::string, std::string>;

// The values of a text in the tag format, each placed by the tags around it
// and its position among their values.
Values valuesOfBlock(const std::string& text);

// The readers' rule for what they do not take from a file: two objects that
// differ before reading the same input (the "a" and "b" values) end up with
// the same places, and every value either taken from the input, and so the
// same in both, or kept as it was in each.
void checkKeptOrTaken(const Values& aBefore, const Values& bBefore, const Values& aAfter,
                      const Values& bAfter);

}  // namespace fuzz
