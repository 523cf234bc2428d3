#pragma once

#include <list>
#include <map>
#include <string>

#include "Base/Shp/ShpCoord.h"

class SndSound;

// A named sound effect over a shared sample, with its own channel, volume,
// looping and playing state, optionally faded by its distance from the
// listener. Effects are made by create() and ended by destroy(); the ones
// started on a channel are serviced once per main-loop pass by updateAll().
class SndSoundEffect {
public:
    // A registered effect for "Audio/" + fileName below the base folder;
    // null for an empty name or a sample that does not load.
    static SndSoundEffect* create(const std::string& fileName);
    // Stops, unregisters and deletes *holder, and sets *holder to null.
    static void destroy(SndSoundEffect** holder);

    explicit SndSoundEffect(const std::string& path);
    virtual ~SndSoundEffect();
    SndSoundEffect(const SndSoundEffect&) = delete;
    SndSoundEffect& operator=(const SndSoundEffect&) = delete;

    void play();
    // Fades out over fadeMs milliseconds, or halts at once for 0.
    void stop(int fadeMs);
    void pause();
    void resume();
    bool isPlaying() const { return playing; }

    void setVolume(int newVolume);
    int getVolume() const { return volume; }
    void setLooping(bool loop) { looping = loop; }
    bool isLooping() const { return looping; }

    // Places the sound and fades it by its distance from the listener.
    void setPosition(const ShpCoord& point);
    void setVolumeFactor(double factor);
    bool isPositional() const { return positional; }
    const ShpCoord& getPosition() const { return position; }
    int getId() const { return id; }
    const std::string& getName() const { return name; }
    void setChannel(int newChannel) { channel = newChannel; }
    int getChannel() const { return channel; }

    void addRef() { ++useCount; }
    void removeRef() { --useCount; }
    int getUseCount() const { return useCount; }

    static void setEnabled(bool on) { enabled = on; }
    static bool isEnabled() { return enabled; }
    // Sets the volume of every live effect and of the effects created from
    // now on; a volume outside 0 to 128 is ignored.
    static void setVolumeAll(int newVolume);
    // The volume a new effect starts at: 128 until setVolumeAll.
    static int getVolumeAll() { return volumeAll; }
    // Once per main-loop pass: marks effects whose sample has ended as
    // stopped, freeing their channels.
    static void updateAll();
    static void setNearDistance(double distance) { nearDistance = distance; }
    static void setFarDistance(double distance) { farDistance = distance; }

private:
    // Takes the effect out of the registry; false when it was not there.
    static bool unregister(const SndSoundEffect* effect);
    bool isOnChannel() const;
    int appliedVolume() const;
    static double distanceFactor(const ShpCoord& point);
    void removeFromPlayingList(bool everyEntry);

    int id;
    SndSound* sound;  // one use of the shared sample, given back by the destructor
    ShpCoord position;
    bool positional = false;
    std::string name;
    int channel = -1;
    int volume;
    bool looping = false;
    bool playing = false;
    int useCount = 1;
    double volumeFactor = 1.0;

    static int nextId;
    // Every live effect by id; the map is owned, the effects belong to their
    // holders. Created and deleted together with the playing list.
    static std::map<int, SndSoundEffect*>* registry;
    // Effects started on a channel (not owned; an effect may appear twice).
    static std::list<SndSoundEffect*>* playingList;
    static bool enabled;
    static int volumeAll;
    static double nearDistance;
    static double farDistance;
};
