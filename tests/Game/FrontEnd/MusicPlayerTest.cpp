/*
 * Tests MusicPlayer in three ways. First, candidates() is checked as a pure function of a Battle
 * against a table of rules. Second, the tracks chosen one after another during a chapter are
 * checked. Third, what SDL_mixer actually plays is checked at start-up, when the music switch
 * changes, for the won-chapter jingle and the ending, and while the program is in the background.
 * The chapter tests reach the game screen, then set the chapter and ship counts directly on
 * app->game and call update(). Seeding std::srand makes each random sequence repeatable.
 */
#include "Game/FrontEnd/MusicPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "Base/UserFile.h"
#include "FrontEndTest.h"
#include "Game/Campaign/Options.h"

namespace {

using Track = MusicPlayer::Track;
using Tracks = std::vector<Track>;

const Track Adrift = MusicPlayer::Adrift;
const Track BigShips = MusicPlayer::BigShips;
const Track Covert = MusicPlayer::Covert;
const Track MissionControl = MusicPlayer::MissionControl;
const Track Serious = MusicPlayer::Serious;
const Track Chase1 = MusicPlayer::Chase1;
const Track Chase2 = MusicPlayer::Chase2;
const Track Bosses = MusicPlayer::Bosses;

// Arguments follow the field order: chapter, small ships, large ships, pending waves, boss.
MusicPlayer::Battle battle(int chapter, int small, int large, int waves, bool boss) {
    MusicPlayer::Battle status;
    status.chapter = chapter;
    status.smallShips = small;
    status.largeShips = large;
    status.pendingWaves = waves;
    status.boss = boss;
    return status;
}

// A rule of the chapter music: the battle, and the tracks that may follow.
struct Rule {
    const char* name;
    MusicPlayer::Battle battle;
    Tracks tracks;
};

// Tracks are compared as a vector, so each rule fixes the order and the count of the candidates,
// not just the set.
const Rule kRules[] = {
    {"BossOfChapter32", battle(32, 4, 3, 0, true), {Bosses}},
    {"Chapter1", battle(1, 20, 2, 3, false), {MissionControl}},
    {"Chapter2", battle(2, 0, 0, 0, false), {Serious, Chase2}},
    {"Chapter3", battle(3, 5, 0, 1, false), {BigShips}},
    {"Chapter4", battle(4, 0, 1, 0, false), {Adrift}},
    {"Chapter5WithoutSmallShips", battle(5, 0, 4, 2, false), {Covert}},
    {"Chapter5WithSmallShips", battle(5, 1, 0, 0, false), {Chase2}},
    {"Chapter7", battle(7, 0, 0, 0, false), {Bosses}},
    {"Chapter9", battle(9, 12, 0, 0, false), {Covert}},
    {"Chapter12", battle(12, 0, 0, 0, false), {Chase1, Chase2}},
    {"Chapter15", battle(15, 3, 0, 0, false), {BigShips}},
    {"Chapter16", battle(16, 0, 2, 0, false), {Chase1, Chase2}},
    {"Chapter17", battle(17, 11, 0, 0, false), {Serious, Chase2}},
    {"Chapter21", battle(21, 0, 0, 4, false), {Chase1, Chase2}},
    {"Chapter22", battle(22, 2, 2, 0, false), {BigShips}},
    {"Chapter24", battle(24, 0, 0, 0, false), {Bosses}},
    {"OnlyLargeShips", battle(31, 0, 3, 0, false), {BigShips, MissionControl, Serious}},
    {"NoShips", battle(40, 0, 0, 5, false), {Adrift, Covert}},
    {"CrowdedWithoutLargeShips",
     battle(6, 11, 0, 0, false),
     {Chase1, Chase2, MissionControl, Serious}},
    {"CrowdedWithLargeShips",
     battle(6, 11, 1, 0, false),
     {Chase1, Chase2, MissionControl, Serious, BigShips}},
    {"FewWithLargeShips", battle(8, 10, 1, 2, false), {BigShips, MissionControl, Serious, Chase2}},
    {"FewWithWavesToCome", battle(10, 1, 0, 2, false), {MissionControl, Serious, Chase1, Chase2}},
    {"FewAndNoWaves", battle(48, 10, 0, 0, false), {Adrift, Covert}},
};

// Lets gtest name a failing rule by its name instead of dumping its bytes.
void PrintTo(const Rule& rule, std::ostream* out) {
    *out << rule.name;
}

class MusicRuleTest : public ::testing::TestWithParam<Rule> {};

TEST_P(MusicRuleTest, BattleGivesItsTracksInOrder) {
    EXPECT_EQ(MusicPlayer::candidates(GetParam().battle), GetParam().tracks);
}

// Each rule's name becomes the test name, so the names must be unique and valid test identifiers.
INSTANTIATE_TEST_SUITE_P(Rules, MusicRuleTest, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<Rule>& info) {
                             return std::string(info.param.name);
                         });

