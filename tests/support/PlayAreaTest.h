#pragma once

#include <cstdlib>
#include <memory>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Player.h"
#include "support/ChapterEndRecorder.h"
#include "support/DrawingTest.h"
#include "support/TestShip.h"

// A running play area of the standard 5000 by 5000 size (chapter 2, without
// the chapter's content) with the player at its centre and the camera on
// him, under the test window; the recorder hears how the chapter ends; the
// explosion pools are made. Ships added with addShip belong to the sector.
class PlayAreaTest : public DrawingTest {
protected:
    static constexpr int kChapter = 2;
    static constexpr double kCentre = 2500;

    void SetUp() override {
        DrawingTest::SetUp();
        std::srand(1);
        Explosion::initPools();
        startAfresh();
    }

    // A new player in a new play area holding only him, with no chapter end
    // heard yet: the state every test starts in.
    void startAfresh() {
        sector.reset();
        player = std::make_unique<Player>(nullptr, Difficulty::Normal);
        ends.calls.clear();
        sector =
            std::make_unique<Sector>(nullptr, &ends, player.get(), Difficulty::Normal, kChapter);
        ends.watch(sector.get());
    }

    void TearDown() override {
        sector.reset();
        player.reset();
        Explosion::freePools();
    }

    TestShip* addShip(ShipType type, bool earthSide, double x, double y) {
        auto* ship = new TestShip(player.get(), sector.get(), type, earthSide, x, y);
        sector->getShips().push_back(ship);
        return ship;
    }

    // The camera on a point, as the play area keeps it on the player.
    void lookAt(double x, double y) { window->getCamera()->setPosition(ShpCoord(x, y, 0)); }

    // The window pixel of a world point seen from the camera.
    int screenX(double worldX) const {
        return static_cast<int>(worldX - window->getCamera()->getPosition()->getX() + 400);
    }
    int screenY(double worldY) const {
        return static_cast<int>(worldY - window->getCamera()->getPosition()->getY() + 300);
    }

    // Every frame of play as the in-game screen runs it: the player, then the
    // play area.
    void frame(int ms) {
        player->update(ms, ms / 1000.0);
        sector->update(ms, ms / 1000.0);
    }

    ChapterEndRecorder ends;
    std::unique_ptr<Player> player;
    std::unique_ptr<Sector> sector;
};
