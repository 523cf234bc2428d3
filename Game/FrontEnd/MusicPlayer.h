#pragma once

#include <vector>

class Application;
class SndMusic;
class SndSoundEffect;

// Decides which music plays: the title track at start-up, during a chapter
// the next track each time one ends (fixed for some chapters, otherwise
// chosen at random by the state of the battle, never started a third time
// in a row when there is a choice), the looping jingle after a won chapter
// and the ending music after the last one.
class MusicPlayer {
public:
    // The owned tracks.
    enum Track {
        Adrift,
        BigShips,
        Covert,
        Ending,
        MissionControl,
        Title,
        Serious,
        Chase1,
        Chase2,
        Bosses,
        kTrackCount
    };
    // What the music is chosen by while a chapter runs.
    struct Battle {
        int chapter = 1;
        int smallShips = 0;
        int largeShips = 0;
        int pendingWaves = 0;
        bool boss = false;
    };

    explicit MusicPlayer(Application* owner);
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;
    ~MusicPlayer();

    // Starts the title track unless a track is current.
    void playTitle();
    // Pause and resume the current track and the jingle.
    void pause();
    void resume();
    // Stops the current track, fading it out over fadeMs (at once for 0);
    // no track is current afterwards.
    void stop(int fadeMs);
    // A chapter starts or is abandoned: the jingle and the music stop, and
    // the next update chooses the chapter's music.
    void resetForChapter();
    // A chapter was won: the music fades out and the jingle loops.
    void playAccomplished();
    // The campaign is over: the ending music plays once.
    void playEnding();
    // Once a frame: when the current track has ended during a chapter, the
    // next one is chosen and started.
    void update();

    // The tracks that may follow during a chapter, in order.
    static std::vector<Track> candidates(const Battle& battle);

    // The current track (kTrackCount when none), the track last chosen and
    // how often in a row the choice has started it.
    Track getCurrentTrack() const;
    Track getLastChosen() const { return lastChosen; }
    int getPlayCount() const { return playCount; }
    bool isJinglePlaying() const;

private:
    // Makes the track current and the last chosen.
    void makeCurrent(Track track);
    // The next track among the candidates: never the last chosen one after
    // it was started twice in a row, while there is another.
    Track choose(const std::vector<Track>& choices) const;

    Application* owner;              // not owned
    SndMusic* current = nullptr;     // one of the tracks, or null
    Track lastChosen = kTrackCount;  // kTrackCount before the first
    int playCount = 0;
    SndMusic* tracks[kTrackCount];     // owned
    SndSoundEffect* jingle = nullptr;  // owned; null when its sample did not load
};