// The music of a chapter in play, chosen with the music switched off:
// nothing ever sounds, so every update chooses again, as each track ending
// would.
class ChapterMusicTest : public FrontEndTest {
protected:
    // Space leaves the title and the click at (577, 360) starts play. resetMusic then returns the
    // player to the title track with a play count of 0.
    void SetUp() override {
        FrontEndTest::SetUp();
        start();
        music = app->getMusicPlayer();
        press(SDLK_SPACE);
        click(577, 360);
        ASSERT_EQ(currentScreen(), "game");
        app->setMusicEnabled(false);
        app->resetMusic();
        app->game->chapterLoaded = true;
    }
    // The tracks started by count track endings.
    std::vector<Track> play(int count) {
        // Each update counts as a track ending; the track current after it is recorded.
        std::vector<Track> started;
        for (int i = 0; i < count; ++i) {
            music->update();
            started.push_back(music->getCurrentTrack());
        }
        return started;
    }

    MusicPlayer* music = nullptr;
};

TEST_F(ChapterMusicTest, ASingleTrackRepeats) {
    app->game->chapter = 1;
    // Chapter 1 has a single candidate, so the play count keeps climbing, to 5.
    EXPECT_EQ(play(5), std::vector<Track>(5, MissionControl));
    EXPECT_EQ(music->getPlayCount(), 5);
}

TEST_F(ChapterMusicTest, NoTrackStartsAThirdTimeInARowWhenThereIsAChoice) {
    for (int chapter : {2, 6}) {
        // Chapter 2 offers Serious or Chase2. Chapter 6, with 11 small ships and no large ones,
        // offers four tracks.
        std::srand(11);
        app->game->chapter = chapter;
        app->game->smallShips = 11;
        app->resetMusic();
        const std::vector<Track> started = play(3000);
        // Indexed by track value, so every chosen track must lie below kTrackCount.
        std::vector<int> counts(MusicPlayer::kTrackCount, 0);
        for (size_t i = 0; i < started.size(); ++i) {
            ++counts[started[i]];
            if (i >= 2) {
                ASSERT_FALSE(started[i] == started[i - 1] && started[i] == started[i - 2])
                    << "chapter " << chapter << ", start " << i;
            }
        }
        // Over 3000 starts, every candidate must be chosen at least once.
        for (Track track : MusicPlayer::candidates(battle(chapter, 11, 0, 0, false))) {
            EXPECT_GT(counts[track], 0) << "track " << track << " in chapter " << chapter;
        }
    }
}

TEST_F(ChapterMusicTest, AfterTwoStartsOfOneTrackTheOtherFollows) {
    app->game->chapter = 2;
    int checked = 0;
    for (int seed = 0; seed < 40; ++seed) {
        std::srand(seed);
        app->resetMusic();
        for (int i = 0; i < 30; ++i) {
            // The state is read before update, so the check covers the choice made right after a
            // second start in a row.
            const bool twice = music->getPlayCount() == 2;
            const Track last = music->getLastChosen();
            music->update();
            if (twice) {
                EXPECT_NE(music->getLastChosen(), last);
                EXPECT_EQ(music->getPlayCount(), 1);
                ++checked;
            }
        }
    }
    // Ensures some seed actually reached a second start, so the check above ran at least once.
    EXPECT_GT(checked, 0);
}

