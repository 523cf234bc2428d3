// The second half of the roster in play: a hand-built play area with one
// ship of each class, earth wingmen and the player fights for half a minute
// and is drawn; a stun lasts eight seconds of play for each; and ten
// minutes of play leave the memory where the first minute left it.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <list>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Game/Ships/AlienAssaultShip.h"
#include "Game/Ships/AlienCentipede.h"
#include "Game/Ships/AlienMillipede.h"
#include "Game/Ships/AlienMine.h"
#include "Game/Ships/AlienSatellite1.h"
#include "Game/Ships/AlienSatellite2.h"
#include "Game/Ships/EarthShip.h"
#include "Game/Ships/Spider.h"
#include "RosterBattle.h"
#include "RosterShips.h"
#include "support/TestWindow.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes the program holds now.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

const int kFrameMs = 100;
const double kFrameS = 0.1;

const int kBattleFrameMs = 20;

class RosterFightTest : public RosterTest {
protected:
    // One of each class around the player at the centre; a satellite to
    // capture touches him.
    void buildAliens(int centipedeSegments, int millipedeSegments) {
        make<AlienAssaultShip>(2200, 2500);
        make<AlienMine>(2700, 2400);
        makeChain<AlienCentipede>(1800, 2200, 0, centipedeSegments);
        makeChain<AlienMillipede>(2900, 2700, 0, millipedeSegments);
        make<Spider>(2900, 2100);
        make<AlienSatellite1>(2350, 2350);
        make<AlienSatellite2>(2530, 2500);
    }

    int countOf(ShipType type) const {
        int count = 0;
        for (const Ship* ship : sector->getShips()) {
            count += ship->getType() == type ? 1 : 0;
        }
        return count;
    }

    template <typename ShipClass>
    ShipClass* first() const {
        for (Ship* ship : sector->getShips()) {
            if (auto* found = dynamic_cast<ShipClass*>(ship)) {
                return found;
            }
        }
        return nullptr;
    }
};

// A minute of play against six wingmen and the player: every gun fires and
// hits, the mine rams, the satellite is captured and fades; then the spider
// and a middle member of the centipede are shot down, small spiders swarm
// out and the chain fights on in two parts. Drawn, every ship on screen
// shows.
TEST_F(RosterFightTest, EveryClassFightsInAHandBuiltPlayArea) {
    placePlayer(2500, 2500);
    buildAliens(6, 8);
    for (int wingman = 0; wingman < 6; ++wingman) {
        EarthShip* ship = make<EarthShip>(2000 + 200 * wingman, 3000);
        ship->setAge(1000);
        ship->setSpeed(100);
    }
    const double assaultStart = first<AlienAssaultShip>()->getX();
    RosterBattle battle(*sector, *player);
    for (int frame = 0; frame < 3000; ++frame) {
        battle.frame(kBattleFrameMs);
    }
    for (ShipType type : {ShipType::AlienAssaultShip, ShipType::AlienCentipede,
                          ShipType::AlienMillipede, ShipType::Spider, ShipType::AlienSatellite1}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_GT(battle.getShotsBy(type), 0);
        EXPECT_GT(battle.getHitsOn(type), 0);
    }
    EXPECT_GT(battle.getHitsOnPlayer(), 0);
    EXPECT_EQ(battle.getKillsOf(ShipType::AlienMine), 1);  // it rammed the player
    EXPECT_EQ(countOf(ShipType::AlienSatellite2), 0);      // captured and faded
    EXPECT_EQ(battle.getKillsOf(ShipType::AlienSatellite2), 0);
    AlienAssaultShip* assault = first<AlienAssaultShip>();
    ASSERT_NE(assault, nullptr);
    EXPECT_GT(assault->getGraphicTexture()->getCurrentFrame(), 0u);
    EXPECT_NE(assault->getX(), assaultStart);
    ASSERT_TRUE(first<Spider>()->isSmoking());

    first<Spider>()->setHull(0);
    AlienCentipede* head = first<AlienCentipede>();
    ASSERT_EQ(head->getSegments().size(), 6u);
    SegmentedShip* middle = *std::next(head->getSegments().begin(), 2);
    middle->setHull(0);
    for (int frame = 0; frame < 500; ++frame) {
        battle.frame(kBattleFrameMs);
    }
    EXPECT_EQ(battle.getKillsOf(ShipType::Spider), 1);
    EXPECT_GT(countOf(ShipType::SmallSpider), 0);
    EXPECT_GT(battle.getShotsBy(ShipType::SmallSpider), 0);
    int heads = 0;
    for (Ship* ship : sector->getShips()) {
        if (auto* member = dynamic_cast<AlienCentipede*>(ship)) {
            heads += member->isHead() ? 1 : 0;
        }
    }
    EXPECT_EQ(heads, 2);

    TestWindow::clear();
    lookAt(player->getX(), player->getY());
    battle.draw();
    int shown = 0;
    for (const Ship* ship : sector->getShips()) {
        const int x = screenX(ship->getX());
        const int y = screenY(ship->getY());
        if (x > 20 && x < 780 && y > 20 && y < 580) {
            EXPECT_GT(TestWindow::countLitPixels(x - 8, y - 8, 16, 16), 0)
                << static_cast<int>(ship->getType());
            ++shown;
        }
    }
    EXPECT_GT(shown, 5);
}

