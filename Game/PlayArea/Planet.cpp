/*
 * Builds a planet from a textured sphere and, when ringed, two half discs centred on the sphere.
 * rotate turns them all by one angle so the ring stays with the planet. draw paints the back half,
 * the sphere and the front half in that order, so the sphere covers the ring's far side. Each draw
 * and view test first places the pictures at their image nearest the player through NearestImage
 * guards.
 */
#include "Game/PlayArea/Planet.h"

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphDisk.h"
#include "Base/Gph/GphSphere.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"

namespace {
const double kPlainDepth = -1000;
const double kRingedDepth = -2000;
const int kSphereSegments = 20;
const int kRingSlices = 50;
const int kRingLoops = 2;
// The back half sweeps 180 to 360 degrees and the front half 0 to 180, together a full ring.
const double kBackHalfStartDeg = 180;
const double kFrontHalfStartDeg = 0;
const double kHalfSweepDeg = 180;
const float kRingAlpha = 0.5f;
const bool kOwnsTexture = true;
}  // namespace

Planet::Planet(const Player* player, int x, int y, int radius, int tiltAngle, int tiltX, int tiltY,
               int tiltZ, int startAngle, double spinSpeed, const std::string& image)
    : player(player), spinSpeed(spinSpeed) {
    makeSphere(x, y, kPlainDepth, radius, image);
    sphere->setOrientation(tiltAngle, tiltX, tiltY, tiltZ);
    sphere->setAxis(0, 0, 1);
    sphere->setAngle(startAngle);
}

Planet::Planet(const Player* player, int x, int y, int radius, int tiltAngle, int tiltX, int tiltY,
               int tiltZ, int startAngle, double spinSpeed, const std::string& image,
               const std::string& ringImage, double ringOuterRadius, double ringInnerRadius,
               double ringTilt)
    : player(player), spinSpeed(spinSpeed) {
    // The sphere must come first: makeHalfRing centres each half on sphere->getCoord().
    makeSphere(x, y, kRingedDepth, radius, image);
    sphere->setOrientation(tiltAngle, tiltX, tiltY, tiltZ);
    backRing = makeHalfRing(kBackHalfStartDeg, ringImage, ringOuterRadius, ringInnerRadius);
    frontRing = makeHalfRing(kFrontHalfStartDeg, ringImage, ringOuterRadius, ringInnerRadius);
    // Both pointers are cast to their common base so the braced list has one element type.
    for (GphObject* ring :
         {static_cast<GphObject*>(backRing), static_cast<GphObject*>(frontRing)}) {
        ring->setOrientation(ringTilt, tiltX, tiltY, tiltZ);
        ring->setAlpha(kRingAlpha);
        ring->setAxis(0, 0, 1);
    }
    sphere->setAxis(0, 0, 1);
    sphere->setAngle(startAngle);
}

// For a plain planet the rings are null, and deleting null does nothing.
Planet::~Planet() {
    delete frontRing;
    frontRing = nullptr;
    delete backRing;
    backRing = nullptr;
    delete sphere;
    sphere = nullptr;
}

void Planet::makeSphere(int x, int y, double depth, int radius, const std::string& image) {
    const ShpCoord centre(x, y, depth);
    auto* texture = NEW_OR_EXIT(GphAnimatedTexture(image, false, true));
    sphere = NEW_OR_EXIT(
        GphSphere(radius, kSphereSegments, kSphereSegments, &centre, texture, kOwnsTexture));
}

GphDisk* Planet::makeHalfRing(double startAngleDeg, const std::string& ringImage,
                              double outerRadius, double innerRadius) const {
    auto* texture = NEW_OR_EXIT(GphAnimatedTexture(ringImage, true, false));
    return NEW_OR_EXIT(GphDisk(outerRadius, innerRadius, kRingSlices, kRingLoops, startAngleDeg,
                               kHalfSweepDeg, sphere->getCoord(), texture, kOwnsTexture));
}

void Planet::rotate(double seconds) {
    // Example: at 2 degrees per second, a 0.5 second frame turns the sphere and both rings by 1
    // degree.
    const double turn = spinSpeed * seconds;
    sphere->rotate(turn);
    // Both rings are made together, so checking one covers both.
    if (backRing != nullptr) {
        backRing->rotate(turn);
        frontRing->rotate(turn);
    }
}

void Planet::draw() {
    const ShpCoord& reference = player->getGraphicCoord();
    // This guard is made before the plain-planet return, so a plain planet is also drawn at its
    // nearest image; each guard lives until the function ends, past the draws.
    NearestImage sphereImage(player->getWrap(), *sphere, reference);
    if (backRing == nullptr) {
        sphere->draw();
        return;
    }
    NearestImage backImage(player->getWrap(), *backRing, reference);
    NearestImage frontImage(player->getWrap(), *frontRing, reference);
    backRing->draw();
    sphere->draw();
    frontRing->draw();
}

bool Planet::isInView() const {
    NearestImage image(player->getWrap(), *sphere, player->getGraphicCoord());
    return sphere->isInView();
}

const ShpCoord& Planet::getCoord() const {
    return *sphere->getCoord();
}

double Planet::getRadius() const {
    return sphere->getRadius();
}
