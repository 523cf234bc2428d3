/*
 * Chooses and drives the game's music. Ten streamed tracks are loaded once and indexed by Track,
 * and at most one of them is current; the looping jingle is a separate sound effect that may be
 * missing. During a chapter, update is polled, and each time the current track has stopped it asks
 * the application for the battle state, turns that into a list of candidate tracks and draws one.
 * It counts how often the same track was started in a row. resetForChapter leaves a silent current
 * track for update to replace, while stop and playAccomplished leave none, which keeps update
 * idle.
 */
#include "Game/FrontEnd/MusicPlayer.h"

#include <cstdlib>

#include "Base/FatalError.h"
#include "Base/Snd/SndMusic.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Game/FrontEnd/Application.h"

namespace {

// Indexed by Track, so the order must follow the enum: the fourth entry serves Ending and the
// sixth serves Title.
const char* const kTrackFiles[MusicPlayer::kTrackCount] = {
    "adrift_in_space.ogg", "big_ships.ogg",         "covert_mission.ogg",  "earth_saved.ogg",
    "mission_control.ogg", "jax_jetley.ogg",        "serious_mission.ogg", "spacechase1.ogg",
    "spacechase2.ogg",     "jax_jetley_bosses.ogg",
};
const char* const kJingleFile = "small_mission_accomplished.ogg";

// The music fades out under the jingle of a won chapter.
const int kAccomplishedFadeMs = 1600;
// The choice starts one track at most this often in a row.
const int kMaxStartsInARow = 2;

// More small ships than this make a crowded battle.
const int kCrowdedSmallShips = 10;

// A chapter's list is drawn from like any other candidate list; a one-entry list always gives that
// track.
struct ChapterMusic {
    int chapter;
    std::vector<MusicPlayer::Track> tracks;
};

// The chapters whose music is fixed (chapter 5 is chosen by its battle).
const ChapterMusic kChapterMusic[] = {
    {1, {MusicPlayer::MissionControl}},
    {2, {MusicPlayer::Serious, MusicPlayer::Chase2}},
    {3, {MusicPlayer::BigShips}},
    {4, {MusicPlayer::Adrift}},
    {7, {MusicPlayer::Bosses}},
    {9, {MusicPlayer::Covert}},
    {12, {MusicPlayer::Chase1, MusicPlayer::Chase2}},
    {15, {MusicPlayer::BigShips}},
    {16, {MusicPlayer::Chase1, MusicPlayer::Chase2}},
    {17, {MusicPlayer::Serious, MusicPlayer::Chase2}},
    {21, {MusicPlayer::Chase1, MusicPlayer::Chase2}},
    {22, {MusicPlayer::BigShips}},
    {24, {MusicPlayer::Bosses}},
};
// Chapter 5 is absent from the table above, so candidates reaches its own rule for it.
const int kBattleChapter = 5;

}  // namespace

// Only the jingle is checked for null, here and at each later use of it.
MusicPlayer::MusicPlayer(Application* owner) : owner(owner) {
    for (int track = 0; track < kTrackCount; ++track) {
        tracks[track] = NEW_OR_EXIT(SndMusic(kTrackFiles[track]));
    }
    jingle = SndSoundEffect::create(kJingleFile);
    if (jingle != nullptr) {
        jingle->setLooping(true);
    }
}

// current points into tracks, so it is stopped before the tracks are deleted.
MusicPlayer::~MusicPlayer() {
    SndSoundEffect::destroy(&jingle);
    if (current != nullptr) {
        current->stop(0);
        current = nullptr;
    }
    for (SndMusic*& track : tracks) {
        delete track;
        track = nullptr;
    }
}

// Starts the title only when nothing is current; after resetForChapter the silent Title entry is
// current, so this call then does nothing.
void MusicPlayer::playTitle() {
    if (current != nullptr) {
        return;
    }
    makeCurrent(Title);
    current->play();
}

void MusicPlayer::pause() {
    if (current != nullptr) {
        current->pause();
    }
    if (isJinglePlaying()) {
        jingle->pause();
    }
}

void MusicPlayer::resume() {
    if (current != nullptr) {
        current->resume();
    }
    if (isJinglePlaying()) {
        jingle->resume();
    }
}