TEST_F(ChapterMusicTest, TheFirstChoiceOfAChapterIsANewTrack) {
    EXPECT_EQ(music->getCurrentTrack(), MusicPlayer::Title);
    EXPECT_EQ(music->getPlayCount(), 0);
    app->game->chapter = 9;
    play(1);
    EXPECT_EQ(music->getCurrentTrack(), Covert);
    // The first choice of a chapter counts as a new track, giving a count of 1.
    EXPECT_EQ(music->getPlayCount(), 1);
}

TEST_F(ChapterMusicTest, ChapterFiveFollowsItsBattleEachTimeATrackEnds) {
    app->game->chapter = 5;
    // With no small ships, chapter 5 gives Covert. Two small ships switch it to Chase2 at the next
    // ending, and none switch it back.
    EXPECT_EQ(play(2), (std::vector<Track>{Covert, Covert}));
    app->game->smallShips = 2;
    EXPECT_EQ(play(1), (std::vector<Track>{Chase2}));
    app->game->smallShips = 0;
    EXPECT_EQ(play(1), (std::vector<Track>{Covert}));
    EXPECT_EQ(music->getPlayCount(), 1);
}

TEST_F(ChapterMusicTest, NothingFollowsWhileTheGameIsNotOnScreenOrNoChapterRuns) {
    app->game->chapter = 3;
    // Off the game screen, updates leave the title track in place.
    app->pauseToMainMenu();
    play(3);
    EXPECT_EQ(music->getCurrentTrack(), MusicPlayer::Title);
    EXPECT_EQ(music->getPlayCount(), 0);

    click(577, 360);
    // Back on the game screen, but with no chapter loaded, nothing is chosen yet.
    app->game->chapterLoaded = false;
    play(3);
    EXPECT_EQ(music->getCurrentTrack(), MusicPlayer::Title);
    app->game->chapterLoaded = true;
    play(1);
    EXPECT_EQ(music->getCurrentTrack(), BigShips);
}

// The music as it sounds through the (silent) sound device.
class MusicSoundTest : public FrontEndTest {
protected:
    MusicPlayer* music() const { return app->getMusicPlayer(); }
    // The music counts as sounding only when it is playing and not paused.
    static bool musicSounds() { return Mix_PlayingMusic() == 1 && Mix_PausedMusic() == 0; }
};

TEST_F(MusicSoundTest, TheTitleTrackPlaysFromStartUpAndFollowsTheMusicSwitch) {
    start();
    EXPECT_EQ(music()->getCurrentTrack(), MusicPlayer::Title);
    EXPECT_TRUE(musicSounds());

    app->setMusicEnabled(false);
    // kTrackCount is used as the value for no track at all.
    EXPECT_EQ(music()->getCurrentTrack(), MusicPlayer::kTrackCount);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_FALSE(app->getOptions()->isMusicOn());

    app->setMusicEnabled(true);
    EXPECT_EQ(music()->getCurrentTrack(), MusicPlayer::Title);
    EXPECT_TRUE(musicSounds());
}

TEST_F(MusicSoundTest, MusicOffAtStartUpStaysSilentWhenSwitchedOnInTheMenus) {
    Options options;
    options.setMusicOn(false);
    UserFile files;
    // The options are written before start() so that the application reads music as off at
    // start-up. The assertion takes 0 as success.
    ASSERT_EQ(options.write(files, true), 0);
    start();
    EXPECT_EQ(music()->getCurrentTrack(), MusicPlayer::Title);
    app->setMusicEnabled(true);
    // The title track stays current but silent after the switch is turned on.
    EXPECT_FALSE(Mix_PlayingMusic());

    // The next chapter brings the music back.
    press(SDLK_SPACE);
    click(577, 360);
    app->game->chapterLoaded = true;
    app->resetMusic();
    music()->update();
    // The first chapter's track both becomes current and sounds.
    EXPECT_EQ(music()->getCurrentTrack(), MissionControl);
    EXPECT_TRUE(musicSounds());
}

