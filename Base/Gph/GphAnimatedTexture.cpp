/*
 * Holds the frames of an animation as owned GphTexture pointers in a map keyed by frame number,
 * moves currentFrame on as milliseconds accumulate, binds the current frame, and reads and writes
 * itself as tagged text. singleFrame caches the frame when there is exactly one, so
 * getCurrentTexture then ignores currentFrame. Every change to the map must refresh that cache,
 * which addFrame, removeFrame and clearFrames do. Copies deep-copy each frame, and numbers are
 * never reused after a removal, so a lookup by currentFrame can find nothing and give null.
 */
#include "Base/Gph/GphAnimatedTexture.h"

#include <istream>
#include <ostream>

#include "Base/FatalError.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

GphAnimatedTexture::GphAnimatedTexture(const std::string& file, bool transparency, bool modulate) {
    // A failed allocation is logged and leaves the animation without frames; binding it then only
    // logs an error.
    GphTexture* frame = NEW_OR_NULL(GphTexture(file, transparency, modulate));
    if (frame != nullptr) {
        addFrame(frame);
    }
}

GphAnimatedTexture::GphAnimatedTexture(const std::string& file, bool transparency, int x, int y,
                                       int width, int height, bool modulate) {
    GphTexture* frame = NEW_OR_NULL(GphTexture(file, transparency, x, y, width, height, modulate));
    if (frame != nullptr) {
        addFrame(frame);
    }
}

GphAnimatedTexture::GphAnimatedTexture(const GphAnimatedTexture& other) {
    copyFramesFrom(other);
}

GphAnimatedTexture& GphAnimatedTexture::operator=(const GphAnimatedTexture& other) {
    // Without this guard, clearFrames would delete the frames about to be copied.
    if (this != &other) {
        clearFrames();
        copyFramesFrom(other);
    }
    return *this;
}

GphAnimatedTexture::~GphAnimatedTexture() {
    clearFrames();
}

void GphAnimatedTexture::copyFramesFrom(const GphAnimatedTexture& other) {
    for (const auto& frame : other.frames) {
        // Failing to copy a frame ends the process. addFrame renumbers the copies from 0 in the
        // source's key order, so gaps in the source's numbers close up in the copy.
        addFrame(NEW_OR_EXIT(GphTexture(*frame.second)));
    }
    currentFrame = other.currentFrame;
    millisecondsPerFrame = other.millisecondsPerFrame;
    currentTick = other.currentTick;
}

void GphAnimatedTexture::addFrame(GphTexture* frame) {
    // The next number after the highest, which is the frame count unless a
    // frame was removed: a removal never lets a new frame replace another.
    const int number = frames.empty() ? 0 : frames.rbegin()->first + 1;
    frames[number] = frame;
    updateSingleFrame();
}

void GphAnimatedTexture::clearFrames() {
    for (auto& frame : frames) {
        delete frame.second;
    }
    frames.clear();
    singleFrame = nullptr;
}

void GphAnimatedTexture::removeFrame(GphTexture* frame) {
    // Only the first entry holding the pointer is deleted; the caller's pointer dangles
    // afterwards. A frame that is not found changes nothing except the cache refresh.
    for (auto entry = frames.begin(); entry != frames.end(); ++entry) {
        if (entry->second == frame) {
            delete entry->second;
            frames.erase(entry);
            break;
        }
    }
    updateSingleFrame();
}

bool GphAnimatedTexture::hasFrame(const GphTexture* frame) const {
    for (const auto& entry : frames) {
        if (entry.second == frame) {
            return true;
        }
    }
    return false;
}

void GphAnimatedTexture::updateSingleFrame() {
    // The cache is cleared for zero frames and for two or more, so those cases go through the map
    // lookup.
    singleFrame = frames.size() == 1 ? frames.begin()->second : nullptr;
}

void GphAnimatedTexture::setCurrentFrame(unsigned int index) {
    const unsigned int count = getFrameCount();
    // Example: with 3 frames, index 7 selects 2; with none, 0. The tick is reset so the chosen
    // frame shows for a full period.
    if (index < count) {
        currentFrame = index;
    } else {
        currentFrame = count > 0 ? count - 1 : 0;
    }
    currentTick = 0;
}

