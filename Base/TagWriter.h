#pragma once

#include <ostream>

// Writes the engine's tag text format: every tag and every value on a line
// of its own, in the stream's default formatting (booleans as 0 or 1).
class TagWriter {
public:
    explicit TagWriter(std::ostream& out) : out(out) {}

    // One tag, opening or closing.
    void tag(const char* name) { out << name << '\n'; }
    // A value entry: the tag "<NAME>", the value, then "</NAME>".
    template <typename T>
    void entry(const char* name, const T& value) {
        tag(name);
        out << value << '\n';
        closeEntry(name);
    }
    // An entry of count values, each on its own line.
    void entry(const char* name, const float* values, int count);
    // An entry of count values sharing one line, separated by single blanks.
    void lineEntry(const char* name, const float* values, int count);
    // 0 while the stream is good, else -1.
    int result() const { return out ? 0 : -1; }

private:
    // Writes the closing tag of the opening tag "<NAME>": "</NAME>".
    void closeEntry(const char* name);

    std::ostream& out;
};
