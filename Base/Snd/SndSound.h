#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include <SDL/SDL_mixer.h>

// One decoded sample, shared by every holder of the same file path through a
// cache with a use count: load() hands out a use, release() gives it back.
class SndSound {
public:
    // The shared sample for the path with one more use; null for an empty
    // path or a file that does not load.
    static SndSound* load(const std::string& path);
    // Gives back one use of *holder and sets *holder to null.
    static void release(SndSound** holder);
    // Reads the rest of a "<SOUND>" block (its opening tag consumed) and
    // loads or shares its sample as load does; null for an unknown tag, a
    // block cut short or a sample that does not load.
    static SndSound* read(std::istream& in);

    explicit SndSound(const std::string& path);
    // Writes a "<SOUND>" block naming the sample's file; 0, or -1 when the
    // stream fails.
    virtual int write(std::ostream& out) const;
    virtual ~SndSound();
    SndSound(const SndSound&) = delete;
    SndSound& operator=(const SndSound&) = delete;

    // Decodes the file into the chunk. 0 on success, -1 on failure.
    int readFile();

    Mix_Chunk* getChunk() const { return chunk; }
    const std::string& getName() const { return fileName; }
    void addRef() { ++useCount; }
    void removeRef() { --useCount; }
    int getUseCount() const { return useCount; }

private:
    // Takes the sample out of the cache; false when the cache does not hold
    // this very sample under its path.
    static bool removeFromCache(const SndSound* sound);
    void freeChunk();

    Mix_Chunk* chunk = nullptr;  // owned
    std::string fileName;
    int useCount = 1;

    // Every loaded sample by path; owned, together with the samples, and
    // deleted when it becomes empty.
    static std::map<std::string, SndSound*>* soundCache;
};
