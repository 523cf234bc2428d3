/*
 * Builds three parts in the constructor: a nebula picture, 200 stars at random places, and a
 * textured Earth sphere. Each shape owns its texture, so deleting the shape frees it. update turns
 * the Earth and drifts each star left at its layer's speed, moving any star that has left the view
 * to the right. draw paints the nebula first, then the stars over it.
 */
#include "Game/FrontEnd/MenuBackdrop.h"

#include <cstdlib>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphSphere.h"
#include "Base/OverlayDepth.h"
#include "Base/Shp/ShpCoord.h"

namespace {

const bool kOwnsTexture = true;

// The nebula covers the 800 by 600 screen behind everything else.
const char* const kNebulaPicture = "nebula_faint1.png";
const double kScreenLength = 800.0;
const double kScreenWidth = 600.0;
const double kScreenCentreX = 400.0;
const double kScreenCentreY = 300.0;
const double kNebulaDepth = -20.0;

// Stars are 3 by 3 dots scattered over the screen, at the depth of every
// flat picture.
const char* const kStarPicture = "star.png";
const double kStarSide = 3.0;
const int kStarSpreadX = 800;
const int kStarSpreadY = 600;

// Each layer of stars, faintest and slowest first.
struct StarLayer {
    float alpha;
    double speedFactor;  // share of the full drift
};
// A star's layer is its index divided by 50. Stars 0 to 49 take the first entry and stars 150 to
// 199 the last.
const StarLayer kStarLayers[MenuBackdrop::kLayerCount] = {
    {0.0f, 0.25},
    {0.25f, 0.5},
    {0.5f, 0.75},
    {0.75f, 1.0},
};

// The Earth, far behind the screen near its lower-left corner, its pole
// turned towards the top of the screen.
const char* const kEarthPicture = "earth.png";
const double kEarthRadius = 150.0;
const int kEarthSlices = 40;
const int kEarthStacks = 40;
const double kEarthX = 100.0;
const double kEarthY = 100.0;
const double kEarthDepth = -1000.0;
const double kEarthTiltDeg = 270.0;
const double kEarthStartTurnDeg = 70.0;

// Valid only for indices 0 to 199; 200 would read past the four layers.
const StarLayer& layerOf(int starIndex) {
    return kStarLayers[starIndex / MenuBackdrop::kStarsPerLayer];
}

}  // namespace

MenuBackdrop::MenuBackdrop() {
    makeNebula();
    makeStars();
    makeEarth();
}

// Each shape was made with kOwnsTexture, so deleting it is what frees its texture.
MenuBackdrop::~MenuBackdrop() {
    delete earth;
    delete nebula;
    for (GphRect* star : stars) {
        delete star;
    }
}

void MenuBackdrop::makeNebula() {
    const ShpCoord centre(kScreenCentreX, kScreenCentreY, kNebulaDepth);
    nebula = NEW_OR_EXIT(GphRect(kScreenLength, kScreenWidth, &centre,
                                 NEW_OR_EXIT(GphAnimatedTexture(kNebulaPicture, false, false)),
                                 kOwnsTexture, GphObjectType::Rect));
}

void MenuBackdrop::makeStars() {
    stars.reserve(kStarCount);
    for (int index = 0; index < kStarCount; ++index) {
        // rand() % 800 gives x from 0 to 799, and rand() % 600 gives y from 0 to 599. The stars
        // are seeded by whatever seed main set.
        const int x = std::rand() % kStarSpreadX;
        const int y = std::rand() % kStarSpreadY;
        const ShpCoord position(x, y, kOverlayDepth);
        GphRect* star =
            NEW_OR_EXIT(GphRect(kStarSide, kStarSide, &position,
                                NEW_OR_EXIT(GphAnimatedTexture(kStarPicture, true, false)),
                                kOwnsTexture, GphObjectType::Rect));
        star->setAlpha(layerOf(index).alpha);
        stars.push_back(star);
    }
}

void MenuBackdrop::makeEarth() {
    const ShpCoord centre(kEarthX, kEarthY, kEarthDepth);
    earth = NEW_OR_EXIT(GphSphere(kEarthRadius, kEarthSlices, kEarthStacks, &centre,
                                  NEW_OR_EXIT(GphAnimatedTexture(kEarthPicture, false, true)),
                                  kOwnsTexture));
    // Tilts the sphere 270 degrees about x, then spins it about its own z axis. It starts turned
    // 70 degrees.
    earth->setOrientation(kEarthTiltDeg, 1, 0, 0);
    earth->setAxis(0, 0, 1);
    earth->rotate(kEarthStartTurnDeg);
}

void MenuBackdrop::update(int, double seconds) {
    earth->rotate(kEarthTurnPerSecond * seconds);
    for (int index = 0; index < kStarCount; ++index) {
        GphRect* star = stars[index];
        // With seconds = 0.1, the fastest layer moves 50 * 0.1 * 1.0 = 5 units left and the
        // slowest 50 * 0.1 * 0.25 = 1.25.
        star->move(-kDriftPerSecond * seconds * layerOf(index).speedFactor, 0, 0);
        if (!star->isInView()) {
            // Moves the star one screen length to the right and keeps its y, so it re-enters from
            // the right edge.
            star->move(kStarWrap, 0, 0);
        }
    }
}

void MenuBackdrop::draw() {
    nebula->draw();
    for (GphRect* star : stars) {
        star->draw();
    }
}