void GphAnimatedTexture::update(unsigned int ms) {
    currentTick += ms;
    // A call advances at most one frame. Example: at 100 ms per frame, a call of 250 ms advances
    // once and keeps 150, so the next call advances again.
    if (currentTick < millisecondsPerFrame) {
        return;
    }
    currentTick -= millisecondsPerFrame;
    ++currentFrame;
    // With no frames the count is 0, so currentFrame drops back to 0 on every advance.
    if (currentFrame >= getFrameCount()) {
        currentFrame = 0;
    }
}

void GphAnimatedTexture::bind() {
    GphTexture* frame = getCurrentTexture();
    if (frame == nullptr) {
        LOG("ERROR! Failed to find current frame!");
        return;
    }
    frame->bind();
}

void GphAnimatedTexture::unload() {
    for (auto& frame : frames) {
        // Each frame is unloaded but stays in the map.
        frame.second->unload();
    }
}

GphTexture* GphAnimatedTexture::getCurrentTexture() const {
    if (singleFrame != nullptr) {
        return singleFrame;
    }
    // The lookup is by frame number, not by position.
    const auto frame = frames.find(static_cast<int>(currentFrame));
    return frame != frames.end() ? frame->second : nullptr;
}

int GphAnimatedTexture::getFrameWidth() const {
    const GphTexture* frame = getMeasuredFrame();
    return frame != nullptr ? frame->getRegionWidth() : 0;
}

int GphAnimatedTexture::getFrameHeight() const {
    const GphTexture* frame = getMeasuredFrame();
    return frame != nullptr ? frame->getRegionHeight() : 0;
}

const GphTexture* GphAnimatedTexture::getMeasuredFrame() const {
    // Shared by the width and height getters, which give 0 after this logs a missing frame.
    const GphTexture* frame = getCurrentTexture();
    if (frame == nullptr) {
        LOG("ERROR!  Failed to find current frame!");
    }
    return frame;
}

int GphAnimatedTexture::read(std::istream& in) {
    TagReader reader(in, "</ANIMATED_TEXTURE>");
    while (reader.next()) {
        const std::string& tag = reader.tag();
        if (tag == "<CURRENT_FRAME>") {
            reader.value(currentFrame);
        } else if (tag == "<MILLISECONDS_PER_FRAME>") {
            reader.value(millisecondsPerFrame);
        } else if (tag == "<CURRENT_TICK>") {
            reader.value(currentTick);
        } else if (tag == "<FRAME>") {
            // The frame's "<TEXTURE>" opening tag is taken as it stands.
            if (reader.skipToken()) {
                // readFrame's result is passed to the reader. The frame is kept whatever its own
                // read returned.
                reader.nested(readFrame(in));
                reader.skipToken();  // "</FRAME>"
            }
        } else {
            LOG("Unknown tag: ", tag);
            reader.fail();
        }
    }
    return reader.result();
}

int GphAnimatedTexture::readFrame(std::istream& in) {
    GphTexture* frame = NEW_OR_NULL(GphTexture());
    // Without a frame object nothing is read from the stream, and the reader gets -1.
    if (frame == nullptr) {
        return -1;
    }
    const int result = frame->read(in);
    addFrame(frame);
    return result;
}

int GphAnimatedTexture::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<ANIMATED_TEXTURE>");
    writer.entry("<CURRENT_FRAME>", currentFrame);
    writer.entry("<MILLISECONDS_PER_FRAME>", millisecondsPerFrame);
    writer.entry("<CURRENT_TICK>", currentTick);
    int result = 0;
    // Frames are written in key order. A failing frame stops the loop before its "</FRAME>", and
    // its result is returned instead of the writer's.
    for (const auto& frame : frames) {
        writer.tag("<FRAME>");
        result = frame.second->write(out);
        if (result != 0) {
            break;
        }
        writer.tag("</FRAME>");
    }
    writer.tag("</ANIMATED_TEXTURE>");
    return result != 0 ? result : writer.result();
}
