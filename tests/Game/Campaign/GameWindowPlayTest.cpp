// A chapter played as a player plays it: the application's own event pump
// takes pushed mouse and key events to the in-game screen, frame after
// frame, from the chapter page through the briefing, the flight, the
// success story and the results back to the page. In flight a small pilot
// reads the play area as a player reads the screen and presses the arrow
// keys and the space bar: it turns toward the nearest rock (or an alien
// ship nearer than it), closes in on it and fires, until chapter 1's
// meteors and every piece of them are gone.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Base/Gph/GphWindow.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/PageWindow.h"
#include "Game/Campaign/ScoreWindow.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/Ship.h"
#include "GameWindowBench.h"
#include "support/SdlEvents.h"

namespace {

// The centres of chapter 1's and chapter 2's buttons in window pixels,
// counted from the top-left corner as the mouse reports them.
const int kChapter1X = 122;
const int kChapter2X = 307;
const int kFirstRowY = 175;
// Enough frames for any dialogue; one that takes longer is a failure.
const int kMostFrames = 1000;
// Ten minutes of play at most for the chapter.
const int kMostFlightFrames = 20000;
// The pilot turns while its target lies more than this off the nose,
// thrusts toward a target farther than the far distance and brakes inside
// the near one while faster than the slow speed.
const double kAimToleranceDeg = 2;
const double kFarDistance = 600;
const double kNearDistance = 400;
const double kSlowSpeed = 30;
// Never faster than this toward a target.
const double kCruiseSpeed = 200;
const double kHalfTurnDeg = 180;

class GameWindowPlayTest : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        app()->setCurrentWindow(game.get());
    }

    // One pass of the application: the events, then the frame.
    void frame() {
        app()->processEvents();
        game->update(kFrameMs);
        window->clear();
        game->draw();
    }
    void click(int x, int y) {
        SdlEvents::push(SdlEvents::motion(x, y));
        SdlEvents::push(SdlEvents::mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y));
        SdlEvents::push(SdlEvents::mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y));
        frame();
    }
    void key(Uint8 type, int symbol) { SdlEvents::push(SdlEvents::key(type, symbol, 0)); }
    // Enter, once a frame, until the screen leaves the state.
    void pressEnterThrough(const std::string& stage) {
        for (int frames = 0; frames < kMostFrames && state() == stage; ++frames) {
            key(SDL_KEYDOWN, SDLK_RETURN);
            key(SDL_KEYUP, SDLK_RETURN);
            frame();
        }
        ASSERT_NE(state(), stage);
    }
    // Presses or releases a key when the wish changed since the last frame.
    void hold(int symbol, bool wanted, bool& held) {
        if (wanted != held) {
            key(wanted ? SDL_KEYDOWN : SDL_KEYUP, symbol);
            held = wanted;
        }
    }
    // The image of a point nearest the ship, and its distance.
    double distanceTo(const ShpCoord& point) const {
        ShpCoord image;
        game->getPlayer()->getWrap().offset(game->getPlayer()->getGraphicCoord(), point, image);
        return image.distance(game->getPlayer()->getGraphicCoord());
    }
    // One frame of the pilot: the keys for the nearest rock, or for an
    // alien ship nearer than it, then the frame.
    void pilotFrame() {
        const Player* ship = game->getPlayer();
        const Sector* sector = game->getSector();
        double bearing = 0;
        const Asteroid* rock = sector->findNearestAsteroid(bearing);
        const bool hasTarget = rock != nullptr;
        double distance = hasTarget ? distanceTo(rock->getCoord()) : 0;
        double alienBearing = 0;
        if (const Ship* alien = sector->findNearestAlien(alienBearing)) {
            const double alienDistance = distanceTo(alien->getGraphicCoord());
            if (hasTarget && alienDistance < distance) {
                bearing = alienBearing;
                distance = alienDistance;
            }
        }
        // Signed: positive when the target lies to the left of the nose.
        const double offNose =
            normalisedDeg(bearing - ship->getHeading() + kHalfTurnDeg) - kHalfTurnDeg;
        const bool aimed = std::fabs(offNose) <= kAimToleranceDeg;
        hold(SDLK_LEFT, hasTarget && offNose > kAimToleranceDeg, left);
        hold(SDLK_RIGHT, hasTarget && offNose < -kAimToleranceDeg, right);
        hold(SDLK_UP,
             hasTarget && aimed && distance > kFarDistance && ship->getSpeed() < kCruiseSpeed,
             thrust);
        hold(SDLK_DOWN, hasTarget && distance < kNearDistance && ship->getSpeed() > kSlowSpeed,
             brake);
        hold(SDLK_SPACE, hasTarget, fire);
        frame();
    }
    void releaseAll() {
        hold(SDLK_LEFT, false, left);
        hold(SDLK_RIGHT, false, right);
        hold(SDLK_UP, false, thrust);
        hold(SDLK_DOWN, false, brake);
        hold(SDLK_SPACE, false, fire);
        app()->processEvents();
    }

    bool left = false;
    bool right = false;
    bool thrust = false;
    bool brake = false;
    bool fire = false;
};

TEST_F(GameWindowPlayTest, ChapterOneIsPlayedFromItsPageToAMedalAndOpensChapterTwo) {
    frame();
    click(kChapter2X, kFirstRowY);
    ASSERT_EQ(state(), "page") << "chapter 2 opens only after chapter 1";
    click(kChapter1X, kFirstRowY);
    ASSERT_EQ(state(), "briefing");
    EXPECT_EQ(game->getChapter(), 1);
    EXPECT_FALSE(window->isCursorShown());
    pressEnterThrough("briefing");
    ASSERT_EQ(state(), "flight");
    ASSERT_FALSE(game->getSector()->getAsteroids().empty());

    // Every rock and every piece of it shot, and the win counted down.
    for (int frames = 0; frames < kMostFlightFrames && state() == "flight"; ++frames) {
        pilotFrame();
    }
    releaseAll();
    ASSERT_EQ(state(), "success");
    EXPECT_TRUE(game->getSector()->getAsteroids().empty());
    EXPECT_GT(game->getSector()->getHits(), 0);
    EXPECT_EQ(host.calls.back(), "accomplished music");

    pressEnterThrough("success");
    ASSERT_EQ(state(), "results");
    const int total = game->getScoreWindow()->getChapterTotal();
    const MedalKind medal = game->getScoreWindow()->getMedal();
    EXPECT_GT(total, 0);
    EXPECT_NE(medal, MedalKind::None);
    pressEnterThrough("results");
    ASSERT_EQ(state(), "page");
    EXPECT_TRUE(window->isCursorShown());
    EXPECT_EQ(game->getPageWindow(1)->getRecord().medals[0], medal);
    EXPECT_EQ(game->getPageWindow(1)->getRecord().scores[0], total);
    EXPECT_EQ(game->getPlayer()->getScore(), total);

    frame();
    EXPECT_FALSE(game->hasRetiredSector());
    click(kChapter2X, kFirstRowY);
    EXPECT_EQ(state(), "briefing");
    EXPECT_EQ(game->getChapter(), 2);
}

}  // namespace
