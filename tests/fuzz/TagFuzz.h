#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// The body of the tag format targets. The first token of an input is the
// opening tag that picks the block kind; the rest is handed to that kind's
// reader, which the target checks:
// - the result does not depend on what the object held before;
// - every value is taken from the input or kept (see fuzz::checkKeptOrTaken),
//   and a kind that reads all or nothing keeps everything when it refuses;
// - whatever state the reader left, the writer's block reads back whole
//   into a new object and writes the same text again.
// Inputs whose opening tag no kind has are skipped.

// One object of a block kind under test.
class TagBlock {
public:
    virtual ~TagBlock() = default;
    // Reads the rest of the block (its opening tag consumed); 0 or -1.
    virtual int read(std::istream& in) = 0;
    // The writer's block, opening tag included; empty when there is nothing
    // to write (a shared reader that gave nothing).
    virtual std::string written() const = 0;
};

struct TagBlockKind {
    const char* openingTag;
    // A new object as the game makes it before reading.
    std::function<std::unique_ptr<TagBlock>()> blank;
    // A new object whose values differ from the blank one's.
    std::function<std::unique_ptr<TagBlock>()> marked;
    // The reader leaves the object as it was when it refuses a block.
    bool allOrNothing;
};

void fuzzTagInput(const std::string& input, const std::vector<TagBlockKind>& kinds);

// A block object over one engine class with read and write members.
template <typename T>
class TagObjectBlock : public TagBlock {
public:
    explicit TagObjectBlock(std::unique_ptr<T> object) : object(std::move(object)) {}
    int read(std::istream& in) override { return object->read(in); }
    std::string written() const override;

    std::unique_ptr<T> object;
};

// The kind of a class: blank is made by make(), marked by make() then mark().
template <typename T>
TagBlockKind tagKind(const char* openingTag, const std::function<std::unique_ptr<T>()>& make,
                     const std::function<void(T&)>& mark, bool allOrNothing = false) {
    auto blank = [make]() -> std::unique_ptr<TagBlock> {
        return std::make_unique<TagObjectBlock<T>>(make());
    };
    auto marked = [make, mark]() -> std::unique_ptr<TagBlock> {
        std::unique_ptr<T> object = make();
        mark(*object);
        return std::make_unique<TagObjectBlock<T>>(std::move(object));
    };
    return {openingTag, blank, marked, allOrNothing};
}

// Written through an ostringstream; kept out of the header's includes.
std::string writtenByStream(const std::function<int(std::ostream&)>& write);

template <typename T>
std::string TagObjectBlock<T>::written() const {
    return writtenByStream([this](std::ostream& out) { return object->write(out); });
}