// Clearing current keeps update idle until a track is made current again.
void MusicPlayer::stop(int fadeMs) {
    if (current != nullptr) {
        current->stop(fadeMs);
        current = nullptr;
    }
}

void MusicPlayer::resetForChapter() {
    if (jingle != nullptr) {
        jingle->stop(0);
    }
    stop(0);
    // Title is made current without playing it, so update sees a current track that is not playing
    // and chooses the chapter's music on its next call. Title is never a candidate, so that choice
    // always differs from lastChosen and starts a fresh count.
    makeCurrent(Title);
    playCount = 0;
}

// The jingle loops until resetForChapter stops it. No track is current meanwhile, so update starts
// no music over it.
void MusicPlayer::playAccomplished() {
    stop(kAccomplishedFadeMs);
    if (jingle != nullptr) {
        jingle->play();
    }
}

// When the ending track finishes, update treats it like any ended track and replaces it with
// chapter music while a chapter is reported running.
void MusicPlayer::playEnding() {
    stop(0);
    makeCurrent(Ending);
    current->play();
}

void MusicPlayer::update() {
    // The state query below runs only once a track has ended.
    if (current == nullptr || current->isPlaying()) {
        return;
    }
    bool running = false;
    Battle battle;
    bool nearlyWon = false;
    owner->getChapterStatus(&running, &battle.chapter, &battle.smallShips, &battle.largeShips,
                            &battle.pendingWaves, &battle.boss, &nearlyWon);
    // Outside a running chapter the ended track stays current but silent, and getCurrentTrack
    // keeps reporting it.
    if (!running) {
        return;
    }
    const Track next = choose(candidates(battle));
    // Drawing the same track again keeps it current and lets playCount reach the limit that choose
    // checks; a different track restarts the count, so playCount is 1 after the play below.
    if (next != lastChosen) {
        makeCurrent(next);
        playCount = 0;
    }
    current->play();
    ++playCount;
}

// The rules apply in order: a boss gives Bosses, then the chapter table, then chapter 5 by whether
// small ships are present, then the ship counts. For example, chapter 8 with 12 small ships and 1
// large ship is crowded (12 > 10) and gives Chase1, Chase2, MissionControl, Serious and BigShips.
// Every branch returns at least one track.
std::vector<MusicPlayer::Track> MusicPlayer::candidates(const Battle& battle) {
    if (battle.boss) {
        return {Bosses};
    }
    for (const ChapterMusic& music : kChapterMusic) {
        if (music.chapter == battle.chapter) {
            return music.tracks;
        }
    }
    const bool smallShips = battle.smallShips > 0;
    const bool largeShips = battle.largeShips > 0;
    if (battle.chapter == kBattleChapter) {
        return {smallShips ? Chase2 : Covert};
    }
    if (!smallShips) {
        return largeShips ? std::vector<Track>{BigShips, MissionControl, Serious}
                          : std::vector<Track>{Adrift, Covert};
    }
    if (battle.smallShips > kCrowdedSmallShips) {
        std::vector<Track> crowded = {Chase1, Chase2, MissionControl, Serious};
        if (largeShips) {
            crowded.push_back(BigShips);
        }
        return crowded;
    }
    if (largeShips) {
        return {BigShips, MissionControl, Serious, Chase2};
    }
    if (battle.pendingWaves > 0) {
        return {MissionControl, Serious, Chase1, Chase2};
    }
    return {Adrift, Covert};
}

MusicPlayer::Track MusicPlayer::getCurrentTrack() const {
    return current != nullptr ? lastChosen : kTrackCount;
}

bool MusicPlayer::isJinglePlaying() const {
    return jingle != nullptr && jingle->isPlaying();
}

void MusicPlayer::makeCurrent(Track track) {
    current = tracks[track];
    lastChosen = track;
}

// A single choice skips the repeat limit. Otherwise draws repeat until one is acceptable: with
// lastChosen Chase1 and playCount 2, each draw of Chase1 is rejected until another track comes up.
// The choices must not be empty, because the index is taken modulo their size.
MusicPlayer::Track MusicPlayer::choose(const std::vector<Track>& choices) const {
    if (choices.size() == 1) {
        return choices.front();
    }
    for (;;) {
        const Track drawn = choices[std::rand() % choices.size()];
        if (drawn != lastChosen || playCount < kMaxStartsInARow) {
            return drawn;
        }
    }
}
