/*
 * Writes each entry as its tag, its values and its closing tag, each on its own line, except that
 * lineEntry puts all values on one line.
 */
#include "Base/TagWriter.h"

void TagWriter::entry(const char* name, const float* values, int count) {
    tag(name);
    for (int index = 0; index < count; ++index) {
        out << values[index] << '\n';
    }
    closeEntry(name);
}

void TagWriter::lineEntry(const char* name, const float* values, int count) {
    tag(name);
    for (int index = 0; index < count; ++index) {
        out << (index > 0 ? " " : "") << values[index];
    }
    out << '\n';
    closeEntry(name);
}

void TagWriter::closeEntry(const char* name) {
    // name + 1 skips the '<', so "<RADIUS>" closes as "</RADIUS>".
    out << "</" << (name + 1) << '\n';
}
