#pragma once

#include <iosfwd>
#include <map>
#include <string>

class GphTexture;

// The picture of a graphic object: numbered frames, each a GphTexture, and
// the frame shown now, picked by the holder or stepped with time.
class GphAnimatedTexture {
public:
    GphAnimatedTexture() = default;
    GphAnimatedTexture(const std::string& file, bool transparency, bool modulate);
    GphAnimatedTexture(const std::string& file, bool transparency, int x, int y, int width,
                       int height, bool modulate);
    GphAnimatedTexture(const GphAnimatedTexture& other);
    GphAnimatedTexture& operator=(const GphAnimatedTexture& other);
    virtual ~GphAnimatedTexture();

    // Takes ownership; the frame's number is the frame count before the call.
    void addFrame(GphTexture* frame);
    void clearFrames();
    void removeFrame(GphTexture* frame);
    bool hasFrame(const GphTexture* frame) const;
    const std::map<int, GphTexture*>& getFrames() const { return frames; }

    // An index past the end selects the last frame; restarts the tick.
    void setCurrentFrame(unsigned int index);
    unsigned int getCurrentFrame() const { return currentFrame; }
    unsigned int getCurrentTick() const { return currentTick; }
    unsigned int getFrameCount() const { return static_cast<unsigned int>(frames.size()); }
    void setMillisecondsPerFrame(unsigned int value) { millisecondsPerFrame = value; }
    unsigned int getMillisecondsPerFrame() const { return millisecondsPerFrame; }

    // Steps at most one frame per call once enough time has gathered.
    void update(unsigned int ms);
    void bind();
    // Unloads every frame; each uploads its picture again when next bound.
    void unload();
    // The frame shown, or null.
    GphTexture* getCurrentTexture() const;
    int getFrameWidth() const;
    int getFrameHeight() const;

    // Reads the rest of an "<ANIMATED_TEXTURE>" block (its opening tag
    // consumed); its frames are added after the ones the texture has. 0, or
    // -1 for an unknown tag, a frame that fails or a block cut short.
    int read(std::istream& in);
    // Writes an "<ANIMATED_TEXTURE>" block with every frame in order,
    // stopping at the first frame that fails; 0 or that failure.
    int write(std::ostream& out) const;

private:
    void copyFramesFrom(const GphAnimatedTexture& other);
    // Reads the rest of a "<FRAME>" entry into a new frame.
    int readFrame(std::istream& in);
    void updateSingleFrame();
    // The frame shown, or null with a log line: the frame whose size is asked.
    const GphTexture* getMeasuredFrame() const;

    std::map<int, GphTexture*> frames;  // owned
    GphTexture* singleFrame = nullptr;  // not owned: the only frame while there is one
    unsigned int currentFrame = 0;
    unsigned int millisecondsPerFrame = 1;
    unsigned int currentTick = 0;
};
