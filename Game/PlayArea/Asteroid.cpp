/*
 * Rocks of the play area, in three sizes. On creation each rock draws a random kind, which fixes
 * its picture (a textured sphere for the round kind, a textured square otherwise, a fixed square
 * for the base) and its hit radii. A rock either drifts in a straight line or circles the sector's
 * centre while its radius swings between a minimum and the sector's half width. update spins and
 * moves it, wraps it into the world, and moves the lopsided kind's two hit lobes with its picture.
 * Hit tests check a square first and then circles, and breakUp makes four pieces of the next size
 * down.
 */
#include "Game/PlayArea/Asteroid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphSphere.h"
#include "Base/Log.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/Ship.h"

namespace {

using BySize = std::array<double, 3>;

const double kDepth = -1000;
// makePicture draws a kind from 0 to 6; kBaseKind is set only by createBase.
const int kKindCount = 7;  // the round and the flat kinds a rock is drawn from
const int kBaseHits = 20;

// Pictures.
const int kRoundSegments = 10;
const double kRoundTiltDeg = 270;  // about x: the texture's top toward screen-up
const char* const kRoundPictures[] = {"asteroid1_cartoony3.png", "asteroid1_cartoony2.png",
                                      "asteroid1_cartoony.png"};
// BySize tables are indexed by size, which the constructor keeps within kSmall to kLarge, logged
// as 0 to 2.
const BySize kRoundRadius = {14, 23, 40};
const BySize kFlatSide = {35, 50, 64};
const BySize kWideFlatSide = {40, 55, 70};  // kinds 4 and 5
const double kBaseSide = 80;
const char* const kBasePicture = "asteroidbase.png";
// A spin axis component is a hundredth of 0 to 99.
const int kAxisSteps = 100;

// Collision radii of the first test, and of the lopsided kind's two lobes.
const BySize kBroadFlatRadius = {17, 24, 30};   // kinds 1 and 2
const BySize kNarrowFlatRadius = {12, 17, 22};  // kinds 3, 4 and 5
const BySize kLopsidedRadius = {18, 25, 32};
const BySize kFrontLobeRadius = {13, 18, 23};
const BySize kRearLobeRadius = {8, 11, 14};
const double kBaseRadius = 35;
// The lobes' centres, ahead of and to the left of the centre along the
// picture's turn.
const double kFrontLobeAhead = 4;
const double kFrontLobeLeft = 7;
const double kRearLobeAhead = -13;
const double kRearLobeLeft = -14;
enum RadiusColumn { kFirstTest = 0, kFrontLobe = 1, kRearLobe = 2 };

// The player's ship's box around its centre.
const double kPlayerHalfLength = 20;
const double kPlayerHalfWidth = 15;

// Motion.
const int kSpinSteps = 50;
const int kSlowestSpinDegPerS = 10;
const int kCoinSides = 10;  // a spin runs backward on half the draws
const int kFullCircleDeg = 360;
const int kShotFanDeg = 180;  // pieces fly within 90 degrees of a shot
const int kEasySpeedSteps = 50;
const int kEasySlowestSpeed = 25;
const int kSpeedSteps = 100;
const int kSlowestSpeed = 50;
const double kOrbitMinRadius = 800;
const int kEasyOrbitSteps = 180;
const int kOrbitSteps = 360;
const int kSlowestOrbitStep = 150;
const double kOrbitStepsPerDeg = 100;
// An orbit runs backward, and starts outward, on 51 draws in 100.
const int kPercent = 100;
const int kOrbitCoinBelowPercent = 51;
const int kRadialSpeedSteps = 30;
// Pieces are placed this far diagonally from their parent's centre.
const int kMediumPieceOffset = 7;
const int kLargePieceOffset = 15;

// asteroid4.png and asteroid5.png are drawn a little larger.
bool hasWidePicture(int kind) {
    return kind == 4 || kind == 5;
}

std::string flatPicture(int kind) {
    return "asteroid" + std::to_string(kind) + ".png";
}

bool insideSquare(const ShpCoord& point, const ShpCoord& centre, double half) {
    return centre.getX() - half < point.getX() && point.getX() < centre.getX() + half &&
           centre.getY() - half < point.getY() && point.getY() < centre.getY() + half;
}

}  // namespace

