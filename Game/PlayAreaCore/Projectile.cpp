/*
 * Flies one shot per frame. For a homing shot, update steers toward the target the play area names
 * and refreshes the direction from the heading. It then advances by speed times seconds, wraps
 * into the area through the owner's WorldWrap, and ages the shot. Drawing and view tests briefly
 * move the owned rectangle to its image nearest the owner's ship. The heading is kept both in a
 * field and in the rectangle's orientation, and the turning methods write both.
 */
#include "Game/PlayAreaCore/Projectile.h"

#include <cmath>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "Base/OverlayDepth.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/PlayAreaView.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"

namespace {

const double kTurnRateDegPerS = 180;
// A homing player missile goes once its image is this far from the camera.
const double kHomingReachX = 1200;
const double kHomingReachY = 900;
const bool kTransparent = true;
const bool kNoModulation = false;
const bool kOwnsTexture = true;
const bool kSquareGraphic = false;

}  // namespace

Projectile::Projectile(Player* owner, PlayAreaView* playArea, const std::string& imageFile,
                       double x, double y, double length, double width, bool earthSide,
                       bool playerShot)
    : owner(owner), playArea(playArea), earthSide(earthSide), playerShot(playerShot) {
    setAnchor(SpriteAnchor::Center);
    // The rectangle is built to own this texture, so the destructor's delete of the rectangle is
    // the only release the picture needs here.
    auto* picture = NEW_OR_EXIT(GphAnimatedTexture(imageFile, kTransparent, kNoModulation));
    setSize(width, length, kSquareGraphic);
    const ShpCoord centre(x, y, kOverlayDepth);
    rect = NEW_OR_EXIT(GphRect(length, width, &centre, picture, kOwnsTexture, GphObjectType::Rect));
    setGraphic(rect);
    setPosition(x, y, kOverlayDepth);
}

Projectile::~Projectile() {
    // Detaches the graphic from the sprite before the rectangle it points to is deleted.
    setGraphic(nullptr);
    delete rect;
}

void Projectile::draw() {
    // Only the lifetime of this guard matters: it moves the rectangle to the image nearest the
    // ship for the draw and puts it back when it goes out of scope.
    NearestImage image(owner->getWrap(), *rect, owner->getGraphicCoord());
    rect->draw();
}

bool Projectile::isInView() const {
    NearestImage image(owner->getWrap(), *rect, owner->getGraphicCoord());
    return rect->isInView();
}

int Projectile::update(int ms, double seconds) {
    if (homing) {
        steerTowardTarget(seconds);
        takeHeadingAsDirection();
    }
    // At speed 600 and 0.02 seconds, the shot moves 12 units along its unit direction. The move
    // may carry it past an edge, which the wrap below undoes.
    const double step = seconds * speed;
    move(step * directionX, step * directionY, 0);
    double wrappedX, wrappedY;
    owner->getWrap().xy(getX(), getY(), wrappedX, wrappedY);
    setPosition(wrappedX, wrappedY, getZ());

    age += ms;
    // The shot is removed only once its age exceeds the lifetime. With a lifetime of 1000 and 20
    // ms frames, it goes when age reaches 1020, not at 1000.
    if (age > lifetime) {
        return -1;
    }
    return hasLeftView() ? -1 : 0;
}

void Projectile::setHeading(double degrees) {
    heading = degrees;
    rect->setOrientation(degrees, 0, 0, 1);
    if (!homing) {
        takeHeadingAsDirection();
    }
}

double Projectile::getHeadingRadians() const {
    return heading * kDegreesToRadians;
}

void Projectile::turnLeft(double seconds) {
    heading = turnedLeft(rect->getOrientAngle(), kTurnRateDegPerS * seconds);
    rect->setOrientation(heading, 0, 0, 1);
}

void Projectile::turnRight(double seconds) {
    heading = turnedRight(rect->getOrientAngle(), kTurnRateDegPerS * seconds);
    rect->setOrientation(heading, 0, 0, 1);
}

void Projectile::steerTowardTarget(double seconds) {
    double distance;
    // Without a play area or a target, the heading is left as it was.
    const Sprite* target =
        playArea != nullptr ? playArea->findHomingTarget(this, distance) : nullptr;
    if (target == nullptr) {
        return;
    }
    const ShpCoord& position = getGraphicCoord();
    ShpCoord image;
    owner->getWrap().offset(position, target->getGraphicCoord(), image);
    // The bearing is taken to the target's image nearest the shot, so a target just across the
    // seam is chased the short way. At 0.02 seconds the turn is at most 3.6 degrees.
    const double bearing =
        bearingDeg(image.getX() - position.getX(), image.getY() - position.getY());
    heading = steeredHeading(heading, bearing, kTurnRateDegPerS * seconds);
    rect->setOrientation(heading, 0, 0, 1);
}

bool Projectile::hasLeftView() const {
    // Ship shots never leave by view; only their lifetime ends them.
    if (!playerShot) {
        return false;
    }
    NearestImage image(owner->getWrap(), *rect, owner->getGraphicCoord());
    if (!homing) {
        return !rect->isInView();
    }
    const GphWindow* window = GphWindow::getInstance();
    if (window == nullptr || window->getCamera() == nullptr) {
        return false;
    }
    const ShpCoord& camera = *window->getCamera()->getPosition();
    // A homing shot is kept while it is near the camera. An image 1300 units from the camera on x
    // exceeds 1200 and ends it.
    return std::fabs(image.getImage().getX() - camera.getX()) > kHomingReachX ||
           std::fabs(image.getImage().getY() - camera.getY()) > kHomingReachY;
}

void Projectile::takeHeadingAsDirection() {
    // A heading of 90 degrees gives the direction (0, 1).
    directionX = std::cos(heading * kDegreesToRadians);
    directionY = std::sin(heading * kDegreesToRadians);
}
