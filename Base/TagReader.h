#pragma once

#include <istream>
#include <string>

// Reads the entries of one block of the engine's tag text format, a stream
// of whitespace-separated tokens. An entry is a value between its opening
// and closing tag (the closing tag is not compared) or a nested block. The
// caller has consumed the block's opening tag and drives the loop:
//
//     TagReader reader(in, "</SPHERE>");
//     while (reader.next()) {
//         if (reader.tag() == "<RADIUS>") reader.value(radius);
//         else if (...) reader.nested(part.read(in));
//         else { LOG("Unknown tag: ", reader.tag()); reader.fail(); }
//     }
//     return reader.result();
//
// A stream that ends or fails before the closing tag fails the block.
class TagReader {
public:
    TagReader(std::istream& in, const std::string& closingTag);

    // Reads the next entry's tag; false at the closing tag, after a failure,
    // and when the stream ends or fails (which fails the block).
    bool next();
    const std::string& tag() const { return token; }

    // Reads the entry's value and its closing tag. The field changes only
    // when the value parses; a value that does not fails the block.
    template <typename T>
    void value(T& field) {
        T read{};
        if (in >> read) {
            field = read;
        }
        skipToken();
    }
    // The same for an entry of count values.
    void values(float* field, int count);

    // Reads one token that the format does not compare, such as the
    // opening tag of a part the caller reads itself; false when the stream
    // ends or fails (which fails the block).
    bool skipToken();
    // Takes over the result of a nested block's reader.
    void nested(int blockResult);
    // Fails the block; the caller logs the unknown tag itself, so the log
    // line names the reading class.
    void fail() { failed = true; }
    // 0 when the whole block was read, else -1.
    int result() const { return failed ? -1 : 0; }

private:
    std::istream& in;
    std::string closingTag;
    std::string token;
    bool failed = false;
};