// ---- Construction ----

Asteroid::Asteroid(const Sector* sector, const Player* player, int size)
    : player(player), size(std::clamp(size, kSmall, kLarge)), sector(sector) {
    // Out-of-range sizes still build a rock, of the nearest size, and are only logged: 5 becomes
    // 2.
    if (this->size != size) {
        LOG("ERROR! Asteroid size ", size, " is not 0, 1 or 2; made of size ", this->size);
    }
}

Asteroid* Asteroid::createDrifting(const Sector* sector, const Player* player, int x, int y,
                                   int size, const Projectile* hitBy) {
    auto* asteroid = NEW_OR_EXIT(Asteroid(sector, player, size));
    asteroid->makePicture(ShpCoord(x, y, kDepth));
    asteroid->chooseDrift(hitBy);
    return asteroid;
}

Asteroid* Asteroid::createOrbiting(const Sector* sector, const Player* player, int size, double x,
                                   double y) {
    auto* asteroid = NEW_OR_EXIT(Asteroid(sector, player, size));
    // The orbit is placed and its motion chosen before the picture, because the picture is made at
    // orbitPoint.
    asteroid->orbiting = true;
    asteroid->placeOrbit(x, y);
    asteroid->chooseOrbitMotion();
    asteroid->makePicture(asteroid->orbitPoint());
    return asteroid;
}

Asteroid* Asteroid::createBase(const Sector* sector, const Player* player, double x, double y) {
    auto* asteroid = NEW_OR_EXIT(Asteroid(sector, player, kLarge));
    asteroid->base = true;
    // The base skips makePicture, so it never draws a random kind or gets lobes.
    asteroid->hits = kBaseHits;
    asteroid->kind = kBaseKind;
    asteroid->makeBasePicture(ShpCoord(x, y, kDepth));
    return asteroid;
}

Asteroid::~Asteroid() {
    // Only one of picture and sphere is ever made; deleting the other, which is null, does
    // nothing.
    delete picture;
    picture = nullptr;
    delete sphere;
    sphere = nullptr;
}

void Asteroid::placeOrbit(double x, double y) {
    const double centre = sector->getHalfWidth();
    // When either coordinate is 0, the radius is random from kOrbitMinRadius up to just below the
    // half width, and the angle is a random whole degree. The max with 1 keeps the modulus nonzero
    // when the half width is no larger than the minimum radius.
    if (x == 0 || y == 0) {
        const int spread = std::max(sector->getHalfWidth() - static_cast<int>(kOrbitMinRadius), 1);
        orbitRadius = std::rand() % spread + kOrbitMinRadius;
        orbitAngle = (std::rand() % kFullCircleDeg) * kDegreesToRadians;
        return;
    }
    const double dx = x - centre;
    const double dy = y - centre;
    // Otherwise the given point is kept as the bearing and distance from the centre: an offset of
    // (300, 400) gives radius 500.
    orbitAngle = bearingDeg(dx, dy) * kDegreesToRadians;
    orbitRadius = std::hypot(dx, dy);
}

void Asteroid::chooseOrbitMotion() {
    const int steps = player->getDifficulty() == Difficulty::Easy ? kEasyOrbitSteps : kOrbitSteps;
    // The step is 150 to 509 (150 to 329 on easy) hundredths of a degree per second, in radians: a
    // step of 200 gives 2 degrees per second.
    orbitSpeed = (std::rand() % steps + kSlowestOrbitStep) / kOrbitStepsPerDeg * kDegreesToRadians;
    if (std::rand() % kPercent < kOrbitCoinBelowPercent) {
        orbitSpeed = -orbitSpeed;
    }
    orbitMinRadius = kOrbitMinRadius;
    orbitMaxRadius = sector->getHalfWidth();
    // The radial speed is 0 to 29 per second; 0 leaves the radius fixed.
    radialSpeed = std::rand() % kRadialSpeedSteps;
    outward = std::rand() % kPercent < kOrbitCoinBelowPercent;
}