TEST_F(MusicSoundTest, AWonChapterFadesTheMusicAndLoopsTheJingleUntilTheNextChapter) {
    start();
    press(SDLK_SPACE);
    click(577, 360);
    app->game->chapterLoaded = true;
    app->resetMusic();
    music()->update();
    ASSERT_TRUE(musicSounds());

    // The jingle clears the current track and fades out the music.
    app->playAccomplishedMusic();
    EXPECT_TRUE(music()->isJinglePlaying());
    EXPECT_EQ(music()->getCurrentTrack(), MusicPlayer::kTrackCount);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    // Nothing follows the faded track while the jingle plays, menus included.
    music()->update();
    app->pauseToMainMenu();
    frame();
    EXPECT_EQ(music()->getCurrentTrack(), MusicPlayer::kTrackCount);
    EXPECT_TRUE(music()->isJinglePlaying());

    // Stops the jingle and brings back the title track.
    app->resetMusic();
    EXPECT_FALSE(music()->isJinglePlaying());
    EXPECT_EQ(music()->getCurrentTrack(), MusicPlayer::Title);
}

TEST_F(MusicSoundTest, TheEndingPlaysOnceAfterTheLastChapter) {
    start();
    app->playEndingMusic();
    EXPECT_EQ(music()->getCurrentTrack(), MusicPlayer::Ending);
    EXPECT_TRUE(musicSounds());
}

// Every screen around the game pauses the music while the program is in
// the background.
struct Visit {
    const char* screen;
    std::vector<std::pair<double, double>> clicks;
};

// The first click, at (400, 50), leaves the title; later clicks follow menu buttons. The controls
// screen is reached through options.
const Visit kVisits[] = {
    {"title", {}},
    {"main menu", {{400, 50}}},
    {"tutorial", {{400, 50}, {577, 285}}},
    {"profiles", {{400, 50}, {215, 37}}},
    {"options", {{400, 50}, {577, 210}}},
    {"controls", {{400, 50}, {577, 210}, {263, 196.5}}},
    {"high scores", {{400, 50}, {577, 135}}},
};

void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.screen;
}

class BackgroundMusicTest : public MusicSoundTest, public ::testing::WithParamInterface<Visit> {};

TEST_P(BackgroundMusicTest, FocusAndMinimisingPauseTheMusicAndTheJingle) {
    start();
    for (const auto& point : GetParam().clicks) {
        click(point.first, point.second);
    }
    ASSERT_EQ(currentScreen(), GetParam().screen);
    ASSERT_TRUE(musicSounds());
    for (int state : {SDL_APPINPUTFOCUS, SDL_APPACTIVE}) {
        // An activation value of 0 takes focus away or minimises the window; 1 restores it. Both
        // states are checked.
        activation(state, 0);
        EXPECT_EQ(Mix_PausedMusic(), 1) << "state " << state;
        activation(state, 1);
        EXPECT_TRUE(musicSounds()) << "state " << state;
    }

    // The jingle of a won chapter is a sound effect of its own.
    app->playAccomplishedMusic();
    ASSERT_TRUE(music()->isJinglePlaying());
    for (int state : {SDL_APPINPUTFOCUS, SDL_APPACTIVE}) {
        activation(state, 0);
        // Mix_Paused(-1) counts paused channels, so exactly one channel, the jingle's, must pause.
        EXPECT_EQ(Mix_Paused(-1), 1) << "state " << state;
        activation(state, 1);
        EXPECT_EQ(Mix_Paused(-1), 0) << "state " << state;
        EXPECT_TRUE(music()->isJinglePlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackgroundMusicTest, ::testing::ValuesIn(kVisits),
                         [](const ::testing::TestParamInfo<Visit>& info) {
                             std::string name = info.param.screen;
                             // Spaces are removed because gtest test names cannot contain them.
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

}  // namespace
