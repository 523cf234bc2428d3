#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

// Helpers shared by the fuzz targets: a failed check that the fuzzer sees as
// a crash, a private folder per process, the process log caught in memory,
// and the check of the readers' rule for a file they do not accept whole.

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

// Catches the process log in memory for the life of the object (it is
// otherwise lost in a fuzz target), so that a target can see whether a
// reader reported damage.
class LogLines {
public:
    LogLines();
    ~LogLines();
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Everything logged since construction or the last clear.
    std::string text() const { return buffer.str(); }
    bool empty() const { return buffer.str().empty(); }
    void clear() { buffer.str(""); }

private:
    std::stringbuf buffer;
    std::streambuf* previous;  // not owned; the log's own buffer, put back at the end
};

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