ShpCoord Asteroid::orbitPoint() const {
    const double centre = sector->getHalfWidth();
    return ShpCoord(centre + std::cos(orbitAngle) * orbitRadius,
                    centre + std::sin(orbitAngle) * orbitRadius, kDepth);
}

void Asteroid::makePicture(const ShpCoord& centre) {
    kind = std::rand() % kKindCount;
    if (kind == kRoundKind) {
        makeRoundPicture(centre);
    } else {
        makeFlatPicture(centre);
    }
    chooseSpin();
    // The lobes read the flat picture's turn, so they are placed only once that picture exists.
    if (kind == kLopsidedKind) {
        placeLobes();
    }
}

void Asteroid::makeRoundPicture(const ShpCoord& centre) {
    auto* texture = NEW_OR_EXIT(GphAnimatedTexture(kRoundPictures[size], false, true));
    sphere = NEW_OR_EXIT(
        GphSphere(kRoundRadius[size], kRoundSegments, kRoundSegments, &centre, texture, true));
    position = sphere->getCoord();
    sphere->setOrientation(kRoundTiltDeg, 1, 0, 0);
    // Each axis component is 0.00 to 0.99 in hundredths, giving every round rock its own random
    // spin axis.
    const double axisX = std::rand() % kAxisSteps / static_cast<double>(kAxisSteps);
    const double axisY = std::rand() % kAxisSteps / static_cast<double>(kAxisSteps);
    const double axisZ = std::rand() % kAxisSteps / static_cast<double>(kAxisSteps);
    sphere->setAxis(axisX, axisY, axisZ);
}

void Asteroid::makeFlatPicture(const ShpCoord& centre) {
    // The side comes from the size: a large kind 4 is 70 across and a large kind 1 is 64.
    const double side = (hasWidePicture(kind) ? kWideFlatSide : kFlatSide)[size];
    auto* texture = NEW_OR_EXIT(GphAnimatedTexture(flatPicture(kind), true, false));
    picture = NEW_OR_EXIT(GphRect(side, side, &centre, texture, true, GphObjectType::Rect));
    position = picture->getCoord();
}

void Asteroid::makeBasePicture(const ShpCoord& centre) {
    const int side = static_cast<int>(kBaseSide);
    auto* texture = NEW_OR_EXIT(GphAnimatedTexture(kBasePicture, true, 0, 0, side, side, false));
    picture =
        NEW_OR_EXIT(GphRect(kBaseSide, kBaseSide, &centre, texture, true, GphObjectType::Rect));
    position = picture->getCoord();
}

void Asteroid::chooseSpin() {
    // The spin is 10 to 59 degrees per second, reversed on draws 0 to 4 of 0 to 9.
    spinSpeed = std::rand() % kSpinSteps + kSlowestSpinDegPerS;
    if (std::rand() % kCoinSides < kCoinSides / 2) {
        spinSpeed = -spinSpeed;
    }
}

void Asteroid::chooseDrift(const Projectile* hitBy) {
    if (hitBy != nullptr) {
        // Pieces fly within 90 degrees either side of the shot: a shot heading of 30 gives -60 to
        // 119. The result is not normalized; cos and sin take it as it is.
        heading = hitBy->getHeading() - kShotFanDeg / 2 + std::rand() % kShotFanDeg;
    } else {
        heading = std::rand() % kFullCircleDeg;
    }
    dirX = std::cos(heading * kDegreesToRadians);
    dirY = std::sin(heading * kDegreesToRadians);
    if (player->getDifficulty() == Difficulty::Easy) {
        // Easy speeds are 25 to 74 per second; the others are 50 to 149.
        speed = std::rand() % kEasySpeedSteps + kEasySlowestSpeed;
    } else {
        speed = std::rand() % kSpeedSteps + kSlowestSpeed;
    }
}

// ---- Frame ----

