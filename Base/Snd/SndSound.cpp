/*
 * Keeps one decoded sample for each path in a shared cache with a use count. load() finds or
 * decodes a sample; release() gives a use back and deletes the sample, and with the last sample
 * the cache itself. Each sample starts with one use, for whoever first loaded it. read() and
 * write() move a sample's path through a tagged text block.
 */
#include "Base/Snd/SndSound.h"

#include <istream>
#include <ostream>

#include "Base/FatalError.h"
#include "Base/Log.h"
#include "Base/TagReader.h"
#include "Base/TagWriter.h"

namespace {
const int kFreeReader = 1;
}  // namespace

std::map<std::string, SndSound*>* SndSound::soundCache = nullptr;

// A cache hit adds a use. A miss decodes a new sample, whose starting count of 1 is the caller's
// use. A sample that fails to decode is deleted before it reaches the cache, so the cache holds
// only decoded samples.
SndSound* SndSound::load(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    if (soundCache != nullptr) {
        const auto cached = soundCache->find(path);
        if (cached != soundCache->end()) {
            cached->second->addRef();
            return cached->second;
        }
    }
    SndSound* sound = NEW_OR_EXIT(SndSound(path));
    if (sound->readFile() != 0) {
        LOG("Failed to read sound: ", path);
        delete sound;
        return nullptr;
    }
    // Made for the first sample, so that no empty cache is left behind.
    if (soundCache == nullptr) {
        soundCache = NEW_OR_EXIT(std::map<std::string, SndSound*>());
    }
    (*soundCache)[path] = sound;
    return sound;
}

// The holder is cleared first, so it never points at a deleted sample. Example: two loads of one
// path give a count of 2; the first release leaves 1 and keeps the sample, and the second deletes
// it.
void SndSound::release(SndSound** holder) {
    SndSound* sound = *holder;
    *holder = nullptr;
    if (sound == nullptr) {
        return;
    }
    sound->removeRef();
    if (sound->getUseCount() > 0) {
        return;
    }
    if (!removeFromCache(sound)) {
        LOG("ERROR! Failed to find sound in map");
    }
    delete sound;
}

bool SndSound::removeFromCache(const SndSound* sound) {
    if (soundCache == nullptr) {
        return false;
    }
    const auto entry = soundCache->find(sound->fileName);
    // Comparing the pointer keeps a sample from removing a different one cached under the same
    // path.
    if (entry == soundCache->end() || entry->second != sound) {
        return false;
    }
    soundCache->erase(entry);
    if (soundCache->empty()) {
        delete soundCache;
        soundCache = nullptr;
    }
    return true;
}

SndSound::SndSound(const std::string& path) : fileName(path) {}

SndSound::~SndSound() {
    freeChunk();
}

void SndSound::freeChunk() {
    if (chunk != nullptr) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
}

int SndSound::readFile() {
    freeChunk();
    // A free flag of 1 makes the mixer close the file reader once decoding is done.
    chunk = Mix_LoadWAV_RW(SDL_RWFromFile(fileName.c_str(), "rb"), kFreeReader);
    if (chunk == nullptr) {
        LOG("ERROR! Failed to load ", fileName);
        LOG_SDL_ERROR();
        return -1;
    }
    return 0;
}

SndSound* SndSound::read(std::istream& in) {
    std::string path;
    TagReader reader(in, "</SOUND>");
    while (reader.next()) {
        if (reader.tag() == "<FILENAME>") {
            reader.value(path);
        } else {
            LOG("Unknown tag: ", reader.tag());
            reader.fail();
        }
    }
    // Loaded only once the whole block is known to be good, so a failed
    // block holds no use of a sample.
    return reader.result() == 0 ? load(path) : nullptr;
}

int SndSound::write(std::ostream& out) const {
    TagWriter writer(out);
    writer.tag("<SOUND>");
    writer.entry("<FILENAME>", fileName);
    writer.tag("</SOUND>");
    return writer.result();
}
