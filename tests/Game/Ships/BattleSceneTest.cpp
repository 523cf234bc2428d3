// A hand-built battle: a mother ship with fighters and an ace against an
// earth station with its escorts, two wingmen and the player firing. The
// frame loop here drives the ships the way the play area does (update, fire
// when asked, launches, shots, hits, blasts where ships die), and the scene
// is checked by its state after some seconds of play and by its pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/AlienAce1.h"
#include "Game/Ships/AlienFighterShip.h"
#include "Game/Ships/AlienMotherShip.h"
#include "Game/Ships/AlienScoutShip.h"
#include "Game/Ships/EarthShip.h"
#include "Game/Ships/EarthStation.h"
#include "Game/Ships/JovianShip.h"
#include "support/PlayAreaTest.h"

namespace {

const int kFrameMs = 16;
const double kFrameS = 0.016;

class BattleSceneTest : public PlayAreaTest {
protected:
    void SetUp() override {
        PlayAreaTest::SetUp();
        Explosion::initPools();
    }

    void TearDown() override {
        for (Explosion*& blast : blasts) {
            Explosion::release(&blast);
        }
        blasts.clear();
        Explosion::freePools();
        PlayAreaTest::TearDown();
    }

    template <typename Kind>
    Kind* place(double x, double y, double heading) {
        auto* ship = new Kind(player.get(), sector.get(), x, y);
        ship->setHeading(heading);
        sector->getShips().push_back(ship);
        return ship;
    }

    void frame() {
        player->update(kFrameMs, kFrameS);
        player->fire(sector.get(), sector->getProjectiles());
        std::list<Ship*>& ships = sector->getShips();
        const std::list<Ship*> thisFrame = ships;
        for (Ship* ship : thisFrame) {
            ship->update(kFrameMs, kFrameS);
            if (ship->isFiring()) {
                ship->fire(sector->getProjectiles());
            }
            launchFrom(ship);
        }
        moveShots();
        removeDestroyedShips();
        for (Explosion* blast : blasts) {
            blast->update(kFrameS);
        }
    }

    void launchFrom(Ship* ship) {
        Ship* launched = nullptr;
        if (auto* mother = dynamic_cast<AlienMotherShip*>(ship)) {
            launched = mother->isReadyToLaunch() ? mother->launchShip() : nullptr;
        } else if (auto* station = dynamic_cast<EarthStation*>(ship)) {
            launched = station->isReadyToLaunch() ? station->launchEscort() : nullptr;
        }
        if (launched != nullptr) {
            sector->getShips().push_front(launched);
            ++launches;
        }
    }

    void moveShots() {
        std::list<Projectile*>& shots = sector->getProjectiles();
        for (auto shot = shots.begin(); shot != shots.end();) {
            if ((*shot)->update(kFrameMs, kFrameS) != 0 || hitsSomething(*shot)) {
                delete *shot;
                shot = shots.erase(shot);
            } else {
                ++shot;
            }
        }
    }

    bool hitsSomething(Projectile* shot) {
        for (Ship* ship : sector->getShips()) {
            if (ship->getHull() > 0 && ship->isHitBy(shot)) {
                ship->changeHull(-shot->getDamage());
                ++hits;
                return true;
            }
        }
        if (player->isHitBy(shot)) {
            ++playerHits;  // the player's ship stays whole for the scene
            return true;
        }
        return false;
    }

    void removeDestroyedShips() {
        std::list<Ship*>& ships = sector->getShips();
        for (auto ship = ships.begin(); ship != ships.end();) {
            if ((*ship)->getHull() <= 0) {
                blasts.push_back(Explosion::create(player.get(), (*ship)->getGraphicCoord(), 0,
                                                   ExplosionSize::Medium, false));
                destroyed.push_back((*ship)->getType());
                delete *ship;
                ship = ships.erase(ship);
            } else {
                ++ship;
            }
        }
    }

    void drawScene(const Ship* centre) {
        TestWindow::clear();
        lookAt(centre->getX(), centre->getY());
        for (Ship* ship : sector->getShips()) {
            ship->draw();
            ship->drawExtra();
        }
        for (Projectile* shot : sector->getProjectiles()) {
            shot->draw();
        }
        for (Explosion* blast : blasts) {
            blast->draw();
        }
        player->draw();
    }

    bool isAlive(const Ship* wanted) const {
        const std::list<Ship*>& ships = sector->getShips();
        return std::find(ships.begin(), ships.end(), wanted) != ships.end();
    }

    std::list<Explosion*> blasts;  // taken from the pools, given back at the end
    std::list<ShipType> destroyed;
    int launches = 0;
    int hits = 0;
    int playerHits = 0;
};

TEST_F(BattleSceneTest, TheTwoSidesTurnChaseShootDamageAndDestroyEachOther) {
    std::srand(5);
    // The aliens come from the east, the earth side waits in the west.
    AlienMotherShip* mother = place<AlienMotherShip>(3000, 2550, 180);
    place<AlienScoutShip>(2800, 2700, 180)->setSpeed(100);
    place<AlienFighterShip>(2850, 2350, 180)->setSpeed(100);
    place<AlienAce1>(2900, 2450, 170)->setSpeed(100);
    EarthStation* station = place<EarthStation>(2150, 2500, 0);
    place<EarthShip>(2400, 2600, 0)->setAge(1000);
    place<JovianShip>(2400, 2400, 0)->setAge(1000);
    player->onKeyDown(' ');  // the player holds fire, heading east

    const std::list<Ship*> atStart = sector->getShips();
    std::list<double> startHeadings;
    for (const Ship* ship : atStart) {
        startHeadings.push_back(ship->getHeading());
    }
    int turned = 0;
    for (int count = 0; count < 250; ++count) {
        frame();
    }
    auto heading = startHeadings.begin();
    for (const Ship* ship : atStart) {
        if (isAlive(ship) && ship->getType() != ShipType::EarthStation &&
            ship->getHeading() != *heading) {
            ++turned;
        }
        ++heading;
    }
    EXPECT_GE(turned, 2);  // hunters have turned after their targets

    for (int count = 250; count < 900; ++count) {
        frame();
    }
    EXPECT_GT(hits, 10);
    EXPECT_GT(playerHits + (station->getHull() < EarthStation::kHull ? 1 : 0), 0);
    EXPECT_GE(launches, 2);  // the mother ship's fighters or the station's escorts
    const bool alienLost = std::any_of(destroyed.begin(), destroyed.end(), [](ShipType type) {
        return type == ShipType::AlienScoutShip || type == ShipType::AlienFighterShip ||
               type == ShipType::AlienBomberShip || type == ShipType::AlienAce1;
    });
    EXPECT_TRUE(alienLost);
    EXPECT_FALSE(blasts.empty());
    ASSERT_TRUE(isAlive(mother));
    EXPECT_LT(mother->getHull(), AlienMotherShip::kHull);
    EXPECT_GT(mother->getGraphicTexture()->getCurrentFrame(), 0u);  // a damage picture
    EXPECT_TRUE(mother->isSmoking());

    // The mother ship has flown past; seen with the camera on it, it and
    // its upper picture cover the middle of the screen.
    drawScene(mother);
    EXPECT_GT(TestWindow::countLitPixels(340, 260, 120, 80), 6000);
    const int lit = TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight);
    EXPECT_GT(lit, 10000);
    // Without its upper picture less of it shows.
    TestWindow::clear();
    lookAt(mother->getX(), mother->getY());
    mother->draw();
    EXPECT_LT(TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight), lit);
}

}  // namespace
