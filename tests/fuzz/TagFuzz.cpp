/*
 * Runs one fuzz input against the tag block kinds: the input's first whitespace-delimited token
 * picks the kind, and the text after it is read into a blank object and into a marked one. Both
 * reads must return the same 0 or -1, and an all-or-nothing kind must leave both objects as they
 * were when it refuses. checkKeptOrTaken checks that each value is either kept or taken from the
 * input. When the blank object writes something after reading, that text, without its opening tag,
 * must read into a new blank object and write back identically.
 */
#include "TagFuzz.h"

#include <sstream>

#include "FuzzSupport.h"

namespace {

// The text after the block's first token, which the readers start from.
std::string afterOpeningTag(const std::string& text) {
    std::istringstream in(text);
    std::string opening;
    in >> opening;
    // tellg is -1 when no token was found or the token ran to the end of the text, so the body is
    // empty in either case.
    const std::streamoff end = in.tellg();
    return end < 0 ? std::string() : text.substr(static_cast<size_t>(end));
}

int readInto(TagBlock& block, const std::string& body) {
    std::istringstream in(body);
    return block.read(in);
}

}  // namespace

std::string writtenByStream(const std::function<int(std::ostream&)>& write) {
    std::ostringstream out;
    FUZZ_CHECK(write(out) == 0, "a block was not written");
    return out.str();
}

void fuzzTagInput(const std::string& input, const std::vector<TagBlockKind>& kinds) {
    std::istringstream in(input);
    std::string openingTag;
    in >> openingTag;
    const TagBlockKind* kind = nullptr;
    for (const TagBlockKind& known : kinds) {
        // No break, so if two kinds share an opening tag, the last one listed is used.
        if (openingTag == known.openingTag) {
            kind = &known;
        }
    }
    if (kind == nullptr) {
        return;
    }
    const std::string body = afterOpeningTag(input);

    std::unique_ptr<TagBlock> a = kind->blank();
    std::unique_ptr<TagBlock> b = kind->marked();
    const std::string aBefore = a->written();
    const std::string bBefore = b->written();
    const int result = readInto(*a, body);
    FUZZ_CHECK(result == 0 || result == -1, "the result is neither 0 nor -1");
    FUZZ_CHECK(readInto(*b, body) == result, "the result depends on the values held before");
    const std::string aAfter = a->written();
    const std::string bAfter = b->written();
    if (kind->allOrNothing && result != 0) {
        FUZZ_CHECK(aAfter == aBefore && bAfter == bBefore, "a refused block changed the object");
    }
    fuzz::checkKeptOrTaken(fuzz::valuesOfBlock(aBefore), fuzz::valuesOfBlock(bBefore),
                           fuzz::valuesOfBlock(aAfter), fuzz::valuesOfBlock(bAfter));

    // Whatever was read writes back and reads again the same.
    if (aAfter.empty()) {
        return;
    }
    std::unique_ptr<TagBlock> again = kind->blank();
    FUZZ_CHECK(readInto(*again, afterOpeningTag(aAfter)) == 0,
               "the block written after reading is refused");
    FUZZ_CHECK(again->written() == aAfter, "the block written after reading reads back different");
}
