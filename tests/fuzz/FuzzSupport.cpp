/*
 * Shared helpers for the fuzz targets. A failed check prints where and why, then aborts. A
 * per-process folder is made once by mkdtemp and removed by a static owner's destructor at normal
 * exit, so an abort leaves it behind. The log is caught by swapping the log stream's buffer. Files
 * are read and written whole. Tag-format text is flattened into values by place, and
 * checkKeptOrTaken compares two objects' values by those same places.
 */
#include "FuzzSupport.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Base/Log.h"

namespace fuzz {

namespace {

// Removes the folder when the process ends normally.
struct OwnedFolder {
    std::string path;
    ~OwnedFolder() {
        // The error_code form of remove_all reports failure through the code instead of throwing
        // from a destructor that runs at exit.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Keeps failure messages short: a 100-character value prints as its first 60 characters plus
// "...".
std::string shortened(const std::string& value) {
    const size_t kShownCharacters = 60;
    return value.size() <= kShownCharacters ? value : value.substr(0, kShownCharacters) + "...";
}

}  // namespace

void check(bool holds, const char* condition, const std::string& message, const char* file,
           int line) {
    if (holds) {
        return;
    }
    std::fprintf(stderr, "\nFUZZ CHECK FAILED at %s:%d: %s\n    (%s)\n", file, line,
                 message.c_str(), condition);
    // The message is flushed before abort, because abort need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

const std::string& privateFolder() {
    static OwnedFolder folder;
    // An empty path marks the first call; later calls return the same folder.
    if (folder.path.empty()) {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern =
            std::string(temporary != nullptr ? temporary : "/tmp") + "/jjfuzz-XXXXXX";
        // mkdtemp rewrites the six X's in place, so pattern.data() is passed and pattern then
        // holds the real folder name.
        FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr, "cannot make a private folder");
        folder.path = pattern + "/";
    }
    return folder.path;
}

// The std::ios qualifier picks the basic_ios rdbuf that installs a buffer and returns the old one.
// buffer is declared before previous, so it exists before its address is handed over.
LogLines::LogLines() : previous(logStream.std::ios::rdbuf(&buffer)) {}

LogLines::~LogLines() {
    // Puts the log's own buffer back, so later logging does not write into this object's destroyed
    // stringbuf.
    logStream.std::ios::rdbuf(previous);
}

std::string readFile(const std::string& path) {
    // A missing or unreadable file yields an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(file.good(), "cannot write " + path);
}

Values valuesOfBlock(const std::string& text) {
    // One level per open tag: its place and how often each tag and value
    // has come in it so far.
    struct Level {
        std::string place;
        std::map<std::string, int> tagCounts;
        int valueCount = 0;
    };
    std::vector<Level> levels(1);
    Values values;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        // A tag is a whitespace-free token of at least three characters in angle brackets. A
        // closing tag pops one level whatever its name, an unmatched close at the top is ignored,
        // and tags left open at the end are dropped. For example, "<R> 1 2 </R> <R> 3 </R>" gives
        // "/<R>#0.0"=1, "/<R>#0.1"=2 and "/<R>#1.0"=3.
        const bool isTag = token.size() > 2 && token.front() == '<' && token.back() == '>';
        if (isTag && token[1] == '/') {
            if (levels.size() > 1) {
                levels.pop_back();
            }
        } else if (isTag) {
            Level& parent = levels.back();
            // The count goes up after it is read, so the first sibling with a given tag is #0 and
            // the next is #1.
            const int count = parent.tagCounts[token]++;
            levels.push_back({parent.place + "/" + token + "#" + std::to_string(count), {}, 0});
        } else {
            Level& level = levels.back();
            values[level.place + "." + std::to_string(level.valueCount++)] = token;
        }
    }
    return values;
}

void checkKeptOrTaken(const Values& aBefore, const Values& bBefore, const Values& aAfter,
                      const Values& bAfter) {
    // Equal sizes plus every place of a found in b means both hold the same places.
    FUZZ_CHECK(aAfter.size() == bAfter.size(), "the same input gave objects of different shapes");
    for (const auto& [place, aValue] : aAfter) {
        const auto b = bAfter.find(place);
        FUZZ_CHECK(b != bAfter.end(), "the same input gave objects of different shapes: " + place);
        const auto a0 = aBefore.find(place);
        const auto b0 = bBefore.find(place);
        const bool taken = aValue == b->second;
        // A place missing before the read can only pass as taken. For example, volumes of 128 and
        // 3 before become 5 and 5 (taken) or stay 128 and 3 (kept); 128 and 5 fails.
        const bool kept = a0 != aBefore.end() && b0 != bBefore.end() && aValue == a0->second &&
                          b->second == b0->second;
        FUZZ_CHECK(taken || kept, place + " is neither taken from the input nor kept: " +
                                      shortened(aValue) + " / " + shortened(b->second));
    }
}

}  // namespace fuzz