void Asteroid::update(double seconds) {
    spin(seconds);
    if (orbiting) {
        moveAlongOrbit(seconds);
    } else {
        graphic().move(dirX * speed * seconds, dirY * speed * seconds, 0);
    }
    ShpCoord wrapped;
    // After the move, the point is wrapped back into the world and the graphic is set there.
    player->getWrap().point(getCoord(), wrapped);
    graphic().setCoord(wrapped);
    if (kind == kLopsidedKind) {
        placeLobes();
    }
}

void Asteroid::spin(double seconds) {
    const double turn = spinSpeed * seconds;
    // A sphere turns about its random axis; a flat picture turns about z, and only when the turn
    // is nonzero.
    if (sphere != nullptr) {
        sphere->rotate(turn);
    } else if (turn != 0) {
        picture->setOrientation(picture->getOrientAngle() + turn, 0, 0, 1);
    }
}

void Asteroid::moveAlongOrbit(double seconds) {
    orbitAngle += orbitSpeed * seconds;
    if (outward) {
        orbitRadius += radialSpeed * seconds;
        // The direction flips once the radius passes a bound, outward until it exceeds
        // orbitMaxRadius and inward until it drops below orbitMinRadius. A single frame can
        // overshoot a bound by one step.
        outward = orbitRadius <= orbitMaxRadius;
    } else {
        orbitRadius -= radialSpeed * seconds;
        outward = orbitRadius < orbitMinRadius;
    }
    graphic().setCoord(orbitPoint());
}

void Asteroid::placeLobes() {
    const double turn = picture->getOrientAngle();
    // The lobe centres turn with the picture: at turn 0 the front lobe sits 4 ahead of the centre
    // and 7 to its left.
    frontLobe = offsetAlongHeading(getCoord(), turn, kFrontLobeAhead, kFrontLobeLeft);
    rearLobe = offsetAlongHeading(getCoord(), turn, kRearLobeAhead, kRearLobeLeft);
}

void Asteroid::draw() {
    NearestImage image(player->getWrap(), graphic(), player->getGraphicCoord());
    graphic().draw();
}

bool Asteroid::isInView() const {
    NearestImage image(player->getWrap(), graphic(), player->getGraphicCoord());
    return graphic().isInView();
}

GphObject& Asteroid::graphic() const {
    if (sphere != nullptr) {
        return *sphere;
    }
    return *picture;
}

// ---- Hit tests ----

double Asteroid::getCollisionRadius() const {
    return radiusOfColumn(kFirstTest);
}

double Asteroid::radiusOfColumn(int column) const {
    switch (kind) {
        case kRoundKind:
            return kRoundRadius[size];
        // Kinds 1 and 2 take the broad radius; every unnamed kind that is not 1 or 2 falls to the
        // narrow one.
        case 1:
        case 2:
            return kBroadFlatRadius[size];
        case kLopsidedKind: {
            // column picks the first-test radius or one lobe: a large rock's front lobe is 23.
            const BySize* columns[] = {&kLopsidedRadius, &kFrontLobeRadius, &kRearLobeRadius};
            return (*columns[column])[size];
        }
        case kBaseKind:
            return kBaseRadius;
        default:
            return kNarrowFlatRadius[size];
    }
}

std::list<Asteroid::Circle> Asteroid::hitCircles() const {
    if (kind == kLopsidedKind) {
        // The lopsided kind is hit only in its two lobes; its larger radius serves only the square
        // test.
        return {{frontLobe, radiusOfColumn(kFrontLobe)}, {rearLobe, radiusOfColumn(kRearLobe)}};
    }
    return {{getCoord(), radiusOfColumn(kFirstTest)}};
}

bool Asteroid::anyInsideCircles(const std::vector<ShpCoord>& points) const {
    for (const Circle& circle : hitCircles()) {
        for (const ShpCoord& point : points) {
            ShpCoord image;
            player->getWrap().offset(circle.centre, point, image);
            const double dx = image.getX() - circle.centre.getX();
            const double dy = image.getY() - circle.centre.getY();
            // The comparison is strict, so a point exactly on the rim misses.
            if (dx * dx + dy * dy < circle.radius * circle.radius) {
                return true;
            }
        }
    }
    return false;
}

