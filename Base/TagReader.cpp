/*
 * Implements the block reader's token loop: next stops at the closing tag, the value readers keep
 * a field unless its values parse, and any stream failure latches failed for result.
 */
#include "Base/TagReader.h"

#include <algorithm>
#include <cstddef>
#include <vector>

TagReader::TagReader(std::istream& in, const std::string& closingTag)
    : in(in), closingTag(closingTag) {}

bool TagReader::next() {
    if (failed) {
        return false;
    }
    if (!(in >> token)) {
        failed = true;
        return false;
    }
    return token != closingTag;
}

void TagReader::values(float* field, int count) {
    std::vector<float> read(static_cast<std::size_t>(count));
    for (float& item : read) {
        in >> item;
    }
    // Values go through a scratch buffer, so a parse failure leaves the whole field untouched.
    if (in) {
        std::copy(read.begin(), read.end(), field);
    }
    skipToken();
}

void TagReader::nested(int blockResult) {
    if (blockResult != 0) {
        failed = true;
    }
}

bool TagReader::skipToken() {
    std::string ignored;
    if (!(in >> ignored)) {
        failed = true;
    }
    return !failed;
}
