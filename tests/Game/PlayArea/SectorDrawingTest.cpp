// The play area's drawing order, seen in read-back pixels: each picture is
// compared with the same objects drawn by hand in the order the play area
// must keep, and the two orders are checked to differ.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "Game/PlayArea/Cloud.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayArea/StatusPanel.h"
#include "support/PlayAreaTest.h"

namespace {

using Pixels = std::vector<TestWindow::Pixel>;

bool samePixels(const Pixels& a, const Pixels& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].red != b[i].red || a[i].green != b[i].green || a[i].blue != b[i].blue) {
            return false;
        }
    }
    return true;
}

// A ship with a second layer: a plain square of 100 at a point of its own.
class LayeredShip : public TestShip {
public:
    LayeredShip(Player* player, Sector* sector, double x, double y, const ShpCoord& layerAt)
        : TestShip(player, sector, ShipType::AlienMotherShip, kAlienSide, x, y),
          layer(100, 100, &layerAt, nullptr, false, GphObjectType::Rect) {
        layer.setColor(0.2f, 0.9f, 0.3f);
    }
    void drawExtra() override { layer.draw(); }

private:
    GphRect layer;
};

class SectorDrawingTest : public PlayAreaTest {
protected:
    // Where the objects of a check stand: 150 right and 100 up of the player.
    static constexpr double kSpotX = kCentre + 150;
    static constexpr double kSpotY = kCentre + 100;

    // The pixels around a world point after drawing.
    Pixels drawnAround(double x, double y, const std::function<void()>& draw) {
        TestWindow::clear();
        lookAt(player->getX(), player->getY());
        draw();
        return TestWindow::readPixels(screenX(x) - 30, screenY(y) - 30, 60, 60);
    }
    // The play area's picture matches the expected order and not the other.
    void expectOrder(double x, double y, const std::function<void()>& expected,
                     const std::function<void()>& reversed) {
        const Pixels played = drawnAround(x, y, [this] { sector->draw(); });
        const Pixels right = drawnAround(x, y, expected);
        const Pixels wrong = drawnAround(x, y, reversed);
        EXPECT_FALSE(samePixels(right, wrong)) << "the check cannot tell the orders apart";
        EXPECT_TRUE(samePixels(played, right));
    }
};

TEST_F(SectorDrawingTest, GroundBasesLieUnderTheClouds) {
    TestShip* base = addShip(ShipType::AlienBase, Ship::kAlienSide, kSpotX, kSpotY);
    auto* cloud = new Cloud(player.get(), kSpotX, kSpotY, 0);
    sector->getClouds().push_back(cloud);
    expectOrder(
        kSpotX, kSpotY,
        [&] {
            base->draw();
            cloud->draw();
        },
        [&] {
            cloud->draw();
            base->draw();
        });
}

TEST_F(SectorDrawingTest, EverySecondLayerComesBeforeAnyShip) {
    const ShpCoord spot(kSpotX, kSpotY, -10);
    TestShip* first = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, kSpotX, kSpotY);
    auto* layered = new LayeredShip(player.get(), sector.get(), kSpotX + 150, kSpotY, spot);
    sector->getShips().push_back(layered);
    expectOrder(
        kSpotX, kSpotY,
        [&] {
            layered->drawExtra();
            first->draw();
        },
        [&] {
            first->draw();
            layered->drawExtra();
        });
}

TEST_F(SectorDrawingTest, ExplosionsGoOverThePlayersShip) {
    Explosion* blast =
        Explosion::create(player.get(), player->getGraphicCoord(), 0, ExplosionSize::Large, false);
    sector->getExplosions().push_back(blast);
    blast->update(0.05);
    expectOrder(
        kCentre, kCentre,
        [&] {
            player->draw();
            blast->draw();
        },
        [&] {
            blast->draw();
            player->draw();
        });
}

TEST_F(SectorDrawingTest, MinimapAndStatusPanelLieOverEverything) {
    // Ships right under the map and under the panel.
    TestShip* underMap =
        addShip(ShipType::AlienScoutShip, Ship::kAlienSide, kCentre + 340, kCentre + 240);
    TestShip* underPanel =
        addShip(ShipType::AlienScoutShip, Ship::kAlienSide, kCentre - 340, kCentre + 203);
    sector->getSectorMap().addEnemy(underMap);
    sector->update(0, 0);  // places the icon and fills the panel
    SectorMap& map = sector->getSectorMap();
    expectOrder(
        kCentre + 340, kCentre + 240,
        [&] {
            underMap->draw();
            map.draw();
        },
        [&] {
            map.draw();
            underMap->draw();
        });
    // A panel of its own for the same player shows what the play area's shows.
    StatusPanel panel(nullptr, player.get());
    panel.update(0);
    expectOrder(
        kCentre - 340, kCentre + 203,
        [&] {
            underPanel->draw();
            panel.draw();
        },
        [&] {
            panel.draw();
            underPanel->draw();
        });
}

TEST_F(SectorDrawingTest, LightingIsOffAfterDrawingAndPowerupsAreSeenFromBothSides) {
    glDisable(GL_CULL_FACE);
    sector->draw();
    EXPECT_FALSE(window->isLightingEnabled());
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));  // no power-up: left as it was
    sector->scatterPowerups({PowerupKind::Spray}, kSpotX, kSpotY);
    sector->draw();
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    glDisable(GL_CULL_FACE);
}

}  // namespace