bool Asteroid::boxTouchesSquare(const ShpCoord& centre, double halfLength, double halfWidth) const {
    ShpCoord image;
    player->getWrap().offset(getCoord(), centre, image);
    const double x = image.getX();
    const double y = image.getY();
    // The five points are the box centre and its four corners, with half length along x and half
    // width along y. The box stays axis-aligned whatever the ship's heading.
    const ShpCoord boxPoints[] = {image,
                                  {x - halfLength, y + halfWidth, 0},
                                  {x + halfLength, y + halfWidth, 0},
                                  {x - halfLength, y - halfWidth, 0},
                                  {x + halfLength, y - halfWidth, 0}};
    const double radius = getCollisionRadius();
    return std::any_of(std::begin(boxPoints), std::end(boxPoints), [&](const ShpCoord& point) {
        // The square's half side is the collision radius and its edges are excluded. This is only
        // a coarse first test before the circles.
        return insideSquare(point, getCoord(), radius);
    });
}

bool Asteroid::touches(const ShpCoord& centre, double halfLength, double halfWidth,
                       const std::vector<ShpCoord>& hullPoints) const {
    // Both tests must pass, and && skips the circles when the box misses the square.
    return boxTouchesSquare(centre, halfLength, halfWidth) && anyInsideCircles(hullPoints);
}

bool Asteroid::collides(const Player* ship) const {
    // A blinking player's ship never collides.
    if (ship->isBlinking()) {
        return false;
    }
    return touches(ship->getGraphicCoord(), kPlayerHalfLength, kPlayerHalfWidth,
                   ship->getCollisionPoints());
}

bool Asteroid::collidesWith(const Ship* ship) const {
    // The base never collides with ships, though collides still tests the player's ship against
    // it.
    if (base) {
        return false;
    }
    return touches(ship->getGraphicCoord(), ship->getHalfLength(), ship->getHalfWidth(),
                   ship->getCollisionPoints());
}

bool Asteroid::isHitBy(const Projectile* projectile) const {
    const ShpCoord& shot = projectile->getGraphicCoord();
    ShpCoord image;
    player->getWrap().offset(getCoord(), shot, image);
    const double radius = getCollisionRadius();
    const ShpCoord& centre = getCoord();
    // Unlike insideSquare, this square includes its edges.
    const bool inSquare =
        centre.getX() - radius <= image.getX() && image.getX() <= centre.getX() + radius &&
        centre.getY() - radius <= image.getY() && image.getY() <= centre.getY() + radius;
    // The shot is passed unwrapped, and anyInsideCircles applies the wrap itself.
    return inSquare && anyInsideCircles({shot});
}

// ---- Breaking up ----

void Asteroid::breakUp(const Projectile* hitBy, std::list<Asteroid*>& pieces) const {
    // Small rocks leave no pieces.
    if (size == kSmall) {
        return;
    }
    const int offset = size == kMedium ? kMediumPieceOffset : kLargePieceOffset;
    // The pieces sit on the diagonals: a large rock at (100, 100) gives medium pieces at (85,
    // 115), (115, 115), (85, 85) and (115, 85).
    const int offsets[][2] = {
        {-offset, offset}, {offset, offset}, {-offset, -offset}, {offset, -offset}};
    for (const auto& step : offsets) {
        if (orbiting) {
            // Orbiting pieces start their orbits from the exact offset points.
            pieces.push_back(
                createOrbiting(sector, player, size - 1, getX() + step[0], getY() + step[1]));
        } else {
            // Drifting pieces truncate the centre to int before the offset is added.
            const int x = static_cast<int>(getX()) + step[0];
            const int y = static_cast<int>(getY()) + step[1];
            // Drifting pieces fan out around the shot's heading, or go any way when hitBy is null.
            pieces.push_back(createDrifting(sector, player, x, y, size - 1, hitBy));
        }
    }
}