// Each class stunned by the EMP sits it out for 8 seconds of play, frames
// of 16 ms: it neither turns nor fires and slows to a stop; then it turns
// for its target again.
TEST_F(RosterFightTest, AStunLastsEightSecondsOfPlay) {
    placePlayer(2500, 2500);
    AlienMine* mine = make<AlienMine>(2300, 2500);
    mine->update(kFrameMs, kFrameS);  // armed
    std::list<Ship*> stunned = {make<AlienAssaultShip>(2200, 2300), make<Spider>(2800, 2200),
                                make<AlienSatellite1>(2400, 2600), mine};
    for (Ship* ship : stunned) {
        ship->setHeading(200);
        ship->setSpeed(std::min(100.0, ship->getMaxSpeed()));
        ship->stun();
    }
    for (Ship* ship : stunned) {
        SCOPED_TRACE(static_cast<int>(ship->getType()));
        int frames = 0;
        while (ship->isStunned() && frames < 1000) {
            ship->update(16, 0.016);
            ++frames;
            ASSERT_EQ(ship->getHeading(), 200);
            ASSERT_FALSE(ship->isFiring());
        }
        EXPECT_EQ(frames, 500);
        EXPECT_EQ(ship->getSpeed(), 0);
        ship->update(16, 0.016);
        EXPECT_NE(ship->getHeading(), 200);
    }
}

// One ship of each class, full-length chains among them, hunt the player
// for ten minutes in frames of 20 ms (he takes no harm and stays put). After
// the first minute the ships hold no more memory than then, but for the
// shots in flight (a path kept a frame too long would hold megabytes).
TEST_F(RosterFightTest, TenMinutesOfPlayKeepTheMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    placePlayer(2500, 2500);
    buildAliens(AlienCentipede::kWaveSegments, AlienMillipede::kWaveSegments);
    RosterBattle battle(*sector, *player);
    const int framesPerMinute = 60 * 1000 / kBattleFrameMs;
    const size_t allowanceBytes = 64 * 1024;
    size_t afterFirstMinute = 0;
    for (int frame = 1; frame <= 10 * framesPerMinute; ++frame) {
        battle.frame(kBattleFrameMs);
        if (frame == framesPerMinute) {
            afterFirstMinute = __sanitizer_get_current_allocated_bytes();
        } else if (frame % framesPerMinute == 0) {
            ASSERT_LT(__sanitizer_get_current_allocated_bytes(), afterFirstMinute + allowanceBytes)
                << "minute " << frame / framesPerMinute;
        }
    }
    EXPECT_GT(battle.getShotsBy(ShipType::AlienMillipede), 0);
    EXPECT_GT(battle.getHitsOnPlayer(), 0);
#else
    GTEST_SKIP() << "the memory is counted by the address sanitizer";
#endif
}

}  // namespace
